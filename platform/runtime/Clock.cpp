#include "platform/runtime/Clock.h"

#include <cmath>
#include <ctime>
#include <string>

#include "platform/diagnostics/Log.h"

namespace Engine
{

std::chrono::system_clock::time_point SystemClock::Now() const { return std::chrono::system_clock::now(); }

int64_t SystemClock::MonotonicMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double SystemClock::MonotonicSeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::minutes SystemClock::LocalUtcOffset() const
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

ManualClock::ManualClock() : _now(std::chrono::sys_days(std::chrono::year(2024) / std::chrono::January / 1)) {}

int64_t ManualClock::MonotonicMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(_monotonic).count();
}

double ManualClock::MonotonicSeconds() const { return std::chrono::duration<double>(_monotonic).count(); }

void ManualClock::Advance(std::chrono::nanoseconds amount)
{
    using std::chrono::nanoseconds;
    using std::chrono::system_clock;
    if (amount.count() <= 0)
        return;
    // Both counts stop at the latest value they can hold (and move by the same amount) rather than wrap around.
    nanoseconds step = amount;
    if (step > nanoseconds::max() - _monotonic)
        step = nanoseconds::max() - _monotonic;
    // The time's room is counted only from the epoch on: max - now would overflow for a time before it, which has
    // more room than any step.
    const system_clock::rep nowCount = _now.time_since_epoch().count();
    if (nowCount >= 0)
    {
        const system_clock::duration nowRoom(system_clock::duration::max().count() - nowCount);
        if (std::chrono::duration_cast<system_clock::duration>(step) > nowRoom)
            step = std::chrono::duration_cast<nanoseconds>(nowRoom);
    }
    if (step != amount)
        ENGINE_LOG_ERROR("[ManualClock] Cannot advance by " + std::to_string(amount.count()) +
                         " ns: the clock stops at the latest time it can hold");
    _monotonic += step;
    _now += std::chrono::duration_cast<system_clock::duration>(step);
}

void ManualClock::AdvanceMilliseconds(int64_t milliseconds)
{
    constexpr int64_t LIMIT = std::chrono::nanoseconds::max().count() / 1'000'000;
    if (milliseconds <= 0)
        return;
    Advance(milliseconds > LIMIT ? std::chrono::nanoseconds::max() : std::chrono::milliseconds(milliseconds));
}

void ManualClock::AdvanceSeconds(double seconds)
{
    if (!(seconds > 0.0))
        return;
    // 2^63 ns and beyond (also infinity) do not fit: the clock's own limit applies.
    const double nanos = seconds * 1e9;
    if (nanos >= 9223372036854775807.0)
        Advance(std::chrono::nanoseconds::max());
    else
        Advance(std::chrono::nanoseconds(std::llround(nanos)));
}

namespace
{
std::shared_ptr<IClock>& InstalledClock()
{
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

IClock& Clock::Current() { return *InstalledClock(); }

void Clock::SetCurrent(std::shared_ptr<IClock> clock)
{
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

} // namespace Engine
