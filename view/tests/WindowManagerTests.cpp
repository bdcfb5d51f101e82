/*
 * Drives a WindowManager through opening, closing, pooling, failure and destruction of windows
 * whose prefabs are built in code. Hooks, callbacks, signals and animations push strings into the
 * shared Journal(), so a test checks the order of calls by comparing lists of entries.
 * RecordingWindow::Mode and TestAnimation::Timed are static switches, to be set before the window
 * they affect is opened; SetUp puts them back. With a TestAnimation a window stays in Opening or
 * Closing until the test calls End or lets time run; without one it opens and closes inside the
 * call.
 */
#include <optional>

#include "ViewTestSupport.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/Tasks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "view/views/AViewBehaviour.h"
#include "view/windows/AWindowBehaviour.h"
#include "view/windows/ConfirmationWindowController.h"
#include "view/windows/WindowController.h"
#include "view/windows/animation/AWindowAnimationController.h"

namespace WindowTests
{

using namespace ViewTests;
using Vesk::View::AViewBehaviour;
using Vesk::View::AWindowBehaviour;
using Vesk::View::BaseWindowController;
using Vesk::View::ConfirmationWindowController;
using Vesk::View::ConfirmationWindowSetup;
using Vesk::View::WindowController;
using Vesk::View::WindowDetail;
using Vesk::View::WindowEventType;
using Vesk::View::WindowReturnData;
using Vesk::View::Window::Animation::AWindowAnimationController;

/// What a window's controller does while it prepares.
enum class PrepareMode
{
    Normal,
    // The exception leaves PrepareToOpenWindow; the manager logs it and returns null, or passes it
    // on after SetRethrowExceptions(true).
    Throw,
    // The window asks to be closed from inside its own PrepareToOpenWindow, before the manager has
    // reported it as opening.
    CloseAtOnce,
};

/// Records each hook of its life with the context it sees.
class RecordingWindow : public WindowController<std::string>
{
public:
    // Static because the manager creates the controller from the prefab and prepares it in the
    // same call, so a test gets no chance to configure the instance first.
    static inline PrepareMode Mode = PrepareMode::Normal;

protected:
    void PrepareToOpenWindow(const std::string& context) override
    {
        WindowController::PrepareToOpenWindow(context);
        // Written before the mode is looked at, so a window that throws or closes here still
        // leaves its "prepare:" entry.
        Journal().push_back("prepare:" + context);
        if (Mode == PrepareMode::Throw)
            throw Engine::ArgumentException("Required notification!");
        if (Mode == PrepareMode::CloseAtOnce)
            CloseWindowImmediately();
    }
    void OnWindowOpening() override
    {
        WindowController::OnWindowOpening();
        Journal().push_back("opening");
    }
    void OnShow() override
    {
        WindowController::OnShow();
        // Reads Context() instead of a parameter, so the entry proves which context the controller
        // holds at show time; a pooled controller with a stale one would be noticed here.
        Journal().push_back("show:" + Context());
    }
    void OnHide() override
    {
        WindowController::OnHide();
        Journal().push_back("hide");
    }
    void OnWindowClosing() override
    {
        WindowController::OnWindowClosing();
        Journal().push_back("closing");
    }
    void OnWindowClosed() override
    {
        WindowController::OnWindowClosed();
        Journal().push_back("closed");
    }
};

/// An animation that runs until it is finished by hand, or for a quarter of a real second when `Timed`; a second
/// animation ends the running one, as the tween-driven controller does.
class TestAnimation : public AWindowAnimationController
{
public:
    static inline bool Timed = false;

    // _running is set just for animations that are ended by hand; a Timed one lives in its
    // coroutine and leaves this false.
    bool IsAnimating() const override { return _running.has_value(); }
    void SetToOpenedState() override { Journal().push_back("openedState"); }
    void SetToClosedState() override { Journal().push_back("closedState"); }
    Engine::Task<bool> AnimateOpen() override
    {
        Journal().push_back("animateOpen");
        return Play();
    }
    Engine::Task<bool> AnimateClose() override
    {
        Journal().push_back("animateClose");
        return Play();
    }
    void FinishAnimation() override { End(); }

