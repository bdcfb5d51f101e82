/*
 * Opens news in windows run by an actual WindowManager and follows them until they close. SetUp
 * builds a detail window from code, StartNews loads the entries and gives the manager that window,
 * and a test then opens an item through the queue task or the manager, presses its button or
 * closes it. Each item shown leaves one interaction whose middle number tells whether its action
 * ran, so Interactions() is read after the windows are closed. Tasks and windows advance within
 * the calls themselves; no test here steps time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/news/NewsComponents.h"
#include "liveops/news/NewsDetailPopupWindowController.h"
#include "liveops/news/NewsInstanceView.h"
#include "liveops/news/TryOpenNewsPopupTask.h"
#include "liveops/news/tests/NewsTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace NewsPopupTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Engine::LogLevel;
using Vesk::Core::GlobalManager::AGame;
using Vesk::View::WindowDetail;
using Vesk::View::WindowManager;

/// Opens its item in a window of its own.
class CustomWindowComponent final : public ANewsComponent, public ICustomWindowNewsComponent
{
public:
    explicit CustomWindowComponent(Engine::Ptr<Vesk::View::WindowDefinition> window) : _window(std::move(window)) {}
    // Sets the output even when there is no window, and the false result then sends the item to
    // the ordinary detail window.
    bool TryGetCustomWindowDefinition(Engine::Ptr<Vesk::View::WindowDefinition>& windowDefinition) override
    {
        windowDefinition = _window;
        return windowDefinition != nullptr;
    }

private:
    Engine::Ptr<Vesk::View::WindowDefinition> _window;
};

/// A window manager, the analytics double and a detail window with a card title, a command button and its text.
class NewsPopupTest : public NewsCommandFixture
{
protected:
    void SetUp() override
    {
        NewsCommandFixture::SetUp();
        analytics = Engine::MakeObject<RecordingAnalytics>();
        AGame::RegisterService<Vesk::Analytics::IAnalytics>(analytics);
        windows = Engine::GameObject::Create("Windows")->AddComponent<WindowManager>();
        // SetUp does not wait for the load, so it has to be finished when the call returns.
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        window = Engine::MakeObject<Vesk::View::WindowDefinition>();
        window->SetUniqueID("NewsDetail");
        // The filler runs when a window is built, not here. It reads withView through the captured
        // fixture, which lets a test switch the view off after SetUp.
        window->SetPrefab(Engine::Prefab::FromFiller("NewsDetail", [this](const Engine::Ptr<Engine::GameObject>& top) {
            // Creates a named child of the window. Tests find the parts again by these names, so a
            // renamed part has to be changed in both places.
            const auto part = [&](const char* name) { return Engine::GameObject::Create(name, top->transform()); };
            auto controller = top->AddComponent<NewsDetailPopupWindowController>();
            if (withView)
            {
                auto view = part("Card")->AddComponent<NewsInstanceView>();
                view->SetTitle(part("Title")->AddComponent<Engine::Text>());
                controller->SetNewsView(view);
            }
            // The button sits on the object that is given as its parent, so switching that object
            // off hides the button with it.
            auto buttonParent = part("Command");
            controller->SetControlButtonParent(buttonParent);
            controller->SetControlButton(buttonParent->AddComponent<Engine::Button>());
            controller->SetControlButtonText(part("CommandText")->AddComponent<Engine::Text>());
        }));
    }
    // Gives the manager its detail window after the start. A test that calls StartManager directly
    // has none, and then no window opens.
    void StartNews(std::vector<NewsEntry> entries)
    {
        StartManager(std::move(entries));
        manager->SetWindowDefinition(window);
    }
    static NewsEntry Popup(const std::string& id)
    {
        NewsEntry entry = Entry(id);
        entry.SetIsPopup(true);
        return entry;
    }
    // The window opened last, or null when none is open.
    Engine::Ptr<WindowDetail> OpenWindow() const
    {
        return windows->OpenWindows().empty() ? nullptr : windows->OpenWindows().back();
    }
    // ID of the item the open window is linked to, or an empty text without a window, so a
    // comparison fails cleanly instead of reading through null.
    std::string OpenItem() const
    {
        const auto open = OpenWindow();
        if (open == nullptr)
            return "";
        return open->Instance()->GetComponent<NewsDetailPopupWindowController>()->LinkedNewsInstance()->ID();
    }
    // Closes without waiting for a closing phase. A task that waits for this window continues
    // inside the call, so the next pop-up is already open when it returns.
    void CloseOpenWindow() const
    {
        const Engine::Ptr<WindowDetail> open = OpenWindow();
        windows->CloseWindowImmediately(open, {});
    }
    // Takes out the analytics double before the base fixture is torn down, the reverse of the
    // order in SetUp.
    void TearDown() override
    {
        AGame::UnregisterService<Vesk::Analytics::IAnalytics>(analytics);
        NewsCommandFixture::TearDown();
    }
    /// Each news_interaction as "id/action_invoked/location".
    std::vector<std::string> Interactions() const
    {
        std::vector<std::string> logged;
        for (const auto& event : analytics->Events)
        {
            EXPECT_EQ(event.Name, NewsManager::ANALYTICS_NEWS_INTERACTION);
            // The reads below use the indexes 0 to 2, so an event of another size is reported as a
            // failure and skipped.
            if (event.Parameters.size() != 3)
            {
                ADD_FAILURE() << "three parameters";
                continue;
            }
            logged.push_back(std::get<std::string>(event.Parameters[0]->Value) + "/" +
                             std::to_string(std::get<int64_t>(event.Parameters[1]->Value)) + "/" +
                             std::get<std::string>(event.Parameters[2]->Value));
        }
        return logged;
    }

    bool withView = true;
    Engine::Ptr<RecordingAnalytics> analytics;
    Engine::Ptr<WindowManager> windows;
    Engine::Ptr<Vesk::View::WindowDefinition> window;
};

TEST_F(NewsPopupTest, UnopenedPopupsOpenInListOrderEachAfterThePreviousClosed)
{
    for (const bool onlyFirst : {false, true})
    {
        SCOPED_TRACE(onlyFirst ? "only the first" : "all");
        StartNews({Entry("plain"), Popup("first"), Popup("second")});
        // Each pass has to begin with nothing read and nothing logged. The first pass opens both
        // pop-ups, and its records would otherwise count in the second.
        manager->ClearHistory();
        analytics->Events.clear();
        auto task = Engine::MakeObject<TryOpenNewsPopupTask>();
        task->SetPopupOnlyFirst(onlyFirst);

        // The task runs up to its first wait inside this call, so the first window is already open
        // on the next line.
        Engine::Task<> run = task->Execute({});
        EXPECT_EQ(OpenItem(), "first");
        EXPECT_EQ(windows->OpenWindows().size(), 1u);
        CloseOpenWindow();
        if (!onlyFirst)
        {
            EXPECT_EQ(OpenItem(), "second");
            // The task is still waiting for the second window, although no further pop-up follows.
            EXPECT_FALSE(run.IsCompleted());
            CloseOpenWindow();
        }
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(windows->OpenWindows().empty());
        std::vector<std::string> expected{"first/0/taskQueuePopup"};
        if (!onlyFirst)
            expected.push_back("second/0/taskQueuePopup");
        EXPECT_EQ(Interactions(), expected);
        // "plain" is not a pop-up and stays new in both passes. With only the first opened,
        // "second" is new as well, which makes 2.
        EXPECT_EQ(manager->GetNumberOfNewNews(), onlyFirst ? 2 : 1);
        DropManager();
    }
}

TEST_F(NewsPopupTest, AnItemOpenedBeforeOrAlwaysDueAgainPopsUpAtMostOncePerRun)
{
    NewsEntry alwaysDue = Popup("always_due");
    // With a default time span as its cycle the item is due again as soon as it was opened, so
    // recording the opening does not make it read.
    alwaysDue.SetComponents({Engine::MakeObject<NewsReminderComponent>(Vesk::DataStructures::UTimeSpan())});
    StartNews({Popup("seen"), alwaysDue});
    manager->RecordNewsInstanceOpened("seen");
    auto task = Engine::MakeObject<TryOpenNewsPopupTask>();

    Engine::Task<> run = task->Execute({});
    // "seen" stands first in the list but was recorded as opened, so it is passed over.
    EXPECT_EQ(OpenItem(), "always_due");
    CloseOpenWindow();
    // The manager would still offer the same item, so its answer alone cannot end the run. The
    // task has to remember what it already showed, or it would open this item without end.
    EXPECT_FALSE(manager->TryToGetUnopenedPopupNewsInstance() == nullptr) << "it still counts as unopened";
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "never stays read"));
}

TEST_F(NewsPopupTest, WithoutAWindowOrAManagerTheTaskEnds)
{
    auto task = Engine::MakeObject<TryOpenNewsPopupTask>();
    EXPECT_TRUE(task->Execute({}).IsCompletedSuccessfully()) << "no news manager";
    // Started without StartNews, so the manager has an item to show but no window to show it in.
    StartManager({Popup("first")});
    EXPECT_TRUE(task->Execute({}).IsCompletedSuccessfully()) << "no window definition";
    // No window opened, so the item was not recorded and is still new for a later run.
    EXPECT_EQ(manager->GetNumberOfNewNews(), 1);
}

TEST_F(NewsPopupTest, TheWindowRecordsTheOpeningShowsTheItemAndOffersItsCommand)
{
    StartExpressions();
    StartNews({CommandEntry("command", "ok"), Entry("plain")});
    const auto command = manager->OpenNewsDetailWindow(manager->NewsInstances()[0], "newsWindow", false);
    ASSERT_NE(command, nullptr);
    // Already true while the window is open: the record is made on opening, not on closing.
    EXPECT_TRUE(manager->NewsInstances()[0]->HasBeenOpened());
    const auto part = [&](const char* name) { return command->Instance()->transform()->Find(name)->gameObject(); };
    EXPECT_EQ(part("Title")->GetComponent<Engine::Text>()->text(), "title command");
    EXPECT_EQ(part("CommandText")->GetComponent<Engine::Text>()->text(), "Go command");
    EXPECT_TRUE(part("Command")->activeSelf());
    // The command runs but does not ask for a close, so the window has to be closed by hand below.
    part("Command")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(command->CurrentState(), WindowDetail::State::Open) << "the command does not close";
    CloseOpenWindow();

    const auto plain = manager->OpenNewsDetailWindow(manager->NewsInstances()[1], "newsWindow", false);
    ASSERT_NE(plain, nullptr);
    // An item without a command switches the button's object off instead of showing a button with
    // no effect.
    EXPECT_FALSE(plain->Instance()->transform()->Find("Command")->gameObject()->activeSelf());
    CloseOpenWindow();
    EXPECT_EQ(Interactions(), (std::vector<std::string>{"command/1/newsWindow", "plain/0/newsWindow"}));
}

TEST_F(NewsPopupTest, AClosingCommandRequestsTheCloseBeforeItRunsAndReportsTheAction)
{
    StartExpressions();
    StartNews({CommandEntry("closing", "ok_close"), CommandEntry("failing", "fail")});
    std::vector<WindowDetail::State> statesWhenRun;
    // Called while the command runs, so it captures the window's state at that moment and not the
    // one after the press.
    handler->OnInvoke = [&] {
        // A window that has already left the list is noted as Closed, so the check below accepts a
        // closing as well as a closed window.
        statesWhenRun.push_back(OpenWindow() != nullptr ? OpenWindow()->CurrentState() : WindowDetail::State::Closed);
    };
    const auto closing = manager->OpenNewsDetailWindow(manager->NewsInstances()[0], "newsWindow", false);
    ASSERT_NE(closing, nullptr);
    closing->Instance()->transform()->Find("Command")->GetComponent<Engine::Button>()->Press();
    ASSERT_EQ(statesWhenRun.size(), 1u);
    // Any state but Open proves that the close was requested before the command ran.
    EXPECT_NE(statesWhenRun[0], WindowDetail::State::Open);
    EXPECT_TRUE(windows->OpenWindows().empty());

    const auto failing = manager->OpenNewsDetailWindow(manager->NewsInstances()[1], "newsWindow", false);
    ASSERT_NE(failing, nullptr);
    failing->Instance()->transform()->Find("Command")->GetComponent<Engine::Button>()->Press();
    // The failing command left its window open, so it is closed here. Its interaction carries 0,
    // since pressing the button does not count as an action unless the command succeeds.
    CloseOpenWindow();
    EXPECT_EQ(Interactions(), (std::vector<std::string>{"closing/1/newsWindow", "failing/0/newsWindow"}));
}

TEST_F(NewsPopupTest, ACustomWindowComponentPicksTheWindowTheItemOpensIn)
{
    auto custom = Engine::MakeObject<Vesk::View::WindowDefinition>();
    custom->SetUniqueID("NewsCustom");
    // Both definitions share one prefab, so the windows look the same and only Definition() tells
    // which was picked.
    custom->SetPrefab(window->Prefab());
    NewsEntry own = Entry("own");
    own.SetComponents({Engine::MakeObject<CustomWindowComponent>(custom)});
    NewsEntry none = Entry("none");
    // The component is present but has no window to offer, a different case from an item without
    // such a component.
    none.SetComponents({Engine::MakeObject<CustomWindowComponent>(nullptr)});
    StartNews({own, none});
    const auto ownWindow = manager->OpenNewsDetailWindow(manager->NewsInstances()[0], "newsWindow", false);
    ASSERT_NE(ownWindow, nullptr);
    EXPECT_EQ(ownWindow->Definition(), custom);
    CloseOpenWindow();
    const auto detail = manager->OpenNewsDetailWindow(manager->NewsInstances()[1], "newsWindow", false);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Definition(), window) << "a component without a window keeps the detail window";
    CloseOpenWindow();
}

TEST_F(NewsPopupTest, TheCloseEventFromInsideClosesTheWindow)
{
    StartNews({Entry("plain")});
    const auto open = manager->OpenNewsDetailWindow(manager->NewsInstances()[0], "newsWindow", false);
    ASSERT_NE(open, nullptr);
    // The event is sent by the view on the "Card" child, while the controller sits on the top
    // object. It has to reach the controller from below, without either part calling the other.
    open->Instance()->transform()->Find("Card")->GetComponent<NewsInstanceView>()->SendGameEvent(
        NewsDetailPopupWindowController::CLOSE_NEWS_DETAIL_EVENT);
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_FALSE(WasLogged(LogLevel::Error, "News view is missing!"));
}

TEST_F(NewsPopupTest, AMissingViewIsLoggedAndTheItemStillRecorded)
{
    withView = false;
    StartNews({Entry("plain")});
    ASSERT_NE(manager->OpenNewsDetailWindow(manager->NewsInstances()[0], "newsWindow", false), nullptr);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "News view is missing!"));
    // The count falls from 1 to 0, so recording the item does not depend on a view being there to
    // show it.
    EXPECT_EQ(manager->GetNumberOfNewNews(), 0);
}

TEST_F(NewsPopupTest, AWindowWithoutAnItemClosesAtOnceAndRecordsNothing)
{
    StartNews({Entry("plain")});
    // Goes past the manager and opens the window directly with an empty context, which the manager
    // itself does not do, as it answers a null item with null.
    const auto opened = windows->OpenWindowOnRoot(window, Engine::Any(NewsDetailWindowContext{}));
    // The window closes while it is still being opened, so the caller gets null and not a window
    // that is already gone.
    EXPECT_EQ(opened, nullptr);
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_EQ(manager->GetNumberOfNewNews(), 1);
    EXPECT_TRUE(analytics->Events.empty());
}

} // namespace NewsPopupTests
