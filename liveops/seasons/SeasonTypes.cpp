/*
 * Describes the season classes to the engine's type registry, each under a shared prefix plus its
 * class name. RegisterSeasonTypes is the single entry point: it runs the save, module and preset
 * groups, then the battle pass registration, and finally adds the definitions and the manager
 * itself. An entry restates the class's base and interfaces and, where it has them, its factory
 * and JSON attributes. Types marked abstract or as interfaces get no factory; the others do.
 * Within this code a base or interface from the season group is registered before the types that
 * name it.
 */
#include "liveops/seasons/SeasonTypes.h"

#include "core/loader/ILoadable.h"
#include "data/definitions/DefinitionProviderTypes.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/variables/AVariable.h"
#include "liveops/seasons/BattlePassTypes.h"
#include "liveops/seasons/SeasonDefinition.h"
#include "liveops/seasons/SeasonGenerators.h"
#include "liveops/seasons/SeasonModules.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Seasonality
{

namespace
{

using Serialization::JsonContractAttribute;
using Serialization::JsonTypeNameAttribute;

// This string is built during static initialization, so RegisterSeasonTypes must not be called
// from a static initializer in another source file, which could run before it.
const std::string SEASONS_PREFIX = "Vesk.Seasonality.";

void RegisterSeasonSaveTypes(Engine::TypeRegistry& types)
{
    // Both identifier classes carry a JSON type name of their own, apart from the registered name.
    // A SeasonPrototype holds either one through a pointer to the base, so the pointer's type
    // alone does not tell a plain identifier from an indexed one. Keep the two names distinct.
    types.Register<SeasonIdentifier>(SEASONS_PREFIX + "SeasonIdentifier")
        .Factory()
        .Attribute(JsonTypeNameAttribute("SeasonID"))
        .Attribute(JsonContractAttribute::Of<SeasonIdentifier>());
    types.Register<IndexedSeasonIdentifier>(SEASONS_PREFIX + "IndexedSeasonIdentifier")
        .Base<SeasonIdentifier>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("IdxSeasonID"))
        .Attribute(JsonContractAttribute::Of<IndexedSeasonIdentifier>());
    // Abstract and without a JSON contract here; concrete save data classes have to bring their
    // own registration.
    types.Register<ASeasonModuleSaveData>(SEASONS_PREFIX + "ASeasonModuleSaveData").Abstract();
    types.Register<SeasonInstance>(SEASONS_PREFIX + "SeasonInstance")
        .Factory()
        .Attribute(JsonContractAttribute::Of<SeasonInstance>());
    types.Register<SeasonalitySaveData>(SEASONS_PREFIX + "SeasonalitySaveData")
        .Factory()
        .Attribute(JsonContractAttribute::Of<SeasonalitySaveData>());
    // The JSON contract sits on SeasonalitySaveData, not on this container, which is registered as
    // a variable that is also a persistent data container.
    types.Register<SeasonalitySaveDataContainer>(SEASONS_PREFIX + "SeasonalitySaveDataContainer")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
}

void RegisterSeasonModuleTypes(Engine::TypeRegistry& types)
{
    // A saved definition is registered together with its translator; SeasonDefinition below
    // follows the same pairing.
    types.Register<SeasonModuleID>(SEASONS_PREFIX + "SeasonModuleID")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Factory();
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<SeasonModuleIDTranslator>(
        types, SEASONS_PREFIX + "SeasonModuleIDTranslator")
        .Factory();
    // Registered ahead of TimedSeasonModule, which names it as an interface.
    types.Register<ITimedSeasonModule>(SEASONS_PREFIX + "ITimedSeasonModule").AsInterface();
    // The abstract base has a JSON contract too, and every concrete module below adds one for its
    // own class. A new module needs its own entry with base, factory and contract.
    types.Register<ASeasonModule>(SEASONS_PREFIX + "ASeasonModule")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract()
        .Attribute(JsonContractAttribute::Of<ASeasonModule>());
    types.Register<UniqueSeasonModule>(SEASONS_PREFIX + "UniqueSeasonModule")
        .Base<ASeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<UniqueSeasonModule>());
    // C++ cannot list a class's bases at run time, so the entry repeats them by hand. If the
    // inheritance in the header changes, this must change with it.
    types.Register<TimedSeasonModule>(SEASONS_PREFIX + "TimedSeasonModule")
        .Base<UniqueSeasonModule>()
        .Interface<ITimedSeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<TimedSeasonModule>());
    // Based directly on ASeasonModule, not UniqueSeasonModule: its unique ID is a fixed text, so
    // it has no module identifier and no save data lookup through one.
    types.Register<TitleSeasonModule>(SEASONS_PREFIX + "TitleSeasonModule")
        .Base<ASeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<TitleSeasonModule>());
    types.Register<VisualPresetSeasonModule>(SEASONS_PREFIX + "VisualPresetSeasonModule")
        .Base<UniqueSeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<VisualPresetSeasonModule>());
}