    /// Ends the running animation.
    void End()
    {
        if (!_running)
            return;
        // The source is moved out and _running cleared before the result is set, because the
        // waiting code runs inside TrySetResult and may start the next animation. Play would then
        // call End again and must find nothing running.
        Engine::TaskCompletionSource<bool> running = std::move(*_running);
        _running.reset();
        running.TrySetResult(true);
    }

private:
    Engine::Task<bool> Play()
    {
        // Completes the previous task first; emplace would otherwise replace a source whose task
        // the manager is still waiting for.
        End();
        if (Timed)
            return RunTimed();
        _running.emplace();
        return _running->Task();
    }
    Engine::Task<bool> RunTimed()
    {
        // The coroutine frame holds this pointer, so the component outlives the wait even if its
        // window goes away meanwhile.
        Engine::Ptr<TestAnimation> self = SharedAs<TestAnimation>();
        // The delay has to run on real time: one test sets the time scale to 0 and still expects
        // the animation to end.
        Engine::Task<> wait = Engine::Tasks::Delay(0.25, true);
        co_await wait;
        co_return true;
    }

    // Empty when there is nothing to end, which makes a repeated End or FinishAnimation harmless.
    std::optional<Engine::TaskCompletionSource<bool>> _running;
};

/// A view inside a window that closes it.
class CloseButton : public AWindowBehaviour
{
};

/// A window manager, and windows whose controllers record their lives.
class WindowFixture : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The switches are static and would carry over from one test to the next without this
        // reset.
        RecordingWindow::Mode = PrepareMode::Normal;
        TestAnimation::Timed = false;
        windows = LoadedManager<WindowManager>("Windows");
        windows->WindowEventSignal().AddListener([](WindowEventType type, const Engine::Ptr<WindowDetail>& window) {
            // Indexed by the numeric value of WindowEventType, so the names must stay in the order
            // of its enumerators, starting at 0.
            static const char* names[] = {"Opening", "Open", "Closing", "Closed", "AllClosed"};
            Journal().push_back(std::string("event:") + names[static_cast<int>(type)] + ":" +
                                window->WindowDefinition()->ID());
        });
    }

    /// A window definition whose view carries a recording controller (and an animation when `animated`).
    static Engine::Ptr<WindowDefinition> RecordedWindow(const std::string& name, bool animated = false)
    {
        // Each call makes a new definition, even for a name used before. A test that wants the
        // pooled view again must keep the definition and open that one twice.
        auto window = Engine::MakeObject<WindowDefinition>();
        window->SetUniqueID(name);
        // The flag is captured by value, so the filler does not depend on this function's locals
        // when it builds the view.
        window->SetPrefab(Engine::Prefab::FromFiller(name, [animated](const Engine::Ptr<Engine::GameObject>& root) {
            root->AddComponent<RecordingWindow>();
            if (animated)
                root->AddComponent<TestAnimation>();
            // The button sits on a child object, so a close request from it has to find its way up
            // to the controller on the root.
            auto button = Engine::GameObject::Create("Close", root->transform());
            button->AddComponent<CloseButton>();
        }));
        return window;
    }

    /// The journal from entry `from` on.
    static std::vector<std::string> JournalFrom(size_t from)
    {
        // The index must not exceed the journal's size. JournalFrom(5) drops entries 0 to 4 and
        // returns the rest, or an empty list if there are just five.
        return std::vector<std::string>(Journal().begin() + static_cast<long>(from), Journal().end());
    }

    static Engine::Ptr<TestAnimation> AnimationOf(const Engine::Ptr<WindowDetail>& window)
    {
        // Meant for windows recorded with animated set to true, as callers use the result without
        // a check. It needs the window's view, so fetch it before the window closes.
        return window->Instance()->GetComponent<TestAnimation>();
    }

    Engine::Ptr<WindowManager> windows;
};

