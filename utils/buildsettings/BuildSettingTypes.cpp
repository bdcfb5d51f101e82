/*
 * Enters the two iOS build settings into the type registry as creatable scriptable objects, so
 * that assets can be loaded as them.
 */
#include "utils/buildsettings/BuildSettingTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/buildsettings/CloudDiagnosticsUseFakeTokenSetting.h"
#include "utils/buildsettings/IOSDisableBitcodeSetting.h"

namespace Vesk::Utils
{

// The strings are the names that assets give as "$type", as in BuildSettingsTests.cpp, so renaming
// one also means changing the assets that use it.
void RegisterBuildSettingTypes(Engine::TypeRegistry& types)
{
    types.Register<IOSDisableBitcodeSetting>("Vesk.Utils.IOSDisableBitcodeSetting")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<CloudDiagnosticsUseFakeTokenSetting>("Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting")
        .Base<Engine::ScriptableObject>()
        .Factory();
}

} // namespace Vesk::Utils
