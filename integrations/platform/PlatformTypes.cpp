#include "integrations/platform/PlatformTypes.h"

#include "core/loader/ILoadable.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Integrations
{

void RegisterPlatformTypes(Engine::TypeRegistry& types)
{
    types.Register<Firebase::FirebaseCoreManager>("Vesk.Firebase.FirebaseCoreManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
}

} // namespace Vesk::Integrations
