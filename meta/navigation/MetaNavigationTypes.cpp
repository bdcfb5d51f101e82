/*
 * Gives the four components around the menus their registry names, bases and factories, so that
 * they can be made by name.
 */
#include "meta/navigation/MetaNavigationTypes.h"

#include "core/loader/ILoadable.h"
#include "meta/navigation/NavigationButton.h"
#include "meta/navigation/NavigationController.h"
#include "meta/navigation/TopPanelController.h"
#include "meta/navigation/ViewExtensions.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaNavigationTypes(Engine::TypeRegistry& types)
{
    using Entities::View::Window::Scripts::ViewExtensions;
    // The registered name leaves out the outer Cogfront namespace, unlike the advert policy types.
    // Data refers to these strings, so they must stay as they are.
    types.Register<ViewExtensions>("Entities.View.Window.Scripts.ViewExtensions")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    using Entities::View::TopPanel::Scripts::TopPanelController;
    // The one type here whose registered base is a view class and not MonoBehaviour itself.
    types.Register<TopPanelController>("Entities.View.TopPanel.Scripts.TopPanelController")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Factory();
    using namespace Entities::Navigation;
    types.Register<NavigationController>("Entities.Navigation.NavigationController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<NavigationButton>("Entities.Navigation.NavigationButton").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
