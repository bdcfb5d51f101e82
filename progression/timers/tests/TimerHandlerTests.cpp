/*
 * Checks the timer handle, the timer component and the two views against a manager started by the
 * shared fixture. Timers are driven through one object while a listener collects the reported
 * states in order, so a missing or doubled report fails just as a wrong one does. States arrive
 * through signals within the call; a text that counts down needs Step to run a frame.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TimerTestSupport.h"
#include "platform/ui/Text.h"
#include "progression/timers/BaseTimerController.h"
#include "progression/timers/SimpleTimerView.h"
#include "progression/timers/TimerView.h"

namespace TimerHandlerTests
{

using namespace TimerTests;
using Engine::LogLevel;
using Vesk::Timer::BaseTimerController;
using Vesk::Timer::ITimeSpanFormatter;
using Vesk::Timer::SimpleTimerView;
using Vesk::Timer::TimerView;

using TimerHandlerTest = TimerFixture;

TEST_F(TimerHandlerTest, AHandleThatCannotBeEnabledStaysDisabledAndDoesNothing)
{
    std::vector<TimerState> reports;
    // Follows before StartManager on purpose: with the two swapped, the handle would find its
    // service and the error would not be logged.
    auto early = Follow("A", reports);
    EXPECT_EQ(log().Count(LogLevel::Error, "[TimerHandler] Timer manager is not ready yet!"), 1);

    auto timers = StartManager();
    auto unnamed = Follow("", reports);
    EXPECT_EQ(log().Count(LogLevel::Error, "[TimerHandler] Invalid Timer ID"), 1);
    // The service runs by now, but the early handle does not enable itself afterwards, so both
    // must ignore StartTimer.
    for (const auto& handler : {early, unnamed})
    {
        handler->StartTimer(60.0);
        EXPECT_FALSE(handler->IsActive());
        EXPECT_FALSE(handler->IsRunning());
        EXPECT_EQ(handler->State(), TimerState::Undefined);
        EXPECT_EQ(handler->GetRemainingTimeSpan(), TimeSpans::Zero);
    }
    // The early handle's StartTimer must not have reached the manager.
    EXPECT_FALSE(timers->IsTimerDefined("A"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(TimerHandlerTest, AnEnabledHandleDrivesItsTimerAndFollowsItUntilDisabled)
{
    auto timers = StartManager();
    std::vector<TimerState> reports;
    auto handler = Follow("RateCooldown", reports);
    handler->StartTimer(90.0, "param");
    EXPECT_EQ(handler->GetRemainingTimeSpan(), TimeSpans::FromSeconds(90));
    handler->PauseTimer();
    handler->UnpauseTimer();
    handler->ExpireTimer(false, true);
    handler->RemoveTimer();
    // NotRunning comes first, from enabling the handle before a timer with this ID exists; the
    // other five states answer one call each. The last one shows that removal works on an expired
    // timer too.
    EXPECT_EQ(reports, (std::vector<TimerState>{TimerState::NotRunning, TimerState::Running, TimerState::Paused,
                                                TimerState::Running, TimerState::Expired, TimerState::NotRunning}));

    // An infinite number of seconds is refused and leaves no timer, not even an endless one.
    handler->StartTimer(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(timers->IsTimerDefined("RateCooldown"));

    handler->Disable();
    EXPECT_EQ(handler->State(), TimerState::Undefined);
    timers->CreateTimer("RateCooldown", TimeSpans::FromSeconds(5));
    // Still the six states from above: neither the refused start nor the timer created after
    // Disable was reported.
    EXPECT_EQ(reports.size(), 6u);

    handler->Enable("Other");
    handler->Dispose();
    timers->CreateTimer("Other", TimeSpans::FromSeconds(5));
    EXPECT_EQ(reports.size(), 7u) << "the enabling report only: disposing drops the listeners";
}

// The first handle's extra listener releases the second handle while the Running report is still
// being sent out. Both handles write into the same list, so a call into the released one would
// show up as a second Running.
TEST_F(TimerHandlerTest, ADroppedHandleIsNotCalledEvenWithinTheDispatchThatDropsIt)
{
    auto timers = StartManager();
    std::vector<TimerState> reports;
    Engine::Ptr<TimerHandler> second;
    auto first = Follow("A", reports);
    first->SignalOnTimerStateChange().AddListener([&second](TimerState) { second.reset(); });
    second = Follow("A", reports);
    // Drops the reports made by enabling the two handles, so only the dispatch under test is
    // counted.
    reports.clear();
    timers->CreateTimer("A", TimeSpans::FromSeconds(1));
    EXPECT_EQ(reports, (std::vector<TimerState>{TimerState::Running}));
}

TEST_F(TimerHandlerTest, AControllerFollowsItsTimerOnceTheServiceComes)
{
    auto controller = Engine::GameObject::Create("Offer")->AddComponent<BaseTimerController>();
    controller->SetTimerID("SpecialOffer");
    controller->StartTimer(30.0);
    // Without the service the remaining time reads as the largest double, not as zero, so a
    // waiting component does not look like one whose timer has ended.
    EXPECT_EQ(controller->GetRemainingTime(), std::numeric_limits<double>::max());

    std::vector<TimerState> reports;
    controller->SignalOnTimerStateChange().AddListener([&reports](TimerState state) { reports.push_back(state); });
    auto timers = StartManager();
    // The start requested before the service came was not kept for later, otherwise this would be
    // Running.
    EXPECT_EQ(controller->State(), TimerState::NotRunning);
    controller->StartTimer(30.0);
    EXPECT_TRUE(controller->IsRunning());
    EXPECT_DOUBLE_EQ(controller->GetRemainingTime(), 30.0);
    controller->PauseIfRunning();
    EXPECT_TRUE(controller->IsPaused());
    controller->Unpause();
    controller->ExpireTimer(true, true);
    controller->RemoveActiveTimer();
    // The first NotRunning was sent when the service arrived, not when the listener was added.
    EXPECT_EQ(reports, (std::vector<TimerState>{TimerState::NotRunning, TimerState::Running, TimerState::Paused,
                                                TimerState::Running, TimerState::Expired, TimerState::NotRunning}));

    // Clearing the ID stops the following: it reports Undefined, and a later start creates
    // nothing.
    controller->SetTimerID("");
    EXPECT_EQ(reports.back(), TimerState::Undefined);
    controller->StartTimer(30.0);
    EXPECT_FALSE(timers->IsTimerDefined(""));
}

/// Shows the minutes begun.
class MinutesFormatter final : public ITimeSpanFormatter
{
public:
    // Rounds up, so a single second left still reads 1m and a span of zero reads 0m.
    std::string Format(TimeSpan timeSpan) const override
    {
        return std::to_string(static_cast<int>(std::ceil(TimeSpans::TotalMinutes(timeSpan)))) + "m";
    }
};

TEST_F(TimerHandlerTest, ASimpleTimerViewShowsTheRemainingTimeWhileItIsShown)
{
    auto timers = StartManager();
    timers->CreateTimer("Season", TimeSpans::FromHours(2));
    auto object = Engine::GameObject::Create("SeasonTimer");
    auto text = object->AddComponent<Engine::Text>();
    auto view = object->AddComponent<SimpleTimerView>();
    ASSERT_TRUE(view->IsVisible());
    view->SetTimerID("Season");
    // Setting the ID draws the text at once, with no frame run in between.
    EXPECT_EQ(text->text(), "02:00:00");

    clock().AdvanceSeconds(30 * 60);
    Step();
    EXPECT_EQ(text->text(), "01:30:00");

    view->SetDisplayFormatter(Engine::MakeObject<MinutesFormatter>());
    object->SetActive(false);
    EXPECT_FALSE(view->Handler()->IsActive()) << "hidden views follow nothing";
    object->SetActive(true);
    // Showing the object follows the timer again and redraws without a Step, now through the new
    // formatter. At most 90 minutes and well over 89 are left, which round up to 90m.
    EXPECT_EQ(text->text(), "90m");
    timers->ExpireActiveTimer("Season", false, true);
    Step();
    // Zero is left once the timer has expired, and the next frame shows it.
    EXPECT_EQ(text->text(), "0m");
}

TEST_F(TimerHandlerTest, ATimerViewMovesWithTheControllerItIsBoundTo)
{
    auto timers = StartManager();
    timers->CreateTimer("Running", TimeSpans::FromMinutes(5));
    auto running = Engine::GameObject::Create("A")->AddComponent<BaseTimerController>();
    running->SetTimerID("Running");
    auto unknown = Engine::GameObject::Create("B")->AddComponent<BaseTimerController>();
    unknown->SetTimerID("Unknown");
    auto view = Engine::GameObject::Create("View")->AddComponent<TimerView>();

    view->SetBaseTimerController(running);
    EXPECT_EQ(view->ShownState(), TimerState::Running);
    EXPECT_EQ(view->DisplayedText(), "00:05:00");
    view->SetBaseTimerController(unknown);
    EXPECT_EQ(view->ShownState(), TimerState::NotRunning);
    // A component whose ID has no timer shows zero time, so nothing remains of the five minutes
    // shown before.
    EXPECT_EQ(view->DisplayedText(), "00:00:00");

    timers->ExpireActiveTimer("Running", false, true);
    EXPECT_EQ(view->ShownState(), TimerState::NotRunning) << "the former controller's listener was moved";
    timers->CreateTimer("Unknown", TimeSpans::FromMinutes(1));
    EXPECT_EQ(view->ShownState(), TimerState::Running);
    clock().AdvanceSeconds(15);
    // The Running state above came through the signal without a frame, but the countdown is
    // redrawn in Update, so one frame must pass: 60 s less 15 s leaves 45.
    Step();
    EXPECT_EQ(view->DisplayedText(), "00:00:45");
    view->SetBaseTimerController(nullptr);
    EXPECT_EQ(view->ShownState(), TimerState::Undefined);
}

} // namespace TimerHandlerTests
