/*
 * Enters the battle pass classes in the engine's type registry, which the caller passes in and
 * which is the one thing changed here. Each entry pairs a C++ class with a dotted text name and
 * its base or interface, and then says whether it gets a factory or is abstract. The season
 * modules and their saved data also carry JSON attributes, which the tracks, templates, rewards
 * and global data do without.
 */
#include "liveops/seasons/BattlePassTypes.h"

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "liveops/seasons/BattlePassGlobalData.h"
#include "liveops/seasons/BattlePassPointsMultiplierSeasonModule.h"
#include "liveops/seasons/BattlePassRewards.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/MultiBattlePassSeasonModule.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Seasonality
{

void RegisterBattlePassTypes(Engine::TypeRegistry& types)
{
    using Saving::DefinitionTranslation::RegisterDefinitionsTranslator;
    using Saving::DefinitionTranslation::SavedDefinition;
    using Serialization::JsonContractAttribute;
    using Serialization::JsonTypeNameAttribute;
    // The names are literals, not derived from the C++ identifiers: "TierRecord" is entered as
    // "Vesk.Seasonality.TierRecord", and renaming the class alone leaves that text as it was.
    const std::string prefix = "Vesk.Seasonality.";

    types.Register<BattlePassTrackDefinition>(prefix + "BattlePassTrackDefinition").Base<SavedDefinition>().Factory();
    RegisterDefinitionsTranslator<BattlePassTrackDefinitionTranslator>(types,
                                                                       prefix + "BattlePassTrackDefinitionTranslator")
        .Factory();
    // The one entry marked abstract and given no factory, so a concrete listener needs a
    // registration of its own.
    types.Register<ABattlePassPointsListener>(prefix + "ABattlePassPointsListener")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<BattlePassSeasonTemplate>(prefix + "BattlePassSeasonTemplate").Base<SavedDefinition>().Factory();
    RegisterDefinitionsTranslator<BattlePassSeasonTemplateTranslator>(types,
                                                                      prefix + "BattlePassSeasonTemplateTranslator")
        .Factory();
    types.Register<TierRecord>(prefix + "TierRecord").Base<Rewards::Generators::GeneratorRecord>().Factory();

    // Saved data carries a short JSON type name besides its contract. It shares its base with the
    // multi-pass data below, so the two short names have to stay different.
    types.Register<BattlePassSeasonModuleSaveData>(prefix + "BattlePassSeasonModuleSaveData")
        .Base<ASeasonModuleSaveData>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("bp_data"))
        .Attribute(JsonContractAttribute::Of<BattlePassSeasonModuleSaveData>());
    types.Register<BattlePassSeasonModule>(prefix + "BattlePassSeasonModule")
        .Base<UniqueSeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<BattlePassSeasonModule>());
    // Derives from the timed module, unlike the two pass modules, which derive from the unique
    // one. The base named here has to agree with the class declaration.
    types.Register<BattlePassPointsMultiplierSeasonModule>(prefix + "BattlePassPointsMultiplierSeasonModule")
        .Base<TimedSeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<BattlePassPointsMultiplierSeasonModule>());

    // The same pairing as for the single pass: saved data with a short name and a contract, then
    // the module with a contract only.
    types.Register<MultiBattlePassSeasonModuleSaveData>(prefix + "MultiBattlePassSeasonModuleSaveData")
        .Base<ASeasonModuleSaveData>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("bp_multi_data"))
        .Attribute(JsonContractAttribute::Of<MultiBattlePassSeasonModuleSaveData>());
    types.Register<MultiBattlePassSeasonModule>(prefix + "MultiBattlePassSeasonModule")
        .Base<UniqueSeasonModule>()
        .Factory()
        .Attribute(JsonContractAttribute::Of<MultiBattlePassSeasonModule>());

    // The reward classes each attach to a different base of the reward system: instance, preset
    // and claimer.
    types.Register<BattlePassRewardInstance>(prefix + "BattlePassRewardInstance")
        .Base<Rewards::ARewardInstance>()
        .Factory();
    types.Register<BattlePassRewardDefinition>(prefix + "BattlePassRewardDefinition")
        .Base<Rewards::Generators::ARewardPreset>()
        .Factory();
    // The base is a class template used with its default arguments, hence the empty angle
    // brackets.
    types.Register<BattlePassRewardClaimer>(prefix + "BattlePassRewardClaimer")
        .Base<Rewards::ARewardClaimer<>>()
        .Factory();
    types.Register<BattlePassUnlockedRequirement>(prefix + "BattlePassUnlockedRequirement")
        .Base<Unlockables::ABoolRequirement>()
        .Factory();
    types.Register<BattlePassGlobalData>(prefix + "BattlePassGlobalData")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Factory();
}

} // namespace Vesk::Seasonality
