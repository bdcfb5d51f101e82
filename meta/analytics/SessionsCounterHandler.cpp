/*
 * Keeps a session count in the global preference store, reading 0 when none is stored, and
 * announces the new value through the global event aggregator.
 */
#include "meta/analytics/SessionsCounterHandler.h"

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "meta/analytics/AnalyticsEvents.h"
#include "platform/storage/PreferenceStore.h"

namespace Cogfront::Entities::Analytics::Scripts::SessionsCounterHandler
{

int32_t SessionsCounter() { return Engine::PreferenceStore::Global()->GetInt(SESSIONS_COUNTER_KEY, 0); }

void IncrementSessionsCounter()
{
    // Saturates rather than wrapping to a negative count.
    const int32_t stored = SessionsCounter();
    const int32_t next = stored == INT32_MAX ? stored : stored + 1;
    Engine::PreferenceStore::Global()->SetInt(SESSIONS_COUNTER_KEY, next);
    // The count is already saved here, so a missing aggregator costs only the event. At INT32_MAX
    // the event still fires, with the unchanged value.
    if (const auto& aggregator = Vesk::Core::GlobalManager::AGame::GlobalEventAggregator())
        aggregator->Trigger(EventSessionCounterChanged(next));
}

} // namespace Cogfront::Entities::Analytics::Scripts::SessionsCounterHandler
