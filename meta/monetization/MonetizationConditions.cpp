/*
 * Supplies the numbers that advert conditions compare, taken from the session counter, the advert
 * policy and the engagement tracker. Services are looked up at each read, so a condition starts to
 * work as soon as its service is registered.
 */
#include "meta/monetization/MonetizationConditions.h"

#include "core/globalmanager/AGame.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "meta/analytics/SessionsCounterHandler.h"
#include "meta/monetization/AdPlacementsUseData.h"
#include "meta/monetization/MonetizationManager.h"

namespace Cogfront::Entities::Monetization
{

using Vesk::Core::GlobalManager::AGame;

bool NumberOfSessionsCondition::TryGetValue(int64_t& value)
{
    value = Analytics::Scripts::SessionsCounterHandler::SessionsCounter();
    return true;
}

bool SecondsFromMatchStartCondition::TryGetValue(int64_t& value)
{
    // Set before the lookup, so a failed read still leaves a defined value.
    value = 0;
    Engine::Ptr<MonetizationManager> policy;
    if (!AGame::TryGetService(policy) || !policy)
        return false;
    // Before any match start is recorded this is 0 and still counts as a successful read.
    value = policy->GetSecondsFromStartOfCurrentMatch();
    return true;
}

bool SecondsFromSessionStartCondition::TryGetValue(int64_t& value)
{
    value = 0;
    Engine::Ptr<MonetizationManager> policy;
    if (!AGame::TryGetService(policy) || !policy)
        return false;
    value = policy->GetSecondsFromSessionStart();
    return true;
}

bool TotalPlaytimeStartCondition::TryGetValue(int64_t& value)
{
    value = 0;
    Engine::Ptr<Vesk::Analytics::EngagementTracking::IEngagementTimeTracker> tracker;
    if (!AGame::TryGetService(tracker) || !tracker)
        return false;
    const std::optional<int64_t> engaged = tracker->TotalUserEngagement();
    // An absent total fails the read, while a total of 0 is valid.
    if (!engaged)
        return false;
    // With 10000 now and 600 engaged the value is 9400.
    value = AdPlacementsUseData::LocalEpochSecondsNow() - *engaged;
    return true;
}

} // namespace Cogfront::Entities::Monetization
