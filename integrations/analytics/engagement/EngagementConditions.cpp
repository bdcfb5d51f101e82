/*
 * Answers engagement questions from whichever tracker is registered at the moment of the call, for
 * static callers and for progression conditions. Each TryGetValue returns false without a tracker,
 * which makes the condition false.
 */
#include "integrations/analytics/engagement/EngagementConditions.h"

#include "core/globalmanager/AGame.h"
#include "integrations/analytics/engagement/Engagement.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "platform/json/Json.h"

namespace Vesk::Analytics::EngagementTracking
{

std::optional<int64_t> Engagement::Time()
{
    // Looked up at each call: a cached tracker would outlive a soft reboot's new root.
    Engine::Ptr<IEngagementTimeTracker> tracker;
    if (!Core::GlobalManager::AGame::TryGetService(tracker) || !tracker)
        return std::nullopt;
    return tracker->TotalUserEngagement();
}

bool RetentionDaysCondition::TryGetValue(int32_t& value)
{
    // Cleared first, so the caller gets a defined value even when false is returned.
    value = 0;
    Engine::Ptr<IEngagementTimeTracker> tracker;
    if (!Core::GlobalManager::AGame::TryGetService(tracker) || !tracker)
        return false;
    value = tracker->GetCurrentRetentionDays();
    return true;
}

bool TotalEngagementTimeCondition::TryGetValue(Engine::TimeSpan& value)
{
    value = Engine::TimeSpans::Zero;
    Engine::Ptr<IEngagementTimeTracker> tracker;
    if (!Core::GlobalManager::AGame::TryGetService(tracker) || !tracker)
        return false;
    // A registered tracker that answers none, as for an ineligible user, counts as zero time and
    // is still compared.
    value = std::chrono::seconds(tracker->TotalUserEngagement().value_or(0));
    return true;
}

void TotalEngagementTimeCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AComparingCondition<Engine::TimeSpan>::ReadFields(fields, context);
    // If "_TimeSpan" is absent or not an object, the current span stays.
    if (fields.is_object() && fields.contains("_TimeSpan") && fields["_TimeSpan"].is_object())
        _timeSpan.ReadFields(fields["_TimeSpan"], context);
}

} // namespace Vesk::Analytics::EngagementTracking
