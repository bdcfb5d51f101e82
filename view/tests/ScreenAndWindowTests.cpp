/*
 * Checks scene changes through the screen manager and the opening and closing of windows through
 * the window manager. An accepted screen change needs frames to run, so the tests step until its
 * task completes, while a refused one is complete on return with the result false and a log entry.
 * Windows open and close within the call itself. Managers are loaded before use, because loading
 * is what registers them.
 */
#include "ViewTestSupport.h"

#include "platform/assets/Addressables.h"
#include "view/screens/AddressableScreenDefinition.h"

namespace ViewTests
{

using Vesk::View::AddressableScreenDefinition;
using Vesk::View::IScreenDefinition;
using Vesk::View::WindowDetail;

TEST_F(ViewFixture, AScreenChangeLoadsTheSceneAndUnloadsThePreviousScreen)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    // Nothing but the load above has registered the manager, and the service lookup must give the
    // same object.
    EXPECT_EQ(AGame::Service<ScreenManager>(), screens);
    EXPECT_FALSE(screens->CurrentScreenID().has_value());

    Engine::Task<bool> toMenu = screens->ChangeScreenAsync(Screen("menu", "Menu"), {Engine::Any(7)});
    // The flag is already set when the call returns, before any frame is stepped.
    EXPECT_TRUE(screens->IsChangingScreen());
    StepUntil(toMenu);
    ASSERT_TRUE(toMenu.IsCompletedSuccessfully());
    EXPECT_TRUE(toMenu.Result());
    EXPECT_EQ(screens->CurrentScreenID(), "menu");
    EXPECT_EQ(screens->ActiveScreenScene().name(), "Menu");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Menu");
    ASSERT_EQ(screens->ActiveScreenParameters().size(), 1u);

    // The path has a folder in front, while the build list knows the scene as "Shop"; the change
    // must succeed all the same.
    Engine::Task<bool> toShop = screens->ChangeScreenAsync(Screen("shop", "Scenes/Shop"));
    StepUntil(toShop);
    ASSERT_TRUE(toShop.IsCompletedSuccessfully() && toShop.Result());
    EXPECT_EQ(screens->CurrentScreenID(), "shop");
    // The previous scene is gone by the time the task completes, so no further step is needed
    // before this check.
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Menu").IsValid());
    EXPECT_FALSE(screens->IsChangingScreen());
}

// Fits the interface but is none of the definition kinds the manager can load, so it ends in the
// unknown-type error. The class name is part of the expected message, so renaming the class means
// changing that text too.
class OtherScreen : public IScreenDefinition
{
public:
    const std::string& ID() const override { return _id; }

private:
    std::string _id = "other";
};

TEST_F(ViewFixture, AChangeIsRefusedWhileAnotherRunsAndForDefinitionsWithoutScene)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    auto noScene = Screen("empty", "");
    auto noAsset = Engine::MakeObject<AddressableScreenDefinition>();
    noAsset->SetUniqueID("remote");

    struct Case
    {
        Engine::Ptr<IScreenDefinition> screen;
        Engine::LogLevel level;
        std::string message;
    };
    // Each entry differs in what is missing, and each has a message of its own, so the exact count
    // of one below holds although the log is shared by all cases.
    const Case cases[] = {
        {noScene, Engine::LogLevel::Error, "ScreenManager.ChangeScreen: screenDefinition.ScenePath is null or empty!"},
        {noAsset, Engine::LogLevel::Error, "ScreenManager.ChangeScreen: screenDefinition.SceneAsset is null or empty!"},
        {std::make_shared<OtherScreen>(), Engine::LogLevel::Error, "Unknown screen definition type: OtherScreen"},
        {nullptr, Engine::LogLevel::Error, "ScreenManager.ChangeScreen: screenDefinition is null!"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.message);
        Engine::Task<bool> refused = screens->ChangeScreenAsync(test.screen);
        ASSERT_TRUE(refused.IsCompletedSuccessfully());
        EXPECT_FALSE(refused.Result());
        EXPECT_EQ(log().Count(test.level, test.message), 1);
        // A refusal must leave the flag clear, or the next case would be refused as a second
        // change instead of for its own reason.
        EXPECT_FALSE(screens->IsChangingScreen());
    }

    // No frame is stepped between these two calls, so the first change is still running when the
    // second arrives. The second is refused with a warning that names both screens.
    Engine::Task<bool> running = screens->ChangeScreenAsync(Screen("menu", "Menu"));
    Engine::Task<bool> second = screens->ChangeScreenAsync(Screen("shop", "Shop"));
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[ScreenManager] Trying to change screen to [shop] while the "
                                                     "screen is already being changed to [menu]"),
              1);
    StepUntil(running);
    // The refused call must not disturb the running change, which still ends on "menu".
    EXPECT_TRUE(running.Result());
    EXPECT_EQ(screens->CurrentScreenID(), "menu");
}

