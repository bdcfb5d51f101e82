/*
 * Checks time from the ManualClock up through Stopwatch to stepped frames, and with it the
 * application defaults and focus events. The tests move the fixture's clock by hand or through
 * Step, then compare the calendar time and the monotonic counter separately, because SetNow
 * changes only the first. Where an advance has to be cut short, the fixture's log must hold the
 * message about it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Stopwatch.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;

namespace
{

class ClockTest : public EngineFixture
{
};

TEST_F(ClockTest, ManualClockMovesOnlyWhenAdvanced)
{
    using namespace std::chrono;
    auto start = sys_days(year(2030) / March / 4) + hours(5);
    clock().SetNow(start);
    EXPECT_EQ(Clock::UtcNow(), start);
    clock().AdvanceMilliseconds(1500);
    EXPECT_EQ(Clock::UtcNow(), start + milliseconds(1500));
    EXPECT_EQ(clock().MonotonicMilliseconds(), 1500);
    // A negative advance must not turn the monotonic counter back, so it stays at 1500.
    clock().Advance(-seconds(10));
    EXPECT_EQ(clock().MonotonicMilliseconds(), 1500);
}

TEST_F(ClockTest, ManualClockStopsAtTheLatestTimeItCanHoldInsteadOfWrappingAround)
{
    using namespace std::chrono;
    struct Case
    {
        const char* name;
        void (*advance)(ManualClock&);
    };
    const Case cases[] = {
        {"nanoseconds", [](ManualClock& c) { c.Advance(nanoseconds::max()); }},
        {"milliseconds", [](ManualClock& c) { c.AdvanceMilliseconds(std::numeric_limits<int64_t>::max()); }},
        {"seconds", [](ManualClock& c) { c.AdvanceSeconds(1e300); }},
        {"infinite seconds", [](ManualClock& c) { c.AdvanceSeconds(std::numeric_limits<double>::infinity()); }},
        {"two halves",
         [](ManualClock& c) {
             // nanoseconds::max() is 2^63 - 1, so each half plus one is 2^62. Either amount fits
             // by itself, but together they make 2^63, one more than the counter can hold.
             c.Advance(nanoseconds::max() / 2 + nanoseconds(1));
             c.Advance(nanoseconds::max() / 2 + nanoseconds(1));
         }},
    };
    for (const Case& c : cases)
    {
        // The log is shared by the cases; without clearing it, the message of an earlier case
        // would satisfy a later one.
        log().Clear();
        ManualClock manual;
        c.advance(manual);
        EXPECT_GT(manual.MonotonicMilliseconds(), 0) << c.name;
        EXPECT_EQ(manual.Now(), system_clock::time_point::max()) << c.name;
        EXPECT_TRUE(log().ContainsFragment("[ManualClock] Cannot advance")) << c.name;
    }

    // Near the end of the calendar the time stops at its last instant and the counter moves by as much.
    log().Clear();
    ManualClock late;
    late.SetNow(system_clock::time_point::max() - seconds(1));
    late.Advance(hours(1));
    EXPECT_EQ(late.Now(), system_clock::time_point::max());
    EXPECT_EQ(late.MonotonicMilliseconds(), 1000);
    EXPECT_TRUE(log().ContainsFragment("[ManualClock] Cannot advance"));
}

TEST_F(ClockTest, ManualClockBeforeTheEpochAdvancesByTheWholeAmount)
{
    using namespace std::chrono;
    struct Case
    {
        system_clock::time_point start;
        nanoseconds amount;
    };
    // Starting before the epoch leaves more room than nanoseconds::max(): with a nanosecond system
    // clock, min() + max() is -1 tick, still in range. Working out the room as max() - start would
    // overflow for these starts, so they must advance in full and log nothing.
    const system_clock::time_point lastSecondOf1969 = sys_days(year(1970) / January / 1) - seconds(1);
    const Case cases[] = {
        {lastSecondOf1969, hours(1)},
        {lastSecondOf1969, nanoseconds::max()},
        {system_clock::time_point::min(), nanoseconds::max()},
    };
    for (const Case& c : cases)
    {
        ManualClock manual;
        manual.SetNow(c.start);
        manual.Advance(c.amount);
        EXPECT_EQ(manual.Now(), c.start + c.amount) << c.start.time_since_epoch().count();
        EXPECT_EQ(manual.MonotonicMilliseconds(), duration_cast<milliseconds>(c.amount).count());
    }
    EXPECT_FALSE(log().ContainsFragment("[ManualClock] Cannot advance"));
}

TEST_F(ClockTest, StopwatchCountsWholeMillisecondsOfTheInstalledClock)
{
    Stopwatch stopwatch = Stopwatch::StartNew();
    // 250.9 ms must be cut to 250, not rounded to 251.
    clock().AdvanceSeconds(0.2509);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 250);
    stopwatch.Stop();
    clock().AdvanceMilliseconds(100);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 250);
    // Resuming takes a new starting point, so the 100 ms spent stopped are left out: 250 + 50 =
    // 300.
    stopwatch.Start();
    clock().AdvanceMilliseconds(50);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 300);
    stopwatch.Restart();
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 0);
    EXPECT_TRUE(stopwatch.IsRunning());
}

TEST_F(ClockTest, SteppedFramesMoveTheClock)
{
    Stopwatch stopwatch = Stopwatch::StartNew();
    // 64 frames making 1000 ms means 15.625 ms a frame. As 1/64 s is a power of two, the sum has
    // no rounding error.
    Step(64);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1000);
}

TEST_F(ClockTest, ApplicationDefaultsAndTemporaryFolders)
{
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::platformName(), "LinuxPlayer");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(Application::persistentDataPath(), (dataFolder() / "persistent").string());
    EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));
}

TEST_F(ClockTest, FocusChangesAreDispatched)
{
    std::vector<bool> seen;
    Application::focusChanged().AddListener([&](bool focused) { seen.push_back(focused); });
    // The application starts focused, so the first call is a change. The second repeats the
    // current state and must raise no event.
    runtime().SimulateFocus(false);
    runtime().SimulateFocus(false);
    runtime().SimulateFocus(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

} // namespace
