/*
 * Describes the news types to the type registry in one pass: registered name, base, interfaces,
 * and whether a factory is attached. Types that others here build on come first, so ANewsComponent
 * precedes the components and ANewsComponentDisplay<> precedes the displays. Each entry is either
 * marked as interface or abstract, or given a factory. The C++ hierarchy is restated by hand, so a
 * changed base class or interface must be changed here too.
 */
#include "liveops/news/NewsTypes.h"

#include "core/loader/ILoadable.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "liveops/news/ANewsComponentDisplay.h"
#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/NewsComponentDisplays.h"
#include "liveops/news/NewsComponents.h"
#include "liveops/news/NewsDataVariable.h"
#include "liveops/news/NewsDetailPopupWindowController.h"
#include "liveops/news/NewsInstancePreviewButtonController.h"
#include "liveops/news/NewsInstanceView.h"
#include "liveops/news/NewsInstancesPreviewsController.h"
#include "liveops/news/NewsManager.h"
#include "liveops/news/NewsSO.h"
#include "liveops/news/NewsTimerInfoView.h"
#include "liveops/news/TryOpenNewsPopupTask.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::NewsSystem
{

void RegisterNewsTypes(Engine::TypeRegistry& types)
{
    // The names are string literals, independent of the C++ identifiers: NewsSO becomes
    // "Vesk.NewsSystem.NewsSO", and renaming the class alone leaves that name as it is.
    const std::string prefix = "Vesk.NewsSystem.";
    types.Register<INewsComponent>(prefix + "INewsComponent").AsInterface();
    // Carries INewsComponent for the components below, which name this base and do not list that
    // interface again.
    types.Register<ANewsComponent>(prefix + "ANewsComponent").Interface<INewsComponent>().Abstract();
    types.Register<NewsReminderComponent>(prefix + "NewsReminderComponent").Base<ANewsComponent>().Factory();
    types.Register<INewsComponentWithAction>(prefix + "INewsComponentWithAction").AsInterface();
    types.Register<INewsComponentWithDirectAction>(prefix + "INewsComponentWithDirectAction").AsInterface();
    types.Register<ICustomWindowNewsComponent>(prefix + "ICustomWindowNewsComponent").AsInterface();
    // Both action interfaces are listed separately, because neither is registered above as
    // extending the other.
    types.Register<ControlExpressionNewsComponent>(prefix + "ControlExpressionNewsComponent")
        .Base<ANewsComponent>()
        .Interface<INewsComponentWithDirectAction>()
        .Interface<INewsComponentWithAction>()
        .Factory();
    types.Register<ARewardNewsComponent>(prefix + "ARewardNewsComponent")
        .Base<ANewsComponent>()
        .Interface<INewsComponentWithDirectAction>()
        .Interface<INewsComponentWithAction>()
        .Abstract();
    types.Register<NewsImageOnlyWindowComponent>(prefix + "NewsImageOnlyWindowComponent")
        .Base<ANewsComponent>()
        .Factory();
    types.Register<NewsConfig>(prefix + "NewsConfig").Factory();
    // The one type here with a JSON contract attribute; its saved members are described in
    // NewsSO::DescribeJson.
    types.Register<NewsSO>(prefix + "NewsSO").Factory().Attribute(Serialization::JsonContractAttribute::Of<NewsSO>());
    types.Register<NewsDataVariable>(prefix + "NewsDataVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // MonoBehaviour is given as the base rather than the ALoadableServiceManager<NewsManager>
    // template the class derives from, and ILoadable is listed directly.
    types.Register<NewsManager>(prefix + "NewsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
    types.Register<TryOpenNewsPopupTask>(prefix + "TryOpenNewsPopupTask").Base<TaskQueue::AQueueableTask>().Factory();
    types.Register<NewsInstanceView>(prefix + "NewsInstanceView").Base<View::AViewBehaviour>().Factory();
    types.Register<NewsTimerInfoView>(prefix + "NewsTimerInfoView").Base<View::ParentViewBehaviour>().Factory();
    types.Register<NewsInstancePreviewButtonController>(prefix + "NewsInstancePreviewButtonController")
        .Base<View::ParentViewBehaviour>()
        .Factory();
    types.Register<NewsInstancesPreviewsController>(prefix + "NewsInstancesPreviewsController")
        .Base<View::AViewBehaviour>()
        .Factory();
    // The template is registered once, with its default arguments, and its name leaves out the
    // angle brackets; the three displays below name this same instantiation as their base.
    types.Register<ANewsComponentDisplay<>>(prefix + "ANewsComponentDisplay").Base<View::AViewBehaviour>().Abstract();
    types.Register<ControlExpressionNewsComponentDisplay>(prefix + "ControlExpressionNewsComponentDisplay")
        .Base<ANewsComponentDisplay<>>()
        .Factory();
    types.Register<NewsImageOnlyWindowComponentDisplay>(prefix + "NewsImageOnlyWindowComponentDisplay")
        .Base<ANewsComponentDisplay<>>()
        .Factory();
    types.Register<RewardNewsComponentDisplay>(prefix + "RewardNewsComponentDisplay")
        .Base<ANewsComponentDisplay<>>()
        .Factory();
    types.Register<NewsDetailPopupWindowController>(prefix + "NewsDetailPopupWindowController")
        .Base<View::BaseWindowController>()
        .Factory();
}

} // namespace Vesk::NewsSystem
