/*
 * Registers the tab and tab group components under their full type names, each with the view base
 * and a factory for creating it.
 */
#include "meta/tabs/TabsTypes.h"

#include "meta/tabs/TabController.h"
#include "meta/tabs/TabGroupController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterTabsTypes(Engine::TypeRegistry& types)
{
    using Vesk::View::AViewBehaviour;
    types.Register<Tabs::TabController>("Cogfront.Tabs.TabController").Base<AViewBehaviour>().Factory();
    types.Register<Tabs::TabGroupController>("Cogfront.Tabs.TabGroupController").Base<AViewBehaviour>().Factory();
}

} // namespace Cogfront
