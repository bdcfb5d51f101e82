#include "meta/rewardwrappers/RewardWrappersTypes.h"

#include "meta/rewardwrappers/RewardWrapperSkin.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterRewardWrappersTypes(Engine::TypeRegistry& types)
{
    types.Register<ABaseRewardWrapperSkin>("Cogfront.ABaseRewardWrapperSkin")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<RewardWrapperSkin>("Cogfront.RewardWrapperSkin").Base<ABaseRewardWrapperSkin>().Factory();
}

} // namespace Cogfront