void RegisterSeasonPresetTypes(Engine::TypeRegistry& types)
{
    // Both interfaces come before the presets that implement them.
    types.Register<ISeasonPreset>(SEASONS_PREFIX + "ISeasonPreset").AsInterface();
    types.Register<IIndexedSeasonPreset>(SEASONS_PREFIX + "IIndexedSeasonPreset").AsInterface();
    types.Register<ASeasonPreset>(SEASONS_PREFIX + "ASeasonPreset")
        .Interface<ISeasonPreset>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<UniqueSeasonPreset>(SEASONS_PREFIX + "UniqueSeasonPreset")
        .Base<ASeasonPreset>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<UniqueSeasonPreset>());
    // Names only the interface it adds; ISeasonPreset and the asset field reader are already on
    // the ASeasonPreset entry.
    types.Register<PeriodicSeasonPreset>(SEASONS_PREFIX + "PeriodicSeasonPreset")
        .Base<ASeasonPreset>()
        .Interface<IIndexedSeasonPreset>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<PeriodicSeasonPreset>());

    // From here to the end of this function no entry has a JSON contract. The resolvers and
    // generator records get the asset field reader interface from their abstract bases instead.
    types.Register<AIndexDefinitionResolver>(SEASONS_PREFIX + "AIndexDefinitionResolver")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<SequenceDefinitionResolver>(SEASONS_PREFIX + "SequenceDefinitionResolver")
        .Base<AIndexDefinitionResolver>()
        .Factory();
    types.Register<SpecificDefinitionResolver>(SEASONS_PREFIX + "SpecificDefinitionResolver")
        .Base<AIndexDefinitionResolver>()
        .Factory();
    types.Register<IndexMultiDefinitionResolver>(SEASONS_PREFIX + "IndexMultiDefinitionResolver")
        .Base<AIndexDefinitionResolver>()
        .Factory();
    types.Register<ASeasonGeneratorRecord>(SEASONS_PREFIX + "ASeasonGeneratorRecord")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<UniqueSeasonGeneratorRecord>(SEASONS_PREFIX + "UniqueSeasonGeneratorRecord")
        .Base<ASeasonGeneratorRecord>()
        .Factory();
    types.Register<IndexedSeasonGeneratorRecord>(SEASONS_PREFIX + "IndexedSeasonGeneratorRecord")
        .Base<ASeasonGeneratorRecord>()
        .Factory();
    // Generators are unique definitions rather than inline records, which is why a definitions
    // provider is registered for them below.
    types.Register<ASeasonGenerator>(SEASONS_PREFIX + "ASeasonGenerator").Base<Data::AUniqueDefinition>().Abstract();
    types.Register<SeasonGenerator>(SEASONS_PREFIX + "SeasonGenerator").Base<ASeasonGenerator>().Factory();
    Data::RegisterDefinitionsProvider<SeasonGeneratorProvider>(types, SEASONS_PREFIX + "SeasonGeneratorProvider")
        .Factory();
}

} // namespace

void RegisterSeasonTypes(Engine::TypeRegistry& types)
{
    // The groups are split by role; put a new season type in the group that holds its base, after
    // that base.
    RegisterSeasonSaveTypes(types);
    RegisterSeasonModuleTypes(types);
    RegisterSeasonPresetTypes(types);
    RegisterBattlePassTypes(types);
    types.Register<SeasonDefinition>(SEASONS_PREFIX + "SeasonDefinition")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<SeasonDefinition>());
    // Has SeasonDefinition as its base, so it fits wherever a season definition is expected. It
    // declares no JSON contract of its own.
    types.Register<InvalidatedSeasonDefinition>(SEASONS_PREFIX + "InvalidatedSeasonDefinition")
        .Base<SeasonDefinition>()
        .Factory();
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<SeasonDefinitionTranslator>(
        types, SEASONS_PREFIX + "SeasonDefinitionTranslator")
        .Factory();
    // Registered as a MonoBehaviour, so it is a component attached to an engine object, unlike the
    // plain data types above. The loader and asset field interfaces are listed here because the
    // MonoBehaviour base does not bring them.
    types.Register<SeasonalityManager>(SEASONS_PREFIX + "SeasonalityManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Seasonality
