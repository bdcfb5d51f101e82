/*
 * Enters the quest system's types into the engine's type registry, each under a dotted full name
 * and with the bases, interfaces, factory and JSON attributes listed for it. The public function
 * registers the core types itself and runs four local helpers in between; they all write to the
 * registry passed in and nothing is kept here. Two kinds of name matter to stored content:
 * authored assets name a type in "$type" by its full name, while exported JSON uses the short name
 * from JsonTypeNameAttribute. Changing either one cuts off content already written with it.
 * Interfaces and abstract bases get no factory, so only the concrete types can be created from a
 * name.
 */
#include "liveops/quests/QuestTypes.h"

#include "core/loader/ILoadable.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/variables/AVariable.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestDisplayController.h"
#include "liveops/quests/AQuestInstance.h"
#include "liveops/quests/QuestCategoryDefinitionsTranslator.h"
#include "liveops/quests/QuestConditions.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestDataSOOld.h"
#include "liveops/quests/QuestDefinitionsTranslator.h"
#include "liveops/quests/QuestGenerateStrategies.h"
#include "liveops/quests/QuestManager.h"
#include "liveops/quests/QuestsDataVariable.h"
#include "liveops/quests/TimedQuestCategories.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::QuestSystem
{

namespace
{

using Serialization::JsonContractAttribute;
using Serialization::JsonTypeNameAttribute;

// Registers the strategies that pick a category's new quests and the context objects that carry
// their parameters. A strategy and its context are separate JSON objects with separate short
// names: an exported category has "qgen_..." under "gen_strategy" and "qCtx_..." under "gen_ctx".
void RegisterQuestGenerationTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.QuestSystem.";
    types.Register<IQuestGenerateStrategyContext>(prefix + "IQuestGenerateStrategyContext").AsInterface();
    types.Register<IQuestAmountGenerateStrategyContext>(prefix + "IQuestAmountGenerateStrategyContext").AsInterface();
    // An exported amount context carries "qCtx_amt" as its "$type", with the amount under "amt";
    // an asset names the same type by its full name and gives "_Amount".
    types.Register<QuestAmountGenerateStrategyContext>(prefix + "QuestAmountGenerateStrategyContext")
        .Interface<Engine::IAssetFieldReader>()
        .Interface<IQuestAmountGenerateStrategyContext>()
        .Interface<IQuestGenerateStrategyContext>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qCtx_amt"))
        .Attribute(JsonContractAttribute::Of<QuestAmountGenerateStrategyContext>());
    // Names its base alone; the interfaces stand on the base's entry. Its own short name keeps it
    // distinct from the plain amount context in JSON.
    types.Register<UniqueQuestAmountGenerateStrategyContext>(prefix + "UniqueQuestAmountGenerateStrategyContext")
        .Base<QuestAmountGenerateStrategyContext>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qCtx_unique"))
        .Attribute(JsonContractAttribute::Of<UniqueQuestAmountGenerateStrategyContext>());

    types.Register<IQuestGenerateStrategy>(prefix + "IQuestGenerateStrategy").AsInterface();
    // Unlike the strategies below, this one does not list IAssetFieldReader: in an asset its
    // "$type" is enough.
    types.Register<NoneQuestGenerateStrategy>(prefix + "NoneQuestGenerateStrategy")
        .Interface<IQuestGenerateStrategy>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qgen_none"))
        .Attribute(JsonContractAttribute::Of<NoneQuestGenerateStrategy>());
    types.Register<RandomQuestGenerateStrategy>(prefix + "RandomQuestGenerateStrategy")
        .Interface<Engine::IAssetFieldReader>()
        .Interface<IQuestGenerateStrategy>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qgen_random"))
        .Attribute(JsonContractAttribute::Of<RandomQuestGenerateStrategy>());
    // This short name is what a category exports under "swap_strategy" when no other swap strategy
    // has been set.
    types.Register<UniqueRandomQuestGenerateStrategy>(prefix + "UniqueRandomQuestGenerateStrategy")
        .Interface<Engine::IAssetFieldReader>()
        .Interface<IQuestGenerateStrategy>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qgen_random_unique"))
        .Attribute(JsonContractAttribute::Of<UniqueRandomQuestGenerateStrategy>());
    types.Register<SpecificQuestGenerateStrategy>(prefix + "SpecificQuestGenerateStrategy")
        .Interface<Engine::IAssetFieldReader>()
        .Interface<IQuestGenerateStrategy>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qgen_specific"))
        .Attribute(JsonContractAttribute::Of<SpecificQuestGenerateStrategy>());
    // Holds further strategies, one per condition and a default. These are written as nested
    // objects with a "$type" of their own, so a strategy used inside it needs its own entry here
    // as well.
    types.Register<ConditionalQuestGenerateStrategy>(prefix + "ConditionalQuestGenerateStrategy")
        .Interface<Engine::IAssetFieldReader>()
        .Interface<IQuestGenerateStrategy>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qgen_conditional"))
        .Attribute(JsonContractAttribute::Of<ConditionalQuestGenerateStrategy>());
}

// Registers the stored side of the quests. The prefix has an extra "Data." part, which belongs to
// the registered names just as the namespace does to the C++ ones.
void RegisterQuestDataTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.QuestSystem.Data.";
    types.Register<Data::AQuestCategorySaveData>(prefix + "AQuestCategorySaveData").Abstract();
    types.Register<Data::QuestDataSO>(prefix + "QuestDataSO")
        .Factory()
        .Attribute(JsonContractAttribute::Of<Data::QuestDataSO>());
    // Has a name and a contract separate from QuestDataSO, so the two forms are told apart by type
    // and not by their content.
    types.Register<Data::QuestDataSOOld>(prefix + "QuestDataSOOld")
        .Factory()
        .Attribute(JsonContractAttribute::Of<Data::QuestDataSOOld>());
    // The registry is given AVariable<> as the base, not the direct C++ base
    // APersistentVariableDirty<QuestDataSO>.
    types.Register<Data::QuestsDataVariable>(prefix + "QuestsDataVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // The helper makes the entry for a translator and hands back the builder, so the factory can
    // be chained on as for the other types.
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<Data::QuestDefinitionsTranslator>(
        types, prefix + "QuestDefinitionsTranslator")
        .Factory();
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<Data::QuestCategoryDefinitionsTranslator>(
        types, prefix + "QuestCategoryDefinitionsTranslator")
        .Factory();
}

// Registers the categories that reset on a timer. AQuestCategoryDefinition, named as a base here,
// is registered by RegisterQuestTypes before this runs.
void RegisterTimedQuestCategoryTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.QuestSystem.";
    // Abstract, so it gets a contract for the members it shares with its subclasses but no short
    // name: no JSON object is of exactly this type.
    types.Register<ATimedQuestCategoryDefinition>(prefix + "ATimedQuestCategoryDefinition")
        .Base<AQuestCategoryDefinition>()
        .Abstract()
        .Attribute(JsonContractAttribute::Of<ATimedQuestCategoryDefinition>());
    types.Register<PeriodicTimedQuestCategoryDefinition>(prefix + "PeriodicTimedQuestCategoryDefinition")
        .Base<ATimedQuestCategoryDefinition>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qcat_periodic"))
        .Attribute(JsonContractAttribute::Of<PeriodicTimedQuestCategoryDefinition>());
    types.Register<RelativeTimedQuestCategoryDefinition>(prefix + "RelativeTimedQuestCategoryDefinition")
        .Base<ATimedQuestCategoryDefinition>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qcat_relative"))
        .Attribute(JsonContractAttribute::Of<RelativeTimedQuestCategoryDefinition>());
}

