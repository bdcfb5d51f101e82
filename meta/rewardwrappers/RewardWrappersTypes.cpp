/*
 * Describes the reward wrapper classes to the type registry: a string name, the base class and,
 * where given, a factory or an interface. Asset files select a class by putting this name in
 * "$type", so a renamed entry no longer matches the content written with the old name.
 */
#include "meta/rewardwrappers/RewardWrappersTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "meta/rewardwrappers/RewardWrapperGlobalData.h"
#include "meta/rewardwrappers/RewardWrapperRewardDisplay.h"
#include "meta/rewardwrappers/RewardWrapperRewardInstance.h"
#include "meta/rewardwrappers/RewardWrapperRewardInstanceDisplay.h"
#include "meta/rewardwrappers/RewardWrapperSkin.h"
#include "meta/rewardwrappers/RewardWrapperVisualDefinition.h"
#include "meta/rewardwrappers/RewardWrapperVisualDefinitionsTranslator.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterRewardWrappersTypes(Engine::TypeRegistry& types)
{
    // Abstract and without a factory: it is registered so that concrete skins can name it as their
    // base.
    types.Register<ABaseRewardWrapperSkin>("Cogfront.ABaseRewardWrapperSkin")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<RewardWrapperSkin>("Cogfront.RewardWrapperSkin").Base<ABaseRewardWrapperSkin>().Factory();
    types.Register<RewardWrapperVisualDefinition>("Cogfront.RewardWrapperVisualDefinition")
        .Base<Vesk::Saving::DefinitionTranslation::ASavedDefinition>()
        .Factory();
    // The translator goes through its own helper, which takes the registry as an argument and
    // returns a builder to chain on.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<RewardWrapperVisualDefinitionsTranslator>(
        types, "Cogfront.RewardWrapperVisualDefinitionsTranslator")
        .Factory();
    types.Register<RewardWrapperGlobalData>("Cogfront.RewardWrapperGlobalData")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    // No factory, unlike the other concrete types here: an instance is constructed in code from a
    // kind and an amount.
    types.Register<RewardWrapperRewardInstance>("Cogfront.RewardWrapperRewardInstance")
        .Base<Vesk::Rewards::ARewardInstance>()
        .Interface<Vesk::Rewards::Comparing::IRewardComparable>();
    types.Register<RewardWrapperRewardDisplay>("Cogfront.RewardWrapperRewardDisplay")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<RewardWrapperRewardInstanceDisplay>("Cogfront.RewardWrapperRewardInstanceDisplay")
        .Base<Vesk::Rewards::Display::ABaseRewardInstanceDisplay>()
        .Factory();
}

} // namespace Cogfront
