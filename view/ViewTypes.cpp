/*
 * Describes the view layer to the type registry: its screens, windows, view behaviours and load
 * finalizers, plus the reboot entry that tears the screens down. Each registration ties a C++ type
 * to its full name and states its base, its interfaces and whether it is abstract, an interface or
 * can be created through a factory. Definitions and managers go in first, then the view tree, then
 * the windows built on it, and the finalizers last. Throughout, a base registered here comes
 * before the types that derive from it.
 */
#include "view/ViewTypes.h"

#include "core/loader/ILoadFinalizer.h"
#include "core/loader/ILoadable.h"
#include "data/definitions/AUniqueDefinition.h"
#include "data/definitions/DefinitionProviderTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "view/loader/ScreenLoadFinalizer.h"
#include "view/loader/WindowOnScreenLoadFinalizer.h"
#include "view/screens/AddressableScreenDefinition.h"
#include "view/screens/IScreenDefinition.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenDefinitionsProvider.h"
#include "view/screens/ScreenManager.h"
#include "platform/assets/ScriptableObject.h"
#include "view/camerautils/AResponsiveBehaviour.h"
#include "view/camerautils/SafeAreaController.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/IScreenTransitionManager.h"
#include "view/utils/ILoadingOverlay.h"
#include "view/utils/LoadingOverlayController.h"
#include "view/utils/ScreenManagerCheats.h"
#include "view/utils/WindowManagerCheats.h"
#include "view/views/ABaseViewBehaviour.h"
#include "view/views/AViewBehaviour.h"
#include "view/views/AWidescreenResponsiveBehaviour.h"
#include "view/views/EventBehaviour.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/AWindowBehaviour.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/ConfirmationWindowController.h"
#include "view/windows/ConfirmationWindowSetup.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"
#include "view/windows/animation/AWindowAnimationController.h"

