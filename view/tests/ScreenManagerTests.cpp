/*
 * Follows screen changes through the exact order of journal entries. Scene controllers, the
 * transition and listeners on the manager's two signals write to one journal, so a single list
 * shows how their calls interleave. Tests that need a screen up beforehand clear the journal after
 * that first change. The whole list is then compared, so an extra or missing call fails the test
 * just as a wrong order does.
 */
#include "ViewTestSupport.h"

#include "core/services/AServiceManager.h"
#include "platform/tasks/Tasks.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/IScreenTransitionManager.h"

namespace ScreenTests
{

using namespace ViewTests;
using Vesk::View::BaseScreenController;
using Vesk::View::IScreenDefinition;
using Vesk::View::IScreenTransitionManager;
using Vesk::View::ScreenChangingData;

/// Records the hooks of its screen, named after its object.
class RecordingScreen : public BaseScreenController
{
protected:
    void PrepareScreen(const std::vector<Engine::Any>& parameters) override
    {
        // As in the other hooks, the base version runs first and the entry is written after it.
        // The parameter count is part of the entry, as in "LevelScene:prepare:2".
        BaseScreenController::PrepareScreen(parameters);
        Journal().push_back(Name() + ":prepare:" + std::to_string(parameters.size()));
    }
    void OnScreenClosing() override
    {
        BaseScreenController::OnScreenClosing();
        Journal().push_back(Name() + ":closing");
    }
    void OnShow() override
    {
        BaseScreenController::OnShow();
        Journal().push_back(Name() + ":show");
    }
    void OnHide() override
    {
        BaseScreenController::OnHide();
        Journal().push_back(Name() + ":hide");
    }
};

/// A transition that covers and uncovers over one frame each.
class FrameTransition : public Vesk::Core::AServiceManager<IScreenTransitionManager>, public IScreenTransitionManager
{
public:
    Engine::Task<> TransitionIn(ScreenChangingData data) override { return Record("in:" + data.NewScreenID); }
    Engine::Task<> TransitionOut(ScreenChangingData data) override { return Record("out:" + data.NewScreenID); }

private:
    Engine::Task<> Record(std::string entry)
    {
        // Written before the frame is awaited, so the entry marks the start of the covering or
        // uncovering, not its end.
        Journal().push_back(std::move(entry));
        Engine::Task<> frame = Engine::Tasks::NextFrame();
        co_await frame;
    }
};

/// Scenes "MenuScene" and "LevelScene" with a recording screen controller each, and both managers.
class ScreenFixture : public ViewFixture
{
protected:
    void SetUp() override
    {
        // Creates the game first, so that it exists before any manager is loaded.
        ViewFixture::SetUp();
        // The builder runs later, when the scene loads. It may keep the bare pointer because the
        // names are string literals. The scene name also becomes the object name, and so the
        // prefix of the controller's journal entries.
        for (const char* name : {"MenuScene", "LevelScene"})
            Engine::SceneManager::AddToBuildList(
                name, [name](Engine::Scene&) { Engine::GameObject::Create(name)->AddComponent<RecordingScreen>(); });
        screens = LoadedManager<ScreenManager>("Screens");
        windows = LoadedManager<WindowManager>("Windows");
        // These listeners stay for the whole test, so the setup change of a test is journalled as
        // well.
        screens->OnScreenStartChangingSignal().AddListener(
            [](ScreenChangingData data) { Journal().push_back("start:" + data.NewScreenID); });
        screens->OnScreenChangedSignal().AddListener(
            [](Engine::Ptr<IScreenDefinition> screen) { Journal().push_back("changed:" + screen->ID()); });
        // The IDs differ from the scene names, so signal entries ("menu") can be told apart from
        // controller entries ("MenuScene").
        menu = Screen("menu", "MenuScene");
        level = Screen("level", "LevelScene");
    }

    Engine::Ptr<ScreenManager> screens;
    Engine::Ptr<WindowManager> windows;
    Engine::Ptr<ScreenDefinition> menu;
    Engine::Ptr<ScreenDefinition> level;
};

TEST_F(ScreenFixture, AChangePreparesTheNewScreenClosesTheOldAndKeepsRootWindowsOpen)
{
    Engine::Task<bool> toMenu = screens->ChangeScreenAsync(menu);
    StepUntil(toMenu);
    ASSERT_TRUE(toMenu.IsCompletedSuccessfully() && toMenu.Result());
    // Opened on the root and not by a screen, so it must outlive the change that unloads the menu
    // scene.
    auto window = windows->OpenWindowOnRoot(Window("AfterLevel"));

    Journal().clear();
    // Two parameters of different types; the count of 2 shows up in the prepare entry and in
    // Parameters() below.
    Engine::Task<bool> toLevel = screens->ChangeScreenAsync(level, {Engine::Any(3), Engine::Any(std::string("x"))});
    StepUntil(toLevel);
    ASSERT_TRUE(toLevel.IsCompletedSuccessfully() && toLevel.Result());
    // The new screen is prepared while the old one still shows, the old one is closed and hidden
    // before the new one shows, and the changed signal comes last. No transition exists here, so
    // there are no "in" or "out" entries.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start:level", "LevelScene:prepare:2", "MenuScene:closing",
                                                   "MenuScene:hide", "LevelScene:show", "changed:level"}));
    ASSERT_NE(screens->ActiveScreen(), nullptr);
    EXPECT_EQ(screens->ActiveScreen()->ScreenDefinition(), level);
    EXPECT_EQ(screens->ActiveScreen()->Parameters().size(), 2u);
    EXPECT_EQ(screens->ActiveScreen()->ScreenController()->Name(), "LevelScene");
    EXPECT_EQ(screens->CurrentScreenID(), "level");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("MenuScene").IsValid());
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(windows->OpenedWindows().size(), 1u);
}

TEST_F(ScreenFixture, ChangeScreenStartsTheTransitionAndAnswersAtOnce)
{
    // Load is not called on it; adding the component is enough for the screen manager to use the
    // transition.
    Engine::GameObject::Create("Transition")->AddComponent<FrameTransition>();
    // True means only that the change was accepted. It is still running, which is why the next
    // call is refused.
    EXPECT_TRUE(screens->ChangeScreen(menu));
    EXPECT_FALSE(screens->ChangeScreen(level));
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[ScreenManager] Trying to change screen to [level] while the "
                                                     "screen is already being changed to [menu]"),
              1);
    // ChangeScreen hands back no task, so the flag is polled. The limit of ten frames makes a
    // change that never ends fail the checks below instead of hanging the test.
    for (int frame = 0; frame < 10 && screens->IsChangingScreen(); ++frame)
        Step();
    // Preparing and showing both happen between covering and uncovering, and the changed signal
    // follows the uncovering.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start:menu", "in:menu", "MenuScene:prepare:0", "MenuScene:show",
                                                   "out:menu", "changed:menu"}));
    EXPECT_EQ(screens->CurrentScreenID(), "menu");
}

TEST_F(ScreenFixture, TheTeardownClosesTheActiveScreen)
{
    Engine::Task<bool> toMenu = screens->ChangeScreenAsync(menu);
    StepUntil(toMenu);
    Journal().clear();
    Engine::Task<> teardown = screens->DestroyManager();
    StepUntil(teardown);
    ASSERT_TRUE(teardown.IsCompletedSuccessfully());
    // No screen follows, so neither the start nor the changed signal appears, only the two closing
    // hooks in their usual order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"MenuScene:closing", "MenuScene:hide"}));
    EXPECT_EQ(screens->ActiveScreen(), nullptr);
}

} // namespace ScreenTests
