/*
 * Registers the defines asset and the condition that tests it, so that authored data can create
 * either one by its type name.
 */
#include "utils/defines/RuntimeDefineTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/conditions/ICondition.h"
#include "utils/defines/GlobalRuntimeDefines.h"
#include "utils/defines/RuntimeDefineCondition.h"

namespace Vesk::Utils::RuntimeDefines
{

void RegisterRuntimeDefineTypes(Engine::TypeRegistry& types)
{
    // Authored files carry this string as their "$type", so changing it breaks the files that use
    // it.
    types.Register<GlobalRuntimeDefines>("Vesk.Utils.RuntimeDefines.GlobalRuntimeDefines")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Interface<IRuntimeDefineRefreshable>()
        .Factory();
    types.Register<RuntimeDefineCondition>("Vesk.Utils.RuntimeDefines.RuntimeDefineCondition")
        .Interface<Vesk::Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Utils::RuntimeDefines
