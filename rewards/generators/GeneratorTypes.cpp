/*
 * Publishes the generator classes to the type registry under the names that authored content puts
 * in its "$type" fields. Interfaces come first, then generators, records, presets and modifiers,
 * and a base registered here stands ahead of the types that name it. Types with a factory are the
 * ones content can create; interfaces and abstract types only link the hierarchy together.
 */
#include "rewards/generators/GeneratorTypes.h"

#include <string>

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "rewards/generators/ARangeIndexBundleDefinition.h"
#include "rewards/generators/BundleRewardPreset.h"
#include "rewards/generators/CurrencyRewardMultiplierModifier.h"
#include "rewards/generators/CurrencyRewardPreset.h"
#include "rewards/generators/EmptyRewardPreset.h"
#include "rewards/generators/IRewardGeneratorContextProvider.h"
#include "rewards/generators/RangeCurrencyRewardPreset.h"
#include "rewards/generators/RewardGeneratorDefinitionsTranslator.h"
#include "rewards/generators/RollTableRewardPreset.h"

namespace Vesk::Rewards::Generators
{

void RegisterGeneratorTypes(Engine::TypeRegistry& types)
{
    // Assets name a type by this prefix and the class name, as in
    // "Vesk.Rewards.Generators.BundleDefinition", so a changed string no longer matches content
    // already written.
    const std::string prefix = "Vesk.Rewards.Generators.";

    types.Register<IRewardGenerator>(prefix + "IRewardGenerator").AsInterface();
    types.Register<IRewardGeneratorContext>(prefix + "IRewardGeneratorContext").AsInterface();
    types.Register<IRewardGeneratorContextProvider>(prefix + "IRewardGeneratorContextProvider")
        .AsInterface()
        .Interface<Core::IService>();
    types.Register<IRangeIndexBundleDefinition>(prefix + "IRangeIndexBundleDefinition").AsInterface();

    types.Register<ARewardGenerator>(prefix + "ARewardGenerator")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Interface<IRewardGenerator>()
        .Abstract();
    // Each instance of the template is a separate type and needs its own entry. The name follows
    // the .NET form: a backquote, the number of type arguments, then the full name of the argument
    // in brackets.
    types
        .Register<ARecordRewardGenerator<RollTableRecord>>(prefix + "ARecordRewardGenerator`1[" + prefix +
                                                           "RollTableRecord]")
        .Base<ARewardGenerator>()
        .Interface<Engine::IAuthoringValidation>()
        .Abstract();
    types
        .Register<ARecordRewardGenerator<GeneratorRecord>>(prefix + "ARecordRewardGenerator`1[" + prefix +
                                                           "GeneratorRecord]")
        .Base<ARewardGenerator>()
        .Interface<Engine::IAuthoringValidation>()
        .Abstract();
    types.Register<RollTableDefinition>(prefix + "RollTableDefinition")
        .Base<ARecordRewardGenerator<RollTableRecord>>()
        .Factory();
    types.Register<BundleDefinition>(prefix + "BundleDefinition")
        .Base<ARecordRewardGenerator<GeneratorRecord>>()
        .Factory();
    // Goes through the translators' own helper instead of `Register`, but its result is chained in
    // the same way.
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<RewardGeneratorDefinitionsTranslator>(
        types, prefix + "RewardGeneratorDefinitionsTranslator")
        .Factory();

    // GeneratorRecord has a factory of its own because bundles hold records of exactly this type.
    // The two records below build on it.
    types.Register<GeneratorRecord>(prefix + "GeneratorRecord").Interface<Engine::IAssetFieldReader>().Factory();
    types.Register<RollTableRecord>(prefix + "RollTableRecord").Base<GeneratorRecord>().Factory();
    types.Register<ARangeIndexBundleRecord>(prefix + "ARangeIndexBundleRecord").Base<GeneratorRecord>().Factory();

    types.Register<ARewardPreset>(prefix + "ARewardPreset").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<AModifiedRewardPreset>(prefix + "AModifiedRewardPreset").Base<ARewardPreset>().Abstract();
    // The form without an argument takes the plain name and is the common base of the two
    // instances below, which differ in the kind of generator they hold.
    types.Register<ARewardGeneratorPreset<>>(prefix + "ARewardGeneratorPreset")
        .Base<AModifiedRewardPreset>()
        .Abstract();
    types
        .Register<ARewardGeneratorPreset<BundleDefinition>>(prefix + "ARewardGeneratorPreset`1[" + prefix +
                                                            "BundleDefinition]")
        .Base<ARewardGeneratorPreset<>>()
        .Abstract();
    types
        .Register<ARewardGeneratorPreset<RollTableDefinition>>(prefix + "ARewardGeneratorPreset`1[" + prefix +
                                                               "RollTableDefinition]")
        .Base<ARewardGeneratorPreset<>>()
        .Abstract();
    types.Register<BundleRewardPreset>(prefix + "BundleRewardPreset")
        .Base<ARewardGeneratorPreset<BundleDefinition>>()
        .Factory();
    types.Register<RollTableRewardPreset>(prefix + "RollTableRewardPreset")
        .Base<ARewardGeneratorPreset<RollTableDefinition>>()
        .Factory();
    // The currency presets hold no generator, so they sit directly on the modified base, which
    // still lets them take a modifier.
    types.Register<CurrencyRewardPreset>(prefix + "CurrencyRewardPreset").Base<AModifiedRewardPreset>().Factory();
    types.Register<RangeCurrencyRewardPreset>(prefix + "RangeCurrencyRewardPreset")
        .Base<AModifiedRewardPreset>()
        .Factory();
    // Unlike the other concrete presets here, the empty one derives straight from ARewardPreset
    // and so has no modifier.
    types.Register<EmptyRewardPreset>(prefix + "EmptyRewardPreset").Base<ARewardPreset>().Factory();

    // Modifiers are authored inside a preset, under "_Modifier", and form a hierarchy separate
    // from the presets.
    types.Register<ARewardModifier>(prefix + "ARewardModifier").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<CurrencyRewardMultiplierModifier>(prefix + "CurrencyRewardMultiplierModifier")
        .Base<ARewardModifier>()
        .Factory();
}

} // namespace Vesk::Rewards::Generators
