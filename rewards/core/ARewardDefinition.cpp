/*
 * Turns a definition into an instance: the chance test first, then GetRewardInstance. The two
 * entry points differ in how they report nothing, CreateReward with an empty instance and
 * TryCreateReward with false and null.
 */
#include "rewards/core/ARewardDefinition.h"

#include "rewards/core/EmptyRewardInstance.h"

namespace Vesk::Rewards
{

Engine::Ptr<Interface::IRewardInstance> ARewardDefinition::CreateReward(bool noConditionalCheck)
{
    if (noConditionalCheck || ShouldPass())
        if (auto instance = GetRewardInstance())
            return instance;
    // Reached after a failed test and after a null instance alike, so callers need no null check.
    return Engine::MakeObject<EmptyRewardInstance>();
}

bool ARewardDefinition::TryCreateReward(Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    // Cleared first, so a failed chance test leaves no old instance with the caller.
    rewardInstance = nullptr;
    if (!ShouldPass())
        return false;
    rewardInstance = GetRewardInstance();
    return rewardInstance != nullptr;
}

bool ARewardDefinition::ShouldPass() const { return true; }

void ARewardDefinition::ReadFields(const Engine::Json& /*fields*/, Engine::AssetLoadContext& /*context*/) {}

} // namespace Vesk::Rewards
