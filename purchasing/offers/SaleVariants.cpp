/*
 * Gives the sale variant templates their clock, timer service check, summary text and the wait for
 * a window to open.
 */
#include "purchasing/offers/SaleVariants.h"

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "platform/tasks/FrameWaits.h"
#include "progression/timers/ITimerManager.h"

namespace Vesk::UniversalOffers::Variants::Detail
{

bool SaleTimersAvailable()
{
    using Core::GlobalManager::AGame;
    // HasInstance comes first, so the service is looked up only when the game exists.
    return AGame::HasInstance() && AGame::IsServiceRegistered<Timer::ITimerManager>();
}

Engine::DateTime SaleClockNow() { return Timer::TimerUtils::Now(); }

std::string SaleSummary(const std::string& variantID, const char* kind, Engine::DateTime start, Engine::DateTime end)
{
    return fmt::format("{} - {} ({:02}.{:02}.{:04} - {:02}.{:02}.{:04})", variantID, kind, start.Day(), start.Month(),
                       start.Year(), end.Day(), end.Month(), end.Year());
}

Engine::Task<> WaitForSaleWindow(Engine::DateTime start, std::function<bool()> isCurrent, std::function<void()> reset)
{
    return Engine::Tasks::WaitUntil([start, isCurrent = std::move(isCurrent), reset = std::move(reset)] {
        // A cancelled or replaced wait ends here without a reset.
        if (!isCurrent())
            return true;
        // The start moment itself still waits, because ResetTimers opens a window only when now is
        // later than start.
        if (SaleClockNow() <= start)
            return false;
        reset();
        return true;
    });
}

} // namespace Vesk::UniversalOffers::Variants::Detail
