/*
 * Adds a one-time reward to the rate prompt, guarded by a claimed flag held in a variable.
 * TryClaimRateReward checks the flag, generates the reward, hands it to the global claimer and
 * sets the flag last, while ResetState clears it together with the base's state.
 */
#include "integrations/rateapp/RateAppWithRewardManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/variables/AVariable.h"
#include "gameplay/claiming/ClaimMetaData.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{

bool RateAppWithRewardManager::IsEligibleForRateReward()
{
    // A missing variable reads as not claimed.
    return m_ClaimedRateRewardVariable == nullptr || !m_ClaimedRateRewardVariable->GetValue();
}

bool RateAppWithRewardManager::TryClaimRateReward(const Engine::Ptr<Engine::Transform>& source)
{
    using Vesk::Core::GlobalManager::AGame;
    // An already claimed reward, a missing generator and a missing claimer all return false
    // silently; only a claim the claimer refuses is logged.
    if (!IsEligibleForRateReward() || m_RewardForFirstRating == nullptr)
        return false;
    const auto claimer = AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>();
    if (claimer == nullptr)
        return false;
    const auto reward = m_RewardForFirstRating->GenerateReward(true, nullptr);
    if (!claimer->TryClaim(reward, Engine::MakeObject<ClaimMetaData>(source), true))
    {
        Debug::LogError("[RateAppWithRewardManager] The rate reward could not be claimed; it stays available", this);
        return false;
    }
    // Written after the claim went through, since setting it earlier would lose the reward on a
    // refusal.
    if (m_ClaimedRateRewardVariable != nullptr)
        m_ClaimedRateRewardVariable->SetValue(true);
    return true;
}

void RateAppWithRewardManager::ResetState()
{
    RateAppManager::ResetState();
    if (m_ClaimedRateRewardVariable != nullptr)
        m_ClaimedRateRewardVariable->SetValue(false);
}

void RateAppWithRewardManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base reads its own fields from the same object; leaving this out would drop the window,
    // settings and variables.
    RateAppManager::ReadFields(fields, context);
    context.ReadReference(fields, "_RewardForFirstRating", m_RewardForFirstRating);
    context.ReadReference(fields, "_ClaimedRateRewardVariable", m_ClaimedRateRewardVariable);
}

} // namespace Cogfront