// Walks one animated window through its whole life and pins the order between controller hooks,
// callbacks, signals, the awaited task and manager events.
TEST_F(WindowFixture, AWindowOpensAndClosesThroughItsHooksInOrder)
{
    std::vector<std::string> calls;
    Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(
        RecordedWindow("Pause", true), Engine::Any(std::string("ctx")),
        [](const WindowReturnData& data) { Journal().push_back("onClosed:" + data.Result.As<std::string>()); },
        [](const Engine::Ptr<WindowDetail>&) { Journal().push_back("onOpened"); });
    ASSERT_NE(window, nullptr);
    // Adding this listener after the open call is early enough only because the animation is still
    // pending; a window without one has already reported Open by the time the call returns.
    window->OnOpened().AddListener([](Engine::Ptr<WindowDetail>) { Journal().push_back("OnOpened"); });
    window->OnClosing().AddListener([](Engine::Ptr<WindowDetail>, WindowReturnData data) {
        Journal().push_back("OnClosing:" + data.Result.As<std::string>());
    });
    window->OnClosed().AddListener([](WindowReturnData) { Journal().push_back("OnClosed"); });
    // These five entries are written inside OpenWindowOnRoot: the manager announces Opening before
    // the view is shown, and the animation starts last.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"prepare:ctx", "opening", "event:Opening:Pause", "show:ctx", "animateOpen"}));
    EXPECT_EQ(window->CurrentState(), WindowDetail::State::Opening);

    AnimationOf(window)->End();
    // Ending the animation resumes the opening at once, with no frame step. The callback passed to
    // the open call comes first, then the window's signal, then the manager's event.
    EXPECT_EQ(JournalFrom(5), (std::vector<std::string>{"onOpened", "OnOpened", "event:Open:Pause"}));
    EXPECT_EQ(window->CurrentState(), WindowDetail::State::Open);

    Engine::Task<WindowReturnData> closing = window->WaitForClosing();
    closing.OnCompleted([] { Journal().push_back("WaitForClosing"); });
    // The journal holds 5 + 3 = 8 entries here, so mark is 8. The next check covers entries 8 to
    // 11, and JournalFrom(mark + 4) starts at entry 12.
    const size_t mark = Journal().size();
    window->Controller()->CloseWindow(Engine::Any(std::string("done")));
    // Closing is announced with its result before the animation starts; hide and closed wait until
    // it has ended.
    EXPECT_EQ(JournalFrom(mark),
              (std::vector<std::string>{"closing", "OnClosing:done", "event:Closing:Pause", "animateClose"}));
    EXPECT_TRUE(windows->IsWindowOpened(window->WindowDefinition())); // until the animation ends

    AnimationOf(window)->End();
    // The window's own callback, signal and task finish before the manager reports Closed, and
    // AllClosed follows because no other window is open.
    EXPECT_EQ(JournalFrom(mark + 4),
              (std::vector<std::string>{"hide", "closed", "onClosed:done", "OnClosed", "WaitForClosing",
                                        "event:Closed:Pause", "event:AllClosed:Pause"}));
    ASSERT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_EQ(closing.Result().Result.As<std::string>(), "done");
    EXPECT_TRUE(windows->OpenedWindows().empty());
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(WindowFixture, ClosingTheWindowHeldByTheOpenListItselfIsSafe)
{
    // The argument refers into the list that closing erases from.
    windows->OpenWindowOnRoot(RecordedWindow("First"));
    windows->OpenWindowOnRoot(RecordedWindow("Second"));
    // Both calls use index 0: the first removes "First", which moves "Second" down to index 0 for
    // the next call. The windows have no animation, so CloseWindow also finishes at once.
    windows->CloseWindowImmediately(windows->OpenWindows()[0]);
    windows->CloseWindow(windows->OpenWindows()[0]);
    EXPECT_TRUE(windows->OpenWindows().empty());
}

TEST_F(WindowFixture, APooledWindowIsReusedAndShowsOnlyItsNewContext)
{
    auto definition = RecordedWindow("Claim");
    Engine::Ptr<WindowDetail> first = windows->OpenWindowOnRoot(definition, Engine::Any(std::string("first")));
    // Kept apart from the record, so the view can be examined after the window has closed and
    // compared with the one handed out next.
    Engine::Ptr<Engine::GameObject> view = first->Instance();
    auto controller = view->GetComponent<RecordingWindow>();
    windows->CloseWindow(first);
    EXPECT_FALSE(view->activeSelf()); // back in the pool
    // Returning to the pool must clear the context and the detail, or the next user of the view
    // could see data of the previous window.
    EXPECT_EQ(controller->Context(), "");
    EXPECT_EQ(controller->Detail(), nullptr);

    Journal().clear();
    Engine::Ptr<WindowDetail> second = windows->OpenWindowOnRoot(definition, Engine::Any(std::string("second")));
    // The view is shared between the two openings but the WindowDetail is not, so code that still
    // holds the first record cannot act on the second window by mistake.
    EXPECT_EQ(second->Instance(), view);
    EXPECT_NE(second, first);
    // Without an animation, Open follows the show directly and there is no "animateOpen" entry.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"prepare:second", "opening", "event:Opening:Claim", "show:second",
                                                   "event:Open:Claim"}));
    EXPECT_FALSE(first->IsOpen()); // the old record stays closed
}

