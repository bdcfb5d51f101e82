/*
 * Gives the periodic provider template its access to global data and timers, and restarts a
 * period. The cache and the timer service may both be absent, in which case null comes back and
 * the caller goes on without them.
 */
#include "purchasing/offers/APeriodicOfferSelectorDefinitionProvider.h"

#include "core/globalmanager/AGame.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerUtils.h"
#include "purchasing/offers/OfferGlobalData.h"

namespace Vesk::UniversalOffers::Definitions::Detail
{

UniversalOffers::Utils::IPeriodicOfferCache* PeriodicOfferCacheOf(const std::string& providerID, bool& missingLogged)
{
    const auto data = OfferGlobalData::Instance();
    const auto cache = data ? data->PeriodicOfferCache() : nullptr;
    // The flag belongs to the caller, so each provider logs the missing cache once, however often
    // it asks.
    if (!cache && !missingLogged)
    {
        VDEBUG_LOG_ERROR("[APeriodicOfferSelectorDefinitionProvider] " + providerID +
                         ": no periodic offer cache in the offers' global data - purchase counts are not kept");
        missingLogged = true;
    }
    // The variable is an asset held by global data for the whole run.
    return cache.get();
}

Engine::Ptr<Timer::ITimerManager> PeriodTimerManager()
{
    using Core::GlobalManager::AGame;
    Engine::Ptr<Timer::ITimerManager> timers;
    if (!AGame::HasInstance() || !AGame::TryGetService<Timer::ITimerManager>(timers))
        return nullptr;
    return timers;
}

void RestartPeriod(Timer::ITimerManager& timers, const std::string& timerID, Engine::TimeSpan duration)
{
    if (duration <= Engine::TimeSpan())
    {
        VDEBUG_LOG_ERROR("[APeriodicOfferSelectorDefinitionProvider] " + timerID +
                         ": the period must be longer than zero - no period runs");
        return;
    }
    const Engine::DateTime now = Timer::TimerUtils::Now();
    // With a one-day duration at 15:00, the end is the coming midnight and the timer runs nine
    // hours, not a full day.
    const Engine::DateTime end = Timer::TimerUtils::GetNextCycleExpiration(now, duration);
    // The old timer must end before its ID is used again; the provider ignores this expiry through
    // its _restarting flag.
    timers.ExpireActiveTimer(timerID, true, true);
    timers.CreateTimer(timerID, end - now);
}

} // namespace Vesk::UniversalOffers::Definitions::Detail