TEST_F(ViewFixture, AnAddressableScreenLoadsItsSceneThroughTheAssetStore)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    auto remote = Engine::MakeObject<AddressableScreenDefinition>();
    remote->SetUniqueID("remote");
    // The key given to the asset reference is the name of a scene that the fixture put in the
    // build list.
    remote->SetSceneAsset(Engine::AssetReference("Shop"));
    Engine::Task<bool> change = screens->ChangeScreenAsync(remote);
    StepUntil(change);
    ASSERT_TRUE(change.IsCompletedSuccessfully() && change.Result());
    EXPECT_EQ(screens->ActiveScreenScene().name(), "Shop");
}

TEST_F(ViewFixture, TheRebootStepWaitsForTheRegisteredManagersTeardown)
{
    EXPECT_TRUE(ScreenManager::OnReboot().IsCompletedSuccessfully()); // no manager: at once

    auto screens = LoadedManager<ScreenManager>("Screens");
    // A screen is brought up first so that the teardown has a scene to unload and cannot be
    // complete at once.
    Engine::Task<bool> change = screens->ChangeScreenAsync(Screen("menu", "Menu"));
    StepUntil(change);
    Engine::Task<> reboot = ScreenManager::OnReboot();
    EXPECT_FALSE(reboot.IsCompleted());
    StepUntil(reboot);
    ASSERT_TRUE(reboot.IsCompletedSuccessfully());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Menu").IsValid());
    // The pointer held by the test still reaches the manager, so its cleared state can be read
    // after the teardown.
    EXPECT_FALSE(screens->CurrentScreenID().has_value());
}

TEST_F(ViewFixture, AWindowOpensOnTheRootAndTellsItsCallbacks)
{
    auto windows = LoadedManager<WindowManager>("Windows");
    // A null definition gives a null window and one error, not an exception.
    EXPECT_EQ(windows->OpenWindowOnRoot(nullptr), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[WindowManager] OpenWindow - parameter windowDefinition is null!"),
              1);

    std::vector<std::string> calls;
    // The closing callback is passed before the opening one, the reverse of the order in which
    // they run. Both write to a local list by reference, and the window is closed before that list
    // goes out of scope.
    Engine::Ptr<WindowDetail> window = windows->OpenWindowOnRoot(
        Window("Popup"), Engine::Any(std::string("context")),
        [&calls](const Vesk::View::WindowReturnData& data) {
            calls.push_back("closed:" + data.Result.As<std::string>());
        },
        [&calls](const Engine::Ptr<WindowDetail>& opened) {
            calls.push_back("opened:" + opened->Definition()->UniqueID());
        });
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->Instance()->transform()->parent(), windows->WindowRoot());
    EXPECT_EQ(window->Context().As<std::string>(), "context");
    EXPECT_EQ(windows->OpenWindows().size(), 1u);

    // Taken while the window is open, this task completes inside CloseWindow without a frame step.
    // The value "done" reaches both the task and the closing callback.
    Engine::Task<Vesk::View::WindowReturnData> closing = window->WaitForClosing();
    windows->CloseWindow(window, {Engine::Any(std::string("done"))});
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(windows->OpenWindows().empty());
    ASSERT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_EQ(closing.Result().Result.As<std::string>(), "done");
    EXPECT_EQ(calls, (std::vector<std::string>{"opened:Popup", "closed:done"}));
}

} // namespace ViewTests
