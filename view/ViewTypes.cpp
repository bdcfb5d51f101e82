#include "view/ViewTypes.h"

#include "core/loader/ILoadFinalizer.h"
#include "core/loader/ILoadable.h"
#include "data/definitions/AUniqueDefinition.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "view/loader/ScreenLoadFinalizer.h"
#include "view/loader/WindowOnScreenLoadFinalizer.h"
#include "view/screens/AddressableScreenDefinition.h"
#include "view/screens/IScreenDefinition.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::View
{

namespace
{
// The reboot phase of the screens' teardown.
constexpr int SCREENS_UNLOAD_ORDER = -1000;
} // namespace

void RegisterViewTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IScreenDefinition>("Vesk.View.IScreenDefinition").AsInterface();
    registry.Register<ScreenDefinition>("Vesk.View.ScreenDefinition")
        .Base<Vesk::Data::AUniqueDefinition>()
        .Interface<IScreenDefinition>()
        .Factory();
    registry.Register<AddressableScreenDefinition>("Vesk.View.AddressableScreenDefinition")
        .Base<Vesk::Data::AUniqueDefinition>()
        .Interface<IScreenDefinition>()
        .Factory();
    registry.Register<WindowDefinition>("Vesk.View.WindowDefinition").Base<Vesk::Data::AUniqueDefinition>().Factory();
    registry.Register<ScreenManager>("Vesk.View.ScreenManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Factory();
    registry.Register<WindowManager>("Vesk.View.WindowManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Factory();
    registry.Register<Vesk::Loader::ScreenLoadFinalizer>("Vesk.Loader.ScreenLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<Vesk::Loader::WindowOnScreenLoadFinalizer>("Vesk.Loader.WindowOnScreenLoadFinalizer")
        .Base<Vesk::Loader::ScreenLoadFinalizer>()
        .Factory();
}

void RegisterViewRebootEntries(Engine::RebootRegistry& registry)
{
    registry.ExecuteOnRebootAwaited<ScreenManager>(SCREENS_UNLOAD_ORDER, "OnReboot", &ScreenManager::OnReboot);
}

} // namespace Vesk::View