namespace Vesk::View
{

namespace
{
// The reboot phase of the screens' teardown.
constexpr int SCREENS_UNLOAD_ORDER = -1000;
// Lays the groundwork for windows and screens: the window and screen controllers derive from
// `ParentViewBehaviour`, and window behaviours from `AViewBehaviour`, so this runs before either
// group is registered.
void RegisterViewTreeTypes(Engine::TypeRegistry& registry)
{
    registry.Register<EventBehaviour>("Vesk.View.EventBehaviour").Base<Engine::MonoBehaviour>().Factory();
    // States the field-reading interface for the whole branch; the views deriving from it below
    // don't list it again.
    registry.Register<ABaseViewBehaviour>("Vesk.View.ABaseViewBehaviour")
        .Base<EventBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    registry.Register<AViewBehaviour>("Vesk.View.AViewBehaviour").Base<ABaseViewBehaviour>().Abstract();
    registry.Register<ParentViewBehaviour>("Vesk.View.ParentViewBehaviour").Base<ABaseViewBehaviour>().Factory();
    registry.Register<AWidescreenResponsiveBehaviour>("Vesk.View.AWidescreenResponsiveBehaviour")
        .Base<AViewBehaviour>()
        .Abstract();
    // An asset and not a component: its base is `ScriptableObject`, while the types around it are
    // behaviours.
    registry.Register<ViewIdentifier>("Vesk.View.ViewIdentifier").Base<Engine::ScriptableObject>().Factory();
    // This type and the next are registered with the view types but keep the name of their own
    // namespace, `Vesk.CameraUtils`; a registered name follows the C++ namespace, not the module.
    registry.Register<Vesk::CameraUtils::AResponsiveBehaviour>("Vesk.CameraUtils.AResponsiveBehaviour")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    registry.Register<Vesk::CameraUtils::SafeAreaController>("Vesk.CameraUtils.SafeAreaController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

void RegisterWindowTypes(Engine::TypeRegistry& registry)
{
    using Vesk::View::Window::Animation::AWindowAnimationController;
    // A window's controller is a parent view, whereas the window behaviours below are ordinary
    // views, so the two share no base closer than `ABaseViewBehaviour`.
    registry.Register<BaseWindowController>("Vesk.View.BaseWindowController").Base<ParentViewBehaviour>().Factory();
    registry.Register<AWindowBehaviour>("Vesk.View.AWindowBehaviour").Base<AViewBehaviour>().Abstract();
    registry.Register<AWindowAnimationController>("Vesk.View.Window.Animation.AWindowAnimationController")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    // Has no engine base, only a factory and the field-reading interface, so it is a plain object
    // that takes its values from asset fields.
    registry.Register<ConfirmationWindowSetup>("Vesk.View.ConfirmationWindowSetup")
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<ConfirmationWindowController>("Vesk.View.ConfirmationWindowController")
        .Base<BaseWindowController>()
        .Factory();
    registry.Register<Utils::ILoadingOverlay>("Vesk.View.Utils.ILoadingOverlay").AsInterface();
    registry.Register<Utils::LoadingOverlayController>("Vesk.View.Utils.LoadingOverlayController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    registry.Register<Utils::ScreenManagerCheats>("Vesk.View.Utils.ScreenManagerCheats")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    registry.Register<Utils::WindowManagerCheats>("Vesk.View.Utils.WindowManagerCheats")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace

// Makes no check for an earlier run; `RegisterViewModule` calls it only when the registry doesn't
// know the view module yet.
void RegisterViewTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IScreenDefinition>("Vesk.View.IScreenDefinition").AsInterface();
    registry.Register<ScreenDefinition>("Vesk.View.ScreenDefinition")
        .Base<Vesk::Data::AUniqueDefinition>()
        .Interface<IScreenDefinition>()
        .Factory();
    registry.Register<AddressableScreenDefinition>("Vesk.View.AddressableScreenDefinition")
        .Base<ScreenDefinition>()
        .Factory();
    // Goes through the data module's helper for definition providers, which hands back a builder,
    // so the factory is still added here.
    Vesk::Data::RegisterDefinitionsProvider<ScreenDefinitionsProvider>(registry, "Vesk.View.ScreenDefinitionsProvider")
        .Factory();
    registry.Register<WindowDefinition>("Vesk.View.WindowDefinition").Base<Vesk::Data::AUniqueDefinition>().Factory();
    registry.Register<ScreenManager>("Vesk.View.ScreenManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Factory();
    // Loadable like the screen manager, but it also lists the field reader.
    registry.Register<WindowManager>("Vesk.View.WindowManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // These two calls keep their order, and `BaseScreenController` follows them because its base,
    // `ParentViewBehaviour`, comes from the first.
    RegisterViewTreeTypes(registry);
    RegisterWindowTypes(registry);
    registry.Register<BaseScreenController>("Vesk.View.BaseScreenController").Base<ParentViewBehaviour>().Factory();
    registry.Register<IScreenTransitionManager>("Vesk.View.IScreenTransitionManager").AsInterface();
    registry.Register<Vesk::Loader::ScreenLoadFinalizer>("Vesk.Loader.ScreenLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Derives from the screen finalizer and so takes on its interfaces without naming them again.
    registry.Register<Vesk::Loader::WindowOnScreenLoadFinalizer>("Vesk.Loader.WindowOnScreenLoadFinalizer")
        .Base<Vesk::Loader::ScreenLoadFinalizer>()
        .Factory();
}

// Adds its entry on each call; the caller's `MarkModule` test keeps that to once per reboot
// registry.
void RegisterViewRebootEntries(Engine::RebootRegistry& registry)
{
    // Binds the teardown to phase -1000 and gives the handler both as a name and as a function, so
    // renaming `OnReboot` means changing the two together.
    registry.ExecuteOnRebootAwaited<ScreenManager>(SCREENS_UNLOAD_ORDER, "OnReboot", &ScreenManager::OnReboot);
}

} // namespace Vesk::View