TEST_F(WindowFixture, AWindowThatFailsOrClosesWhilePreparingDoesNotOpen)
{
    struct Case
    {
        PrepareMode mode;
        // Whether an error is expected in the log: an exception is one, a window that closes
        // itself is not.
        bool logged;
    };
    for (const Case& test : {Case{PrepareMode::Throw, true}, Case{PrepareMode::CloseAtOnce, false}})
    {
        SCOPED_TRACE(static_cast<int>(test.mode));
        Journal().clear();
        // Without this the error logged for the Throw case would still be found in the CloseAtOnce
        // case, which expects none.
        log().Clear();
        RecordingWindow::Mode = test.mode;
        bool closedCallback = false;
        Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(
            RecordedWindow("Notice"), {}, [&closedCallback](const WindowReturnData&) { closedCallback = true; });
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(closedCallback); // whoever waits for it is not left waiting
        EXPECT_TRUE(windows->OpenedWindows().empty());
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "event:Opening:Notice"), 0);
        // std::count compares whole entries, so "show:" matches a show with an empty context,
        // which is what a window opened with {} would write.
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "show:"), 0);
        EXPECT_EQ(log().ContainsFragment("[WindowManager] ERROR caught in window Notice: "), test.logged);
    }

    RecordingWindow::Mode = PrepareMode::Throw;
    windows->SetRethrowExceptions(true);
    // Rethrowing changes who handles the exception but not the clean-up: the failed window must
    // still be missing from the list afterwards.
    EXPECT_THROW(windows->OpenWindowOnRoot(RecordedWindow("Notice")), Engine::ArgumentException);
    EXPECT_TRUE(windows->OpenedWindows().empty());
}

