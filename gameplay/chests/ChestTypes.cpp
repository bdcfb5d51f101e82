/*
 * Enters the chest classes in the type registry, tying C++ types to the names that content files
 * give as "$type". For most entries the chain after the name states the base type, and a factory
 * where the type can be built from the registry. AChest and ABaseChestWReward are marked abstract
 * instead, as steps between the saved definition base and concrete chests.
 */
#include "gameplay/chests/ChestTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "gameplay/chests/ABaseChestWReward.h"
#include "gameplay/chests/ChestDefinitionsTranslator.h"
#include "gameplay/chests/ChestDisplay.h"
#include "gameplay/chests/ChestRewardClaimer.h"
#include "gameplay/chests/ChestRewardDefinition.h"
#include "gameplay/chests/ChestRewardPreset.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterChestTypes(Engine::TypeRegistry& types)
{
    // The name is part of the content format: renaming it breaks files whose "$type" is
    // "Cogfront.ChestDefinition".
    types.Register<ChestDefinition>("Cogfront.ChestDefinition")
        .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
        .Interface<Engine::IAuthoringValidation>()
        .Factory();
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<ChestDefinitionsTranslator>(
        types, "Cogfront.ChestDefinitionsTranslator")
        .Factory();
    // No factory here: an instance is made in code around a chest definition.
    types.Register<ChestRewardInstance>("Cogfront.ChestRewardInstance").Base<Vesk::Rewards::ARewardInstance>();
    types.Register<ChestRewardPreset>("Cogfront.ChestRewardPreset")
        .Base<Vesk::Rewards::Generators::ARewardPreset>()
        .Factory();
    types.Register<ChestRewardClaimer>("Cogfront.ChestRewardClaimer").Base<Vesk::Rewards::ARewardClaimer<>>().Factory();
    types.Register<AChest>("Cogfront.AChest").Base<Vesk::Saving::DefinitionTranslation::ASavedDefinition>().Abstract();
    types.Register<ABaseChestWReward>("Cogfront.ABaseChestWReward").Base<AChest>().Abstract();
    types.Register<ChestRewardDefinition>("Cogfront.ChestRewardDefinition")
        .Base<Vesk::Rewards::ARandomAmountRewardDefinition>()
        .Factory();
    types.Register<ChestDisplay>("Cogfront.ChestDisplay").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
