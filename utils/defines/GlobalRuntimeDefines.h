#pragma once

#include <string>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "core/loader/IRuntimeDefineRefreshable.h"
#include "platform/object/Object.h"

namespace Vesk::Utils::RuntimeDefines
{

/// The authored list of the runtime defines: named switches that turn features on or off by data.
/// The one instance is the first one enabled; it stays the instance until it is destroyed, so that the defines hold
/// through a soft reboot, which disables and enables every asset.
class GlobalRuntimeDefines : public Core::Data::EnhancedScriptableObject, public Vesk::Utils::IRuntimeDefineRefreshable
{
public:
    /// The defines that are on ("_CurrentDefines").
    std::vector<std::string> m_CurrentDefines;

    /// The single instance, or null while none is enabled (or it was destroyed).
    static Engine::Ptr<GlobalRuntimeDefines> Instance();
    /// The defines of the single instance; empty while none is enabled.
    static const std::vector<std::string>& CurrentDefines();

    /// Reads "_CurrentDefines".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Becomes the instance unless another one is.
    void PlayModeStarted() override;
};

} // namespace Vesk::Utils::RuntimeDefines