TEST_F(WindowFixture, WindowsStackBottomFirstAndCloseAllFromTheTopDown)
{
    Engine::Ptr<WindowDetail> bottom = windows->OpenWindowOnRoot(RecordedWindow("A"));
    Engine::Ptr<WindowDetail> middle = windows->OpenWindowOnRoot(RecordedWindow("B"));
    // Its animation is not ended, so this window remains in Opening for the rest of the test.
    Engine::Ptr<WindowDetail> top = windows->OpenWindowOnRoot(RecordedWindow("C", true)); // still opening
    ASSERT_EQ(windows->OpenedWindows(), (std::vector<Engine::Ptr<WindowDetail>>{bottom, middle, top}));
    EXPECT_TRUE(windows->IsWindowOpened(middle->WindowDefinition()));
    EXPECT_FALSE(windows->IsWindowOpened(RecordedWindow("B"))); // another definition of the same name

    // The click blocker lies just below the focused window.
    auto blocker = windows->WindowRoot()->Find(WindowManager::CLICK_BLOCKER_NAME);
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->gameObject()->activeSelf());
    // Sibling order is drawing order, so an index one below the top window puts the blocker over A
    // and B but under C.
    EXPECT_EQ(blocker->GetSiblingIndex() + 1, top->Instance()->transform()->GetSiblingIndex());

    Journal().clear();
    // A window in Opening is skipped with a log line, while the others close from the top: B, then
    // A.
    windows->CloseAllWindows();
    EXPECT_EQ(log().Count("[WindowManager] CloseAllWindows - window C is still opening, left open"), 1);
    std::vector<std::string> closings;
    for (const std::string& entry : Journal())
        if (entry.rfind("event:Closing:", 0) == 0)
            closings.push_back(entry);
    EXPECT_EQ(closings, (std::vector<std::string>{"event:Closing:B", "event:Closing:A"}));
    EXPECT_EQ(windows->OpenedWindows(), (std::vector<Engine::Ptr<WindowDetail>>{top}));
    // C is still focused, so the blocker has to stay active directly below it although the windows
    // under it are gone.
    EXPECT_EQ(blocker->GetSiblingIndex() + 1, top->Instance()->transform()->GetSiblingIndex());

    Journal().clear();
    // Unlike CloseAllWindows, this also takes windows that are still opening and plays no close
    // animation.
    windows->CloseAllWindowsImmediately();
    EXPECT_TRUE(windows->OpenedWindows().empty());
    EXPECT_FALSE(top->IsOpen());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "animateClose"), 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "event:Open:C"), 0); // it never reported opening
    // AllClosed has to come after the last window's own Closed event, which makes it the final
    // entry.
    EXPECT_EQ(Journal().back(), "event:AllClosed:C");
    EXPECT_FALSE(blocker->gameObject()->activeSelf());
}

TEST_F(WindowFixture, AnimationsCompleteWhileTheGameIsPaused)
{
    TestAnimation::Timed = true;
    // Stops scaled time, so an animation waiting on it would leave the window in Opening for good.
    Engine::Time::SetTimeScale(0.0f);
    Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(RecordedWindow("Pause", true));
    // The steps together must last longer than the 0.25 second delay.
    Step(30);
    EXPECT_EQ(window->CurrentState(), WindowDetail::State::Open);
    windows->CloseWindow(window);
    // The close animation is timed as well, so the window needs the second run of steps before it
    // is closed.
    EXPECT_EQ(window->CurrentState(), WindowDetail::State::Closing);
    Step(30);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(WindowFixture, ViewsInsideAWindowCloseIt)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the window
        // comes in as the argument.
        void (*close)(const Engine::Ptr<WindowDetail>&);
    };
    const Case cases[] = {
        {"event",
         [](const Engine::Ptr<WindowDetail>& window) {
             auto button = window->Instance()->GetComponentInChildren<CloseButton>();
             // The event is raised on the child and has to reach the controller above it, with the
             // result carried along as its data.
             button->SendGameEvent(BaseWindowController::CLOSE_WINDOW_EVENT, Engine::Any(std::string("result")));
         }},
        {"behaviour",
         [](const Engine::Ptr<WindowDetail>& window) {
             window->Instance()->GetComponentInChildren<CloseButton>()->CloseWindow(true,
                                                                                    Engine::Any(std::string("result")));
         }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(RecordedWindow("Settings", true));
        // Brings the window to Open first, so the close request does not meet an opening still in
        // progress.
        AnimationOf(window)->End();
        Engine::Task<WindowReturnData> closing = window->WaitForClosing();
        test.close(window);
        // One route may finish the closing at once and another may wait for the close animation;
        // the animation is ended only if the task is still pending.
        if (!closing.IsCompleted())
            AnimationOf(window)->End();
        ASSERT_TRUE(closing.IsCompletedSuccessfully());
        EXPECT_EQ(closing.Result().Result.As<std::string>(), "result");
    }
}

TEST_F(WindowFixture, AWindowClosedWhileOpeningNeverReportsOpened)
{
    Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(RecordedWindow("Intro", true));
    // Fetched while the window still has its view, because it is examined after the window has
    // closed.
    Engine::Ptr<TestAnimation> animation = AnimationOf(window);
    // AnimateClose calls Play, whose End completes the open task. The code waiting for that task
    // then runs and must notice that the window is closing instead of reporting Open.
    windows->CloseWindow(window); // ends the open animation, starts the close one
    EXPECT_EQ(window->CurrentState(), WindowDetail::State::Closing);
    windows->CloseWindowImmediately(window); // jumps to the end
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(animation->IsAnimating());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "event:Open:Intro"), 0);
    // The close is asked for twice, animated and then immediate, yet Closed may be reported once
    // only.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "event:Closed:Intro"), 1);
}

