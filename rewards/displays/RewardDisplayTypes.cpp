/*
 * Records the reward display classes in the type registry, each under a dotted text name with one
 * base class and a mark as either abstract or creatable through a factory. The calls run family by
 * family: presets and pool, instance displays, definition displays, probability displays,
 * generator displays, and last the currency classes that extend the earlier families. A base that
 * belongs to these families is registered before the classes that name it, while the Engine and
 * View bases are only referred to. Keep that order when adding a class.
 */
#include "rewards/displays/RewardDisplayTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/displays/CurrencyRewardDisplays.h"
#include "rewards/displays/ProbabilityDisplays.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardDisplayUpdatedAction.h"
#include "rewards/displays/RewardDisplaysPool.h"
#include "rewards/displays/RewardGeneratorDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::Rewards::Display
{

void RegisterRewardDisplayTypes(Engine::TypeRegistry& types)
{
    // The names are plain strings, not derived from the C++ identifiers, so renaming a class
    // leaves its registered name as it was. For example, prefix + "RewardDisplaysPool" gives
    // "Vesk.Rewards.Display.RewardDisplaysPool".
    const std::string prefix = "Vesk.Rewards.Display.";
    // Abstract because InstantiateForPool is pure virtual, so no factory could construct it. Its
    // second C++ base, IPooledObject, is not recorded here.
    types.Register<ARewardDisplayPreset>(prefix + "ARewardDisplayPreset").Base<Engine::ScriptableObject>().Abstract();
    types.Register<RewardInstanceDisplayPreset>(prefix + "RewardInstanceDisplayPreset")
        .Base<ARewardDisplayPreset>()
        .Factory();
    types.Register<RewardDefinitionDisplayPreset>(prefix + "RewardDefinitionDisplayPreset")
        .Base<ARewardDisplayPreset>()
        .Factory();
    types.Register<AvailableRewardInstanceDisplays>(prefix + "AvailableRewardInstanceDisplays")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // A list asset, not a preset: it derives straight from ScriptableObject and only refers to
    // presets.
    types.Register<AvailableRewardDefinitionDisplays>(prefix + "AvailableRewardDefinitionDisplays")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<RewardGeneratorDisplayPreset>(prefix + "RewardGeneratorDisplayPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<RewardDisplaysPool>(prefix + "RewardDisplaysPool").Base<Engine::MonoBehaviour>().Factory();
    types.Register<RewardDisplayUpdatedAction>(prefix + "RewardDisplayUpdatedAction")
        .Base<Engine::MonoBehaviour>()
        .Factory();

    types.Register<ABaseRewardInstanceDisplay>(prefix + "ABaseRewardInstanceDisplay")
        .Base<View::AViewBehaviour>()
        .Abstract();
    types.Register<MultiRewardInstanceDisplay>(prefix + "MultiRewardInstanceDisplay")
        .Base<ABaseRewardInstanceDisplay>()
        .Factory();
    types.Register<RewardInstanceButtonDisplay>(prefix + "RewardInstanceButtonDisplay")
        .Base<ABaseRewardInstanceDisplay>()
        .Factory();
    types.Register<RewardInstanceDisplayTester>(prefix + "RewardInstanceDisplayTester")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    // The tester is a plain component and not a controller; it works with the controller on its
    // own object, so it shares no base with the controllers below.
    types.Register<RewardDefinitionDisplayTester>(prefix + "RewardDefinitionDisplayTester")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<ARewardInstanceDisplayController>(prefix + "ARewardInstanceDisplayController")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<RewardInstanceDisplayController>(prefix + "RewardInstanceDisplayController")
        .Base<ARewardInstanceDisplayController>()
        .Factory();
    // An abstract step between the controller base and CurrencyRIDisplayController, which is
    // registered with the currency classes at the end.
    types.Register<AListRewardInstanceDisplayController>(prefix + "AListRewardInstanceDisplayController")
        .Base<ARewardInstanceDisplayController>()
        .Abstract();

    // Abstract because CanDisplay and DisplayRewardDefinition are pure virtual. Its base is
    // ParentViewBehaviour, where the instance displays above use AViewBehaviour.
    types.Register<ABaseRewardDefinitionDisplay>(prefix + "ABaseRewardDefinitionDisplay")
        .Base<View::ParentViewBehaviour>()
        .Abstract();
    // First link of a chain: RandomRewardDefinitionDisplay, then
    // RandomAmountRewardDefinitionDisplay, then MultiRewardDefinitionDisplay. Each is a base for
    // others and still has a factory, so being derived from does not make a type abstract here.
    types.Register<RandomRewardDefinitionDisplay>(prefix + "RandomRewardDefinitionDisplay")
        .Base<ABaseRewardDefinitionDisplay>()
        .Factory();
    types.Register<RandomAmountRewardDefinitionDisplay>(prefix + "RandomAmountRewardDefinitionDisplay")
        .Base<RandomRewardDefinitionDisplay>()
        .Factory();
    // Only the display base is named; the IRewardDefinitionDisplayContainer interface that the
    // class also implements is not part of this entry.
    types.Register<MultiRewardDefinitionDisplay>(prefix + "MultiRewardDefinitionDisplay")
        .Base<RandomAmountRewardDefinitionDisplay>()
        .Factory();
    types.Register<ARewardDefinitionDisplayController>(prefix + "ARewardDefinitionDisplayController")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<RewardDefinitionDisplayController>(prefix + "RewardDefinitionDisplayController")
        .Base<ARewardDefinitionDisplayController>()
        .Factory();
    // A sibling of RewardDefinitionDisplayController, not a subclass: it fills one fixed display
    // and takes no preset list.
    types.Register<SingleRDDisplayController>(prefix + "SingleRDDisplayController")
        .Base<ARewardDefinitionDisplayController>()
        .Factory();

    types.Register<AProbabilityDisplay>(prefix + "AProbabilityDisplay").Base<View::AViewBehaviour>().Abstract();
    types.Register<ProbabilityNumericDisplay>(prefix + "ProbabilityNumericDisplay")
        .Base<AProbabilityDisplay>()
        .Factory();
    types.Register<ProbabilityVerbalDisplay>(prefix + "ProbabilityVerbalDisplay").Base<AProbabilityDisplay>().Factory();
    types.Register<ProbabilityToggleDisplay>(prefix + "ProbabilityToggleDisplay").Base<AProbabilityDisplay>().Factory();
    // Translators are ScriptableObject assets, whereas the probability displays above are views,
    // so the two hierarchies stay separate.
    types.Register<AProbabilityTranslator>(prefix + "AProbabilityTranslator")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<ProbabilityIntervalTranslator>(prefix + "ProbabilityIntervalTranslator")
        .Base<AProbabilityTranslator>()
        .Factory();

    // The generator controller and both display bases that follow sit directly on MonoBehaviour,
    // not on a View class as the instance and definition displays do.
    types.Register<RewardGeneratorDisplayController>(prefix + "RewardGeneratorDisplayController")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<ACompactRewardGeneratorDisplay>(prefix + "ACompactRewardGeneratorDisplay")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<SimpleCompactRewardGeneratorDisplay>(prefix + "SimpleCompactRewardGeneratorDisplay")
        .Base<ACompactRewardGeneratorDisplay>()
        .Factory();
    types.Register<ABaseRewardPresetDisplay>(prefix + "ABaseRewardPresetDisplay")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<BundlePresetDisplay>(prefix + "BundlePresetDisplay").Base<ABaseRewardPresetDisplay>().Factory();

    // A second prefix, since these names have another root; the group is added per entry. For
    // example, currency + "Generators.CurrencyRewardPresetDisplay" gives
    // "Vesk.Rewards.CurrencyRewards.Display.Generators.CurrencyRewardPresetDisplay".
    const std::string currency = "Vesk.Rewards.CurrencyRewards.Display.";
    types
        .Register<CurrencyRewards::Display::Instances::CurrencyRewardInstanceDisplay>(
            currency + "Instances.CurrencyRewardInstanceDisplay")
        .Base<ABaseRewardInstanceDisplay>()
        .Factory();
    types
        .Register<CurrencyRewards::Display::Instances::CurrencyRIDisplayController>(
            currency + "Instances.CurrencyRIDisplayController")
        .Base<AListRewardInstanceDisplayController>()
        .Factory();
    // Extends the chance-only display, so it inherits the probability text and toggle but not the
    // amount range.
    types
        .Register<CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplay>(
            currency + "Definitions.CurrencyRewardDefinitionDisplay")
        .Base<RandomRewardDefinitionDisplay>()
        .Factory();
    // Two steps below ARewardDisplayPreset, so it carries the template and pooling settings as
    // well as the three preset lists for nested displays.
    types
        .Register<CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplayPreset>(
            currency + "Definitions.CurrencyRewardDefinitionDisplayPreset")
        .Base<RewardDefinitionDisplayPreset>()
        .Factory();
    // Extends the random-amount display instead, and so also inherits its FloatMinMaxDisplay
    // member.
    types
        .Register<CurrencyRewards::Display::Definitions::RandomMultiCurrencyRewDefDisplay>(
            currency + "Definitions.RandomMultiCurrencyRewDefDisplay")
        .Base<RandomAmountRewardDefinitionDisplay>()
        .Factory();
    types
        .Register<CurrencyRewards::Display::Generators::CurrencyRewardPresetDisplay>(
            currency + "Generators.CurrencyRewardPresetDisplay")
        .Base<ABaseRewardPresetDisplay>()
        .Factory();
}

} // namespace Vesk::Rewards::Display
