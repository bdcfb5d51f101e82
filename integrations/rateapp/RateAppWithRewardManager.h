#pragma once

#include "integrations/rateapp/RateAppManager.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::Rewards::Generators
{
class ARewardGenerator;
} // namespace Vesk::Rewards::Generators

namespace Cogfront
{

/// The game's rate prompt: the first completed prompt (rated or declined) grants a reward, once.
class RateAppWithRewardManager : public Vesk::RateApp::RateAppManager
{
public:
    const Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>& RewardForFirstRating() const
    {
        return m_RewardForFirstRating;
    }
    void SetRewardForFirstRating(Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> generator)
    {
        m_RewardForFirstRating = std::move(generator);
    }
    void SetClaimedRateRewardVariable(Engine::Ptr<BoolVariable> variable)
    {
        m_ClaimedRateRewardVariable = std::move(variable);
    }
    /// The reward was not claimed yet.
    bool IsEligibleForRateReward();
    /// Claims a new reward of the generator through the global claimer, flying in from `source`, the whole reward
    /// required; marked claimed only when the claim succeeded (a refused one is logged and stays eligible).
    bool TryClaimRateReward(const Engine::Ptr<Engine::Transform>& source);
    /// The base's reset, and the reward unclaimed.
    void ResetState() override;

    /// Reads the base's fields, "_RewardForFirstRating" (a reference) and "_ClaimedRateRewardVariable".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> m_RewardForFirstRating;
    Engine::Ptr<BoolVariable> m_ClaimedRateRewardVariable;
};

} // namespace Cogfront
