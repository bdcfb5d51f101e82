#include "platform/runtime/Clock.h"

#include <cmath>
#include <ctime>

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
    if (amount.count() <= 0)
        return;
    _monotonic += amount;
    _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(amount);
}

void ManualClock::AdvanceSeconds(double seconds)
{
    if (!(seconds > 0.0))
        return;
    Advance(std::chrono::nanoseconds(static_cast<int64_t>(std::llround(seconds * 1e9))));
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