// Registers the conditions that look at quest state. They carry no JSON attributes here, so they
// have a full name but no short one.
void RegisterQuestConditionTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.QuestSystem.";
    types.Register<CategoryResetsCountCondition>(prefix + "CategoryResetsCountCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<CurrentQuestsCondition>(prefix + "CurrentQuestsCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Names ABoolCondition as its base, where the two conditions above list ICondition and the
    // asset reader themselves.
    types.Register<QuestAmountLimitCondition>(prefix + "QuestAmountLimitCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
}

} // namespace

// Covers the data types, timed categories, conditions, manager and display base too. Where a base
// is itself a quest type, its entry comes before the one that names it: AQuestCategoryDefinition,
// for example, precedes the timed categories.
void RegisterQuestTypes(Engine::TypeRegistry& types)
{
    types.Register<AQuestDefinition>("Vesk.QuestSystem.AQuestDefinition")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Abstract();
    // A concrete definition, so it has a factory while its base has none.
    types.Register<InvalidatedQuestDefinition>("Vesk.QuestSystem.InvalidatedQuestDefinition")
        .Base<AQuestDefinition>()
        .Factory();
    // The contract sits on the abstract base because the members described there belong to the
    // concrete instances too.
    types.Register<AQuestInstance>("Vesk.QuestSystem.AQuestInstance")
        .Abstract()
        .Attribute(JsonContractAttribute::Of<AQuestInstance>());
    types.Register<AQuestSaveData>("Vesk.QuestSystem.AQuestSaveData").Abstract();
    types.Register<AQuestCategoryDefinition>("Vesk.QuestSystem.AQuestCategoryDefinition")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Abstract()
        .Attribute(JsonContractAttribute::Of<AQuestCategoryDefinition>());
    types.Register<QuestManager>("Vesk.QuestSystem.QuestManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    RegisterQuestGenerationTypes(types);
    RegisterQuestDataTypes(types);
    RegisterTimedQuestCategoryTypes(types);
    RegisterQuestConditionTypes(types);
    types.Register<View::AQuestDisplayController>("Vesk.QuestSystem.View.AQuestDisplayController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
}

} // namespace Vesk::QuestSystem
