#pragma once

#include <typeindex>

#include "core/loader/IDependencyOwner.h"
#include "core/services/AServiceManager.h"
#include "platform/sequence/Seq.h"

namespace Vesk::GameServices::CloudCode
{

/// The backend's cloud-code (server-side script) service. A placeholder: it registers when created and declares what
/// it needs, the backend start-up and the authentication service; nothing calls the backend yet.
class CloudCodeManager : public Core::AServiceManager<CloudCodeManager>, public Loader::IDependencyOwner
{
public:
    /// The backend start-up service, then the authentication service.
    Engine::Seq<std::type_index> GetDependencies() override;
};

} // namespace Vesk::GameServices::CloudCode
