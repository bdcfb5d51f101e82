/*
 * Exercises the error window together with the manager that opens it, from a failing or offline
 * load to the press of the button. SetUp builds a loaded window manager, a window definition whose
 * prefab is filled in code, and a scripted SDK that records its calls in place of the real
 * backend. The tests advance frames or seconds by hand, press the button through TryAgain and then
 * compare the open windows, the load task, the promise and the recorded calls. The last test opens
 * the window directly, without the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/common/GSErrorWindow.h"
#include "backend/common/GameServicesManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/backend/GameServicesSdk.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedGameServicesSdk.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace
{

using Engine::Testing::ScriptedGameServicesSdk;
using Vesk::GameServices::GameServicesManager;
using Vesk::GameServices::GSErrorWindow;
using State = GameServicesManager::State;

constexpr const char* NoInternet = "No Internet Connection! Turn mobile data on or Wi-Fi and check again.";

// The backend services with a real window manager and an error window of a message text and a try-again button.
class GSErrorWindowTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        Engine::GameServices::GameServicesSdk::SetCurrent(sdk);
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        // Loaded here because DisplayError needs a working window manager during the tests' own
        // load.
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        errorWindow->SetUniqueID("GSError");
        errorWindow->SetPrefab(Engine::Prefab::FromFiller("GSError", [](const Engine::Ptr<Engine::GameObject>& root) {
            auto controller = root->AddComponent<GSErrorWindow>();
            controller->m_ErrorMessageText =
                Engine::GameObject::Create("Message", root->transform())->AddComponent<Engine::Text>();
            // A marker text: reading it back later proves that the window wrote no message of its
            // own.
            controller->m_ErrorMessageText->SetText("unchanged");
            controller->m_TryAgainButton =
                Engine::GameObject::Create("TryAgain", root->transform())->AddComponent<Engine::Button>();
        }));
        manager = Engine::GameObject::Create("GameServices")->AddComponent<GameServicesManager>();
        // Without this definition DisplayError would only log and return, and no window would
        // appear.
        manager->m_ErrorWindowDefinition = errorWindow;
    }
    void TearDown() override
    {
        manager.reset();
        windows.reset();
        Engine::GameServices::GameServicesSdk::SetCurrent(nullptr);
        // Reachability is shared by the whole process, so a test that stopped while offline must
        // not leave the next one offline.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameTests::GameFixture::TearDown();
    }

    Engine::Ptr<GSErrorWindow> OpenController() const
    {
        // Null stands for "no window open"; otherwise the window opened last is taken.
        if (windows->OpenWindows().empty())
            return nullptr;
        return windows->OpenWindows().back()->Instance()->GetComponent<GSErrorWindow>();
    }
    std::string ShownMessage() const
    {
        const auto controller = OpenController();
        // The placeholder turns a missing window into a readable mismatch instead of a null
        // access.
        return controller ? controller->m_ErrorMessageText->text() : std::string("<no window>");
    }
    void TryAgain() const
    {
        const auto controller = OpenController();
        // A fatal assertion in a helper leaves only the helper, so the calling test carries on
        // after this failure.
        ASSERT_NE(controller, nullptr);
        controller->m_TryAgainButton->Press();
    }

    std::shared_ptr<ScriptedGameServicesSdk> sdk = std::make_shared<ScriptedGameServicesSdk>();
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::View::WindowDefinition> errorWindow = Engine::MakeObject<Vesk::View::WindowDefinition>();
    Engine::Ptr<GameServicesManager> manager;
};

TEST_F(GSErrorWindowTest, AFailedInitialisationIsShownAndResolvesThePromiseOnlyOnceTheWindowCloses)
{
    // An exception other than a request failure, so the message takes the manager's plain GSError
    // path.
    sdk->outcome = ScriptedGameServicesSdk::Outcome::ThrowOther;
    sdk->message = "backend unreachable";
    std::optional<State> outcome;
    // Attached before the load and not asked for again: a second call to InitializeResultPromise
    // after the failure would resolve the promise early and spoil the check below.
    manager->InitializeResultPromise().Then([&](State state) { outcome = state; });
    Engine::Task<> load = manager->Load([](float) {});
    Step(3);
    EXPECT_EQ(manager->InitializeState(), State::FailedToInitialize);
    EXPECT_EQ(ShownMessage(), "backend unreachable");
    // The state is known already, yet both the promise and the load are held back by the open
    // window.
    EXPECT_FALSE(outcome.has_value());
    EXPECT_FALSE(load.IsCompleted());
    TryAgain();
    Step(2);
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_EQ(outcome, State::FailedToInitialize);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    // The button does not start a second initialisation; it only lets the load finish with the
    // failed state.
    EXPECT_EQ(sdk->calls.size(), 1u);
}

TEST_F(GSErrorWindowTest, OfflineTheWindowComesBackNoSoonerThanThreeSecondsAfterItOpened)
{
    // The times add up as follows: the window opens at about 0 s, is closed at 1 s, is still
    // absent at 2.5 s, and is back at 3.5 s because the second check came at about 3 s.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Engine::Task<> load = manager->Load([](float) {});
    Step();
    EXPECT_EQ(ShownMessage(), NoInternet);
    StepSeconds(1.0);
    TryAgain();
    StepSeconds(1.5);
    EXPECT_TRUE(windows->OpenWindows().empty()) << "a check less than 3 s after the window opened";
    StepSeconds(1.0);
    EXPECT_EQ(ShownMessage(), NoInternet);
    // Initialisation comes after the connectivity loop, so nothing reaches the SDK while offline.
    EXPECT_TRUE(sdk->calls.empty());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TryAgain();
    // The second window opened at about 3 s and holds the loop until about 6 s; this step reaches
    // about 6.6 s.
    StepSeconds(3.1);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(manager->InitializeState(), State::Initialized);
}

TEST_F(GSErrorWindowTest, AnyOtherContextIsLoggedAndChangesNothing)
{
    // An empty context, a number and a text; DisplayError itself passes a shared
    // GSErrorWindowContext.
    const Engine::Any contexts[] = {Engine::Any(), Engine::Any(7), Engine::Any(std::string("error"))};
    for (const Engine::Any& context : contexts)
    {
        // Cleared in every round so that the count of 1 belongs to this context alone.
        log().Clear();
        const Engine::Ptr<Vesk::View::WindowDetail> window = windows->OpenWindowOnRoot(errorWindow, context);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(log().Count(Engine::LogLevel::Error, "No error context!"), 1);
        EXPECT_EQ(ShownMessage(), "unchanged");
        TryAgain();
        Step(2);
        EXPECT_TRUE(window->IsOpen()) << "the button closes only a window with an error";
        // The button left the window open, so it is closed by hand before the next context opens
        // its own.
        windows->CloseWindowImmediately(window);
    }
}

} // namespace
