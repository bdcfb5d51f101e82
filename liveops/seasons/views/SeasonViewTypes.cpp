/*
 * Enters the season view classes in the type registry under their dotted names, with their bases
 * and interfaces and, for those that can be created, a factory. The registrations run from top to
 * bottom with each base or interface that is registered here ahead of the types that refer to it.
 * Bases from other areas, such as MonoBehaviour, AViewBehaviour and ABoolCondition, are only
 * referred to, so their own registration has to come from elsewhere.
 */
#include "liveops/seasons/views/SeasonViewTypes.h"

#include "liveops/seasons/views/BattlePassBonusBankDisplay.h"
#include "liveops/seasons/views/BattlePassDisplay.h"
#include "liveops/seasons/views/BattlePassRewardDisplay.h"
#include "liveops/seasons/views/BattlePassScrollerController.h"
#include "liveops/seasons/views/BattlePassSkipTierWindow.h"
#include "liveops/seasons/views/BattlePassTierDisplay.h"
#include "liveops/seasons/views/MultiBattlePassViews.h"
#include "liveops/seasons/views/SeasonControllers.h"
#include "liveops/seasons/views/SeasonNotifications.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Seasonality::Views
{

namespace
{

// These two types belong to the notification area and carry full names instead of the season
// prefix. Finding the first is taken to mean that both are present, so a caller that registers one
// has to register the other too.
void RegisterLocalNotificationBases(Engine::TypeRegistry& types)
{
    if (types.Find<Notifications::ALocalNotificationPreset>() != nullptr)
        return;
    types.Register<Notifications::ALocalNotificationPreset>("Vesk.Notifications.ALocalNotificationPreset")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    // Marked abstract as well, so the registry gets no factory for it; the season preset derived
    // from it has one.
    types.Register<Notifications::LocalNotificationPreset>("Vesk.Notifications.LocalNotificationPreset")
        .Base<Notifications::ALocalNotificationPreset>()
        .Abstract();
}

} // namespace

// Apart from the notification bases, nothing here checks for an earlier registration, so each call
// registers the season types anew.
void RegisterSeasonViewTypes(Engine::TypeRegistry& types)
{
    // The strings are identifiers, not labels. Authored data names types in this dotted form under
    // "$type", so changing a string cuts off the data that uses it, even if the C++ class keeps
    // its name.
    const std::string prefix = "Vesk.Seasonality.Views.";
    types.Register<ASeasonController>(prefix + "ASeasonController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<SeasonController>(prefix + "SeasonController").Base<ASeasonController>().Factory();
    types.Register<ResolverSeasonController>(prefix + "ResolverSeasonController").Base<ASeasonController>().Factory();
    // Holds no factory because it is abstract; the concrete components below are what a
    // controller's "_Components" list can hold.
    types.Register<ASeasonComponent>(prefix + "ASeasonComponent").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<StateSeasonComponent>(prefix + "StateSeasonComponent").Base<ASeasonComponent>().Factory();
    types.Register<TimerSeasonComponent>(prefix + "TimerSeasonComponent").Base<ASeasonComponent>().Factory();
    // The C++ class derives through a module template, which is not registered; the registry sees
    // ASeasonComponent as the direct base. The same goes for the visual preset, module toggle and
    // points multiplier components.
    types.Register<TitleSeasonComponent>(prefix + "TitleSeasonComponent").Base<ASeasonComponent>().Factory();
    types.Register<VisualPresetSeasonComponent>(prefix + "VisualPresetSeasonComponent")
        .Base<ASeasonComponent>()
        .Factory();
    types.Register<ToggleUniqueModuleComponent>(prefix + "ToggleUniqueModuleComponent")
        .Base<ASeasonComponent>()
        .Factory();
    types.Register<BattlePassPointsMultiplierComponent>(prefix + "BattlePassPointsMultiplierComponent")
        .Base<ASeasonComponent>()
        .Factory();
    types.Register<BattlePassDisplayComponent>(prefix + "BattlePassDisplayComponent")
        .Base<ASeasonComponent>()
        .Factory();
    types.Register<MultiBattlePassComponent>(prefix + "MultiBattlePassComponent").Base<ASeasonComponent>().Factory();
    types.Register<BattlePassDisplay>(prefix + "BattlePassDisplay").Base<View::AViewBehaviour>().Factory();
    types.Register<SeasonSwapButton>(prefix + "SeasonSwapButton").Base<Engine::MonoBehaviour>().Factory();
    types.Register<BattlePassScrollerController>(prefix + "BattlePassScrollerController")
        .Base<View::AViewBehaviour>()
        .Factory();
    // Has a factory although it also serves as base of the tier and bank cells, which is why it
    // comes before them.
    types.Register<BattlePassScrollerItem>(prefix + "BattlePassScrollerItem").Base<Engine::MonoBehaviour>().Factory();
    types.Register<BattlePassTierDisplay>(prefix + "BattlePassTierDisplay").Base<BattlePassScrollerItem>().Factory();
    types.Register<BattlePassBonusBankDisplay>(prefix + "BattlePassBonusBankDisplay")
        .Base<BattlePassScrollerItem>()
        .Factory();
    types.Register<BattlePassRewardDisplay>(prefix + "BattlePassRewardDisplay").Base<View::AViewBehaviour>().Factory();
    types.Register<BattlePassSkipTierWindow>(prefix + "BattlePassSkipTierWindow")
        .Base<View::BaseWindowController>()
        .Factory();

    // Fields such as "_SeasonFilter" are typed by this interface, so a new filter class must list
    // it here to count as one.
    types.Register<ISeasonFilter>(prefix + "ISeasonFilter").AsInterface();
    types.Register<CompoundSeasonFilter>(prefix + "CompoundSeasonFilter")
        .Interface<ISeasonFilter>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<UniqueModuleSeasonFilter>(prefix + "UniqueModuleSeasonFilter")
        .Interface<ISeasonFilter>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<IsUniqueSeasonModuleActiveCondition>(prefix + "IsUniqueSeasonModuleActiveCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<DisplayIfTimedModuleActive>(prefix + "DisplayIfTimedModuleActive")
        .Base<View::AViewBehaviour>()
        .Factory();

    // Has to run before the preset at the end, whose base it supplies.
    RegisterLocalNotificationBases(types);
    types.Register<ASeasonNotificationScheduler>(prefix + "ASeasonNotificationScheduler")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<EndOfSeasonNotificationScheduler>(prefix + "EndOfSeasonNotificationScheduler")
        .Base<ASeasonNotificationScheduler>()
        .Factory();
    types.Register<TimedSeasonModuleNotificationScheduler>(prefix + "TimedSeasonModuleNotificationScheduler")
        .Base<ASeasonNotificationScheduler>()
        .Factory();
    types.Register<SeasonalityNotificationPreset>(prefix + "SeasonalityNotificationPreset")
        .Base<Notifications::LocalNotificationPreset>()
        .Factory();
}

} // namespace Vesk::Seasonality::Views