TEST_F(WindowFixture, WindowsWhoseViewOrManagerIsDestroyedEndTheirWaits)
{
    Engine::Ptr<WindowDetail> lost = windows->OpenWindowOnRoot(RecordedWindow("Lost"));
    Engine::Ptr<WindowDetail> kept = windows->OpenWindowOnRoot(RecordedWindow("Kept", true));
    Engine::Task<WindowReturnData> lostClosing = lost->WaitForClosing();
    Engine::Destroy(lost->Instance());
    // Lets the destruction take effect before its results are checked.
    Step();
    EXPECT_TRUE(lostClosing.IsCompletedSuccessfully());
    EXPECT_EQ(windows->OpenedWindows(), (std::vector<Engine::Ptr<WindowDetail>>{kept}));
    // The same definition is used on purpose: the destroyed view must not be handed out again.
    Engine::Ptr<WindowDetail> again = windows->OpenWindowOnRoot(lost->WindowDefinition()); // a fresh view
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Engine::IsAlive(again->Instance()));

    Engine::Task<WindowReturnData> keptClosing = kept->WaitForClosing();
    // "Kept" is still in its opening animation here, so its wait must end through the manager's
    // destruction and not through a normal close.
    Engine::Destroy(windows->gameObject());
    Step();
    EXPECT_TRUE(keptClosing.IsCompletedSuccessfully());
    EXPECT_FALSE(again->IsOpen());
}

TEST_F(WindowFixture, AContextOfTheWrongTypeIsLoggedAndTakenAsNone)
{
    // RecordingWindow takes a std::string, so the int cannot be converted. The mismatch is logged,
    // yet the window opens as if no context had been given.
    Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(RecordedWindow("Typed"), Engine::Any(5));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(log().ContainsFragment("PrepareToOpenWindow - context of type int is not a "));
    EXPECT_EQ(window->CurrentState(), WindowDetail::State::Open);
}

TEST_F(WindowFixture, TheConfirmationWindowAnswersYesOrNo)
{
    auto definition = Engine::MakeObject<WindowDefinition>();
    definition->SetUniqueID("Confirm");
    definition->SetPrefab(Engine::Prefab::FromFiller("Confirm", [](const Engine::Ptr<Engine::GameObject>& root) {
        auto controller = root->AddComponent<ConfirmationWindowController>();
        ConfirmationWindowController::Parts parts;
        parts.TitleText = Engine::GameObject::Create("Title", root->transform())->AddComponent<Engine::Text>();
        parts.YesButton = Engine::GameObject::Create("Yes", root->transform())->AddComponent<Engine::Button>();
        parts.NoButton = Engine::GameObject::Create("No", root->transform())->AddComponent<Engine::Button>();
        controller->SetWindowParts(parts);
    }));
    auto setup = Engine::MakeObject<ConfirmationWindowSetup>();
    setup->SetTexts("Delete account?", "This cannot be undone.", "Yes", "No");

    // Both rounds open the same definition, so the second answer must not be affected by the
    // first.
    for (const bool confirm : {true, false})
    {
        Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(definition, Engine::Any(setup));
        auto controller = window->Instance()->GetComponent<ConfirmationWindowController>();
        EXPECT_EQ(controller->WindowParts().TitleText->text(), "Delete account?");
        Engine::Task<WindowReturnData> closing = window->WaitForClosing();
        (confirm ? controller->WindowParts().YesButton : controller->WindowParts().NoButton)->onClick().Dispatch();
        // The prefab has no animation, so the click closes the window and completes the task
        // before Dispatch returns.
        ASSERT_TRUE(closing.IsCompletedSuccessfully());
        EXPECT_EQ(closing.Result().Result.As<bool>(), confirm);
    }
}

/// A view root that records when it is linked and shown.
class PanelView : public AViewBehaviour
{
protected:
    void OnShow() override
    {
        AViewBehaviour::OnShow();
        Journal().push_back("panel:show");
    }
};

