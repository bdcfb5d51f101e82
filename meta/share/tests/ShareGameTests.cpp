/*
 * Exercises the share flow from button press to saved reward, with a scripted share plug-in and a
 * recording claimer in place of the real ones. The claimer and the event handlers write to one
 * journal, so a single comparison checks both what happened and in which order. Results appear
 * there as the numbers of ShareGameResult, for example "result 5" for Canceled. Some tests drive
 * the window through its buttons, others call the manager directly, and one covers the button
 * activator that reacts to the share events.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "meta/share/ShareGameButtonActivator.h"
#include "meta/share/ShareGameConfig.h"
#include "meta/share/ShareGameManager.h"
#include "meta/share/ShareGameWindowController.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedNativeSharePlugin.h"
#include "platform/ui/Button.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "ui/statecontrols/toggles/ToggleItems.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::ShareGameTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Rewards::Interface::IRewardInstance;
using Vesk::StateControls::Toggle::ToggleItems;
using BoolVariable = ShareGameConfig::BoolVariable;

// Records each claim as "claim <reward>"; refuses while `Refuses`.
class RecordingClaimer final : public Engine::Object, public Vesk::Rewards::Interface::IGlobalRewardClaimer
{
public:
    // The journal belongs to the fixture and is held by reference, so it has to outlive the
    // claimer.
    explicit RecordingClaimer(std::vector<std::string>& journal) : _journal(journal) {}
    bool CanBeFullyClaimed(const Engine::Ptr<IRewardInstance>&) override { return !Refuses; }
    bool TryClaim(const Engine::Ptr<IRewardInstance>& reward,
                  const Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData>&, bool requireClaimAll) override
    {
        // Written before the answer, so a refused claim leaves an entry too. The suffix " whole"
        // shows that the manager asked for all of the reward or nothing.
        _journal.push_back("claim " + Vesk::Rewards::Testing::DescribeReward(reward) +
                           (requireClaimAll ? " whole" : ""));
        return !Refuses;
    }
    bool TryClaimSilently(const Engine::Ptr<IRewardInstance>&, Engine::Ptr<Vesk::Rewards::ClaimResultContext>&,
                          bool) override
    {
        return false;
    }
    void PerformVisualClaim(const Engine::Ptr<Vesk::Rewards::ClaimResultContext>&,
                            const Vesk::Rewards::VisualSourcePosition&) override
    {
    }
    void OpenClaimWindow(const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>&) override {}
    bool Refuses = false;

private:
    std::vector<std::string>& _journal;
};

// A save folder with the window service, a recording claimer and share plug-in, the share service over saved flags,
// its window built with a share and a close button, and every share event journalled in order.
class ShareGameTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // Installed before Start, so that no share in a test can reach another plug-in.
        Engine::NativeSharePlugin::SetCurrent(plugin);
        Start();
    }
    void TearDown() override
    {
        // The current plug-in is a global setting; clearing it keeps this fixture's plug-in from
        // staying in use for later tests.
        Engine::NativeSharePlugin::SetCurrent(nullptr);
        DataContainerFixture::TearDown();
    }

    // Builds everything that belongs to one run of the game. Restart calls it again, so it must
    // create new objects and register the event handlers anew, while the saved flags come back
    // through the same "progress" names. No conditions are set, and a missing condition holds, so
    // the reward starts out available unless the saved flag says otherwise.
    void Start()
    {
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        claimer = Engine::MakeObject<RecordingClaimer>(journal);
        AGame::RegisterService<Vesk::Rewards::Interface::IGlobalRewardClaimer>(claimer);
        const auto progress = MakeDefinition("progress");
        config = Engine::MakeObject<ShareGameConfig>();
        config->m_ShareMessage = Vesk::DataStructures::PlatformSpecificData<std::string>("Play Cogfront!");
        config->m_ShareReward = Engine::MakeObject<Vesk::Rewards::Testing::NamedRewardDefinition>("gems");
        config->m_HasShownPopupVariable = MakeVariable<BoolVariable>(progress, "shareShown");
        config->m_HasReceivedRewardVariable = MakeVariable<BoolVariable>(progress, "shareRewarded");
        // Auto-save on both flags is what lets Restart find the values without an explicit save in
        // the tests.
        config->m_HasShownPopupVariable->SetAutoSave(true);
        config->m_HasReceivedRewardVariable->SetAutoSave(true);
        window = Engine::MakeObject<Vesk::View::WindowDefinition>();
        window->SetUniqueID("ShareGame");
        // The widget pointers are filled in by this builder, so tests may use the buttons only
        // after the window was built.
        window->SetPrefab(Engine::Prefab::FromBuilder("ShareGame", [this] {
            auto windowRoot = Engine::GameObject::Create("ShareGame");
            // Kept inactive until the controller has its widgets: Awake adds click listeners only
            // to buttons that are already set, so waking earlier would leave the buttons dead.
            windowRoot->SetActive(false);
            shareButton = Engine::GameObject::Create("Share", windowRoot->transform())->AddComponent<Engine::Button>();
            closeButton = Engine::GameObject::Create("Close", windowRoot->transform())->AddComponent<Engine::Button>();
            rewardAvailable =
                Engine::GameObject::Create("Reward", windowRoot->transform())->AddComponent<ToggleItems>();
            auto controller = windowRoot->AddComponent<ShareGameWindowController>();
            controller->SetShareButton(shareButton);
            controller->SetCloseButton(closeButton);
            controller->SetToggleRewardAvailable(rewardAvailable);
            windowRoot->SetActive(true);
            return windowRoot;
        }));
        auto object = Engine::GameObject::Create("Share");
        // The manager likewise gets its config and window definition before its object becomes
        // active.
        object->SetActive(false);
        manager = object->AddComponent<ShareGameManager>();
        manager->SetConfig(config);
        manager->SetWindowDefinition(window);
        object->SetActive(true);
        const auto events = AGame::GlobalEventAggregator();
        using Vesk::Core::Events::EventHandler;
        // The handlers append short texts to the journal, with the suffix " with reward" standing
        // for a true flag in the event.
        events->Register(EventHandler<EventShareGameWindowOpened>([this](EventShareGameWindowOpened& opened) {
            journal.push_back(std::string("opened") + (opened.IsRewardAvailable ? " with reward" : ""));
        }));
        events->Register(EventHandler<EventShareGameClicked>([this](EventShareGameClicked& clicked) {
            journal.push_back(std::string("clicked") + (clicked.WithReward ? " with reward" : ""));
        }));
        events->Register(EventHandler<EventShareGameResult>([this](EventShareGameResult& result) {
            journal.push_back("result " + std::to_string(static_cast<int>(result.Result)));
        }));
        events->Register(EventHandler<EventShareGameRewardClaimed>(
            [this](EventShareGameRewardClaimed&) { journal.push_back("reward claimed"); }));
    }
    // Simulates quitting and starting the game again. The pointers to the old manager and window
    // service are released before NextRun, and the journal is emptied so that it covers the new
    // run alone. The plug-in is not replaced, so its list of shared messages carries over.
    void Restart()
    {
        Step();
        manager = nullptr;
        windows = nullptr;
        NextRun();
        journal.clear();
        Start();
    }
    void OpenWindow()
    {
        manager->ShowShareGameWindow();
        // The steps let the opening finish, since the shown flag and the "opened" entry come from
        // the window manager's callback.
        Step(30);
    }
    bool WindowOpen() const { return !windows->OpenWindows().empty(); }

    std::shared_ptr<Engine::ScriptedNativeSharePlugin> plugin = std::make_shared<Engine::ScriptedNativeSharePlugin>();
    std::vector<std::string> journal;
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<RecordingClaimer> claimer;
    Engine::Ptr<ShareGameConfig> config;
    Engine::Ptr<Vesk::View::WindowDefinition> window;
    Engine::Ptr<ShareGameManager> manager;
    Engine::Ptr<Engine::Button> shareButton;
    Engine::Ptr<Engine::Button> closeButton;
    Engine::Ptr<ToggleItems> rewardAvailable;
};

// Follows one Unknown answer all the way: it maps to 0, which is below 3, so the window closes by
// itself, and closing grants the reward because Unknown counts as earned.
TEST_F(ShareGameTest, AnUnknownAnswerClosesTheWindowAndGrantsTheRewardOnceForGood)
{
    plugin->Answer = Engine::ShareResult::Unknown;
    OpenWindow();
    EXPECT_TRUE(rewardAvailable->State());
    shareButton->Press();
    Step(30);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(plugin->Shared, std::vector<std::string>{"Play Cogfront!"});
    EXPECT_EQ(journal, (std::vector<std::string>{"opened with reward", "clicked with reward", "result 0",
                                                 "claim gems whole", "reward claimed"}));
    EXPECT_FALSE(manager->IsRewardAvailable());

    Restart();
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_TRUE(manager->HasShownPopUp());
    // The after-evolution check ignores the shown flag and no condition is set, so this false
    // comes from the saved "received" flag alone.
    EXPECT_FALSE(manager->TryShowShareGameWindowAfterEvolution());
}

// Runs three openings on the same fixture, and their order matters: the case that earns the reward
// comes last, because the others expect it to be still available.
TEST_F(ShareGameTest, ACancelledShareKeepsTheWindowOpenAndClosingItGrantsNothingAndReportsNoIgnore)
{
    struct Case
    {
        bool share;
        Engine::ShareResult answer;
        // The entries expected after the opening, as the journal is cleared once the window is
        // open.
        std::vector<std::string> journal;
        bool openAfterShare;
    };
    // Canceled (5) leaves the window open, and closing it adds no entry. Closing without a share
    // gives Ignored (6); a Canceled left over from the first case would suppress that entry.
    // SharedWithReward (1) closes the window and claims.
    const Case cases[] = {
        {true, Engine::ShareResult::NotShared, {"clicked with reward", "result 5"}, true},
        {false, Engine::ShareResult::NotShared, {"result 6"}, true},
        {true,
         Engine::ShareResult::Shared,
         {"clicked with reward", "result 1", "claim gems whole", "reward claimed"},
         false},
    };
    for (const Case& c : cases)
    {
        plugin->Answer = c.answer;
        OpenWindow();
        journal.clear();
        if (c.share)
            shareButton->Press();
        Step(30);
        EXPECT_EQ(WindowOpen(), c.openAfterShare);
        // Only a window that the share left open is closed by hand; the successful share must have
        // closed it already.
        if (WindowOpen())
            closeButton->Press();
        Step(30);
        EXPECT_FALSE(WindowOpen());
        EXPECT_EQ(journal, c.journal);
    }
}

// Calls the manager without a window, so no claim shows up in the journal: granting is the window
// controller's step on closing.
TEST_F(ShareGameTest, EachShareIsReportedBeforeItsCallbackAndAnAnswerOutsideThePluginsIsOnlyLogged)
{
    const auto share = [&] {
        manager->Share(nullptr, [&](ShareGameResult result) {
            journal.push_back("callback " + std::to_string(static_cast<int>(result)));
        });
    };
    config->m_CanGrantRewardCondition = nullptr;
    // The plug-in now keeps its answer until Report is called, which makes the time between click
    // and result observable.
    plugin->HoldAnswers = true;
    share();
    EXPECT_EQ(journal, std::vector<std::string>{"clicked with reward"}) << "nothing more until the sheet answers";
    plugin->Report(Engine::ShareResult::Shared);
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked with reward", "result 1", "callback 1"}));

    journal.clear();
    // Sets the saved flag directly, without a claim, so the next clicks are journalled without "
    // with reward".
    manager->SetHasReceivedReward(true);
    share();
    // 7 is no value of the plug-in's enum, so TryMapShareResult returns false: no result event and
    // no callback, just the log line with the number.
    plugin->Report(static_cast<Engine::ShareResult>(7));
    EXPECT_EQ(journal, std::vector<std::string>{"clicked"});
    EXPECT_TRUE(log().Contains("Unknown share result: 7"));

    journal.clear();
    share();
    plugin->Report(Engine::ShareResult::Shared);
    // The same Shared answer as at the start now maps to 2, because the reward was unavailable at
    // the click.
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked", "result 2", "callback 2"}));
}

// The refused attempt and the accepted one each leave a "claim" entry, but only the second is
// followed by "reward claimed". The third call stops at IsRewardAvailable before it reaches the
// claimer, hence two claims for three calls.
TEST_F(ShareGameTest, ARefusedClaimLeavesTheRewardAvailable)
{
    claimer->Refuses = true;
    EXPECT_FALSE(manager->TryGrantReward());
    EXPECT_TRUE(manager->IsRewardAvailable());
    claimer->Refuses = false;
    EXPECT_TRUE(manager->TryGrantReward());
    EXPECT_FALSE(manager->TryGrantReward()) << "once";
    EXPECT_EQ(journal, (std::vector<std::string>{"claim gems whole", "claim gems whole", "reward claimed"}));
}

TEST_F(ShareGameTest, WithBothHideFlagsTheButtonShowsOnlyAfterTheFirstWindowUntilTheRewardIsReceived)
{
    auto object = Engine::GameObject::Create("ShareButton");
    // Inactive while the flags and toggles are set, so the activator's first refresh already works
    // with them.
    object->SetActive(false);
    auto buttonActive = object->AddComponent<ToggleItems>();
    auto markerActive = Engine::GameObject::Create("Marker", object->transform())->AddComponent<ToggleItems>();
    auto activator = object->AddComponent<ShareGameButtonActivator>();
    activator->SetHideUntilPopupShown(true);
    activator->SetHideWhenRewardUnavailable(true);
    activator->SetToggleShareGameButtonActive(buttonActive);
    activator->SetToggleRewardActive(markerActive);
    object->SetActive(true);
    // The reward is available, but the window was never shown, so the button is hidden. The marker
    // is on all the same, so it does not wait for the first window.
    EXPECT_FALSE(buttonActive->State());
    EXPECT_TRUE(markerActive->State());

    OpenWindow();
    EXPECT_TRUE(buttonActive->State()) << "refreshed by the window-opened event";
    closeButton->Press();
    Step(30);
    // Granted directly, since closing the window without a share only reports Ignored. The claimed
    // event follows the saved flag, so the activator's refresh finds the reward gone.
    EXPECT_TRUE(manager->TryGrantReward());
    EXPECT_FALSE(buttonActive->State());
    EXPECT_FALSE(markerActive->State());

    // With the activator hidden, the reward is made available again and the window reopened. An
    // activator still listening would show the button on the opened event, so the expected false
    // proves that it is not.
    object->SetActive(false);
    manager->SetHasReceivedReward(false);
    OpenWindow();
    EXPECT_FALSE(buttonActive->State()) << "not listening while hidden";
    // No share event occurs here, so the change to true can come only from a refresh on
    // activation.
    object->SetActive(true);
    EXPECT_TRUE(buttonActive->State()) << "refreshed when shown";
}

} // namespace
} // namespace Cogfront::ShareGameTests
