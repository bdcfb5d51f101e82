/*
 * Runs MainMenuPreparer against loaded screen and window managers and a task queue, with two small
 * scenes as the screens. The fixture gives the queue one journal task lasting 50 frames, so a test
 * can see whether the queue ran it and can catch the queue in mid-run. Each test first shows a
 * screen with a popup, calls TryPrepareState, and then checks what holds the link back, stepping
 * frames or running the queue by hand where needed.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/deeplinking/MainMenuPreparer.h"
#include "platform/tasks/FrameWaits.h"
#include "progression/taskqueue/TaskQueueDefinition.h"
#include "view/screens/BaseScreenController.h"
#include "view/tests/ViewTestSupport.h"

namespace Cogfront::Entities::DeepLinking
{
namespace
{

using Vesk::TaskQueue::TaskQueueDefinition;
using ViewTests::AGame;

/// Enters its name in the journal, then waits `frames` frames (cancelled with the queue's run).
class JournalTask final : public Vesk::TaskQueue::AQueueableTask
{
public:
    JournalTask(std::vector<std::string>& journal, std::string name, int frames)
        : AQueueableTask(0), _journal(journal), _name(std::move(name)), _frames(frames)
    {
    }
    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override
    {
        _journal.push_back(_name);
        Engine::Task<> wait = Engine::Tasks::DelayFrame(_frames, cancellationToken);
        co_await wait;
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
    int _frames;
};

class MainMenuPreparerTest : public ViewTests::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // Each scene creates one controller of its own name, matching the scene names given to
        // Screen() below.
        for (const char* name : {"Menu", "Shop"})
            Engine::SceneManager::AddToBuildList(name, [name](Engine::Scene&) {
                Engine::GameObject::Create(name)->AddComponent<Vesk::View::BaseScreenController>();
            });
        screens = LoadedManager<ViewTests::ScreenManager>("Screens");
        windows = LoadedManager<ViewTests::WindowManager>("Windows");
        queue->SetTasks({Engine::MakeObject<JournalTask>(journal, "queued task", 50)});
        preparer->SetMainMenuScreen(menu);
        preparer->SetMainTaskQueue(queue);
        // Marks the game as loaded, so the preparer skips its wait for loading and each test
        // begins at the choice of path.
        AGame::SetIsLoaded(true);
    }
    // Leaves the given screen active with exactly one window open, the state that each test starts
    // from.
    void ShowScreen(const Engine::Ptr<ViewTests::ScreenDefinition>& screen)
    {
        Engine::Task<bool> change = screens->ChangeScreenAsync(screen);
        StepUntil(change, 30);
        ASSERT_TRUE(change.IsCompletedSuccessfully());
        windows->OpenWindowOnRoot(Window("Popup"));
        Step(2);
        ASSERT_EQ(windows->OpenedWindows().size(), 1U);
    }
    // A closing window can still be listed as opened, so the state is checked rather than the
    // list's size; an empty list also counts as closing.
    bool WindowsClosing() const
    {
        for (const auto& window : windows->OpenedWindows())
            if (window->CurrentState() == Vesk::View::WindowDetail::State::Open)
                return false;
        return true;
    }

    Engine::Ptr<ViewTests::ScreenDefinition> menu = Screen("menu", "Menu");
    Engine::Ptr<ViewTests::ScreenDefinition> shop = Screen("shop", "Shop");
    Engine::Ptr<TaskQueueDefinition> queue = Engine::MakeObject<TaskQueueDefinition>();
    Engine::Ptr<MainMenuPreparer> preparer = Engine::MakeObject<MainMenuPreparer>();
    Engine::Ptr<ViewTests::ScreenManager> screens;
    Engine::Ptr<ViewTests::WindowManager> windows;
    std::vector<std::string> journal;
};

TEST_F(MainMenuPreparerTest, OnTheIdleMainMenuTheWindowsCloseAndTheLinkGoesOnAtOnce)
{
    ShowScreen(menu);
    Engine::Task<bool> prepared = preparer->TryPrepareState();
    // Completed without a single Step: with the services present, the game loaded and the queue
    // idle, no wait suspends.
    ASSERT_TRUE(prepared.IsCompletedSuccessfully());
    EXPECT_TRUE(prepared.Result());
    EXPECT_TRUE(WindowsClosing());
    // The idle path queues no interrupt task.
    EXPECT_TRUE(queue->RuntimeTasks().empty());
    EXPECT_FALSE(queue->IsExecuting());
}

TEST_F(MainMenuPreparerTest, OnTheBusyMainMenuTheQueueIsStoppedBeforeTheWindowsClose)
{
    ShowScreen(menu);
    Engine::Task<> run = queue->Execute();
    ASSERT_TRUE(queue->IsExecuting());
    Engine::Task<bool> prepared = preparer->TryPrepareState();
    EXPECT_FALSE(WindowsClosing()) << "the windows stay until the queue has stopped";
    StepUntil(prepared);
    ASSERT_TRUE(prepared.IsCompletedSuccessfully());
    EXPECT_TRUE(prepared.Result());
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(queue->IsExecuting());
    EXPECT_TRUE(WindowsClosing());
    EXPECT_TRUE(queue->RuntimeTasks().empty());
}

TEST_F(MainMenuPreparerTest, FromAnotherScreenTheLinkWaitsForTheMenuQueueToReachItsInterruptTask)
{
    ShowScreen(shop);
    Engine::Task<bool> prepared = preparer->TryPrepareState();
    // The task is queued and the windows start closing before the first suspension, so both can be
    // checked without stepping.
    ASSERT_EQ(queue->RuntimeTasks().size(), 1U);
    EXPECT_EQ(queue->RuntimeTasks().front()->Priority(), INT_MIN);
    EXPECT_TRUE(WindowsClosing());
    // Forty frames outlast the preparer's 10-frame delay, so only the unreleased interrupt task
    // can still hold the link.
    Step(40);
    EXPECT_EQ(screens->ActiveScreenDefinition(), menu);
    EXPECT_FALSE(prepared.IsCompleted()) << "the link waits until the menu's queue runs";

    Engine::Task<> run = queue->Execute();
    ASSERT_TRUE(prepared.IsCompletedSuccessfully());
    EXPECT_TRUE(prepared.Result());
    Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(journal.empty()) << "the interrupted run starts no other task";
    EXPECT_TRUE(queue->RuntimeTasks().empty());

    // The interrupt task was used up by the first run, so this one reaches the fixture's task,
    // whose 50-frame wait is then cancelled.
    Engine::Task<> next = queue->Execute();
    EXPECT_EQ(journal, std::vector<std::string>{"queued task"});
    queue->CancelExecution();
}

} // namespace
} // namespace Cogfront::Entities::DeepLinking