TEST_F(WindowFixture, ViewsAddedToTheLayersKeepTheirLayoutAndJoinTheViewTree)
{
    auto first = Engine::GameObject::Create("First");
    auto firstRect = first->AddComponent<Engine::RectTransform>();
    // Values that differ from a fresh rect's, so a lost layout would show after the move to
    // another parent.
    firstRect->SetAnchoredPosition({12.0f, -30.0f});
    firstRect->SetSizeDelta({200.0f, 80.0f});
    auto panel = first->AddComponent<PanelView>();
    auto second = Engine::GameObject::Create("Second");
    auto secondView = second->AddComponent<PanelView>();

    // Without a transform the call must change nothing, not even link the view.
    windows->AddViewToTopUI(nullptr, panel, false); // nothing
    EXPECT_EQ(panel->ParentView(), nullptr);

    windows->AddViewToTopUI(firstRect, panel, false);
    // The true flag puts the object first: it gets sibling index 0 and moves the earlier one from
    // 0 to 1. The child view list has to follow the same order.
    windows->AddViewToTopUI(second->transform(), secondView, true);
    Engine::Ptr<Engine::RectTransform> top = windows->TopUI();
    EXPECT_EQ(firstRect->parent(), top);
    EXPECT_EQ(firstRect->anchoredPosition(), (Engine::Vector2{12.0f, -30.0f}));
    EXPECT_EQ(firstRect->sizeDelta(), (Engine::Vector2{200.0f, 80.0f}));
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(firstRect->GetSiblingIndex(), 1);
    auto layerView = top->GetComponent<Vesk::View::ParentViewBehaviour>();
    EXPECT_EQ(panel->ParentView(), layerView);
    EXPECT_EQ(layerView->ChildViews(), (std::vector<Engine::Ptr<Vesk::View::ABaseViewBehaviour>>{secondView, panel}));
    EXPECT_TRUE(panel->IsVisible());

    // Moving to another layer must also take the view out of the old layer's list, which drops
    // from two children to one.
    windows->AddViewToBottomUI(firstRect, panel, false);
    EXPECT_EQ(firstRect->parent(), windows->BottomUI());
    EXPECT_EQ(panel->ParentView(), windows->BottomUI()->GetComponent<Vesk::View::ParentViewBehaviour>());
    EXPECT_EQ(layerView->ChildViews().size(), 1u);
}

TEST_F(WindowFixture, ScreenPointsMapOntoTheTopCanvasPlane)
{
    // Without a canvas, world units are screen pixels.
    EXPECT_EQ(windows->TransformScreenPositionToTopUI(Engine::Vector3{10.0f, 20.0f, 5.0f}, true),
              (Engine::Vector3{10.0f, 20.0f, 0.0f}));

    auto cameraObject = Engine::GameObject::Create("WindowCamera");
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The camera sits at z = -10 and the canvas plane is 40 away, so that plane lies at -10 + 40 =
    // 30.
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto canvas = windows->TopUI()->gameObject()->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(40.0f);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(windows->MainCamera(), camera);
    EXPECT_EQ(windows->TopCanvas(), canvas);

    // The z of 3 is a distance from the camera: ignored when the flag is true, and giving -10 + 3
    // = -7 when it is false.
    const Engine::Vector3 centre{540.0f, 960.0f, 3.0f};
    const Engine::Vector3 onPlane = windows->TransformScreenPositionToTopUI(centre, true);
    EXPECT_NEAR(onPlane.z, 30.0f, 1e-3f); // the canvas plane, 40 in front of the camera
    // The overload with swapped arguments and the window-space variant must agree exactly with the
    // first result.
    EXPECT_EQ(windows->TransformScreenPositionToTopUI(true, centre), onPlane);
    EXPECT_EQ(windows->TransformScreenPositionToWindowSpace(centre, true), onPlane);
    EXPECT_NEAR(windows->TransformScreenPositionToTopUI(centre, false).z, -7.0f, 1e-3f); // the caller's depth
}

} // namespace WindowTests
