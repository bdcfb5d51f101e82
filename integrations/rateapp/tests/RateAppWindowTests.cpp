/*
 * Drives the rate window by pressing its buttons and checks the ratings, events, cooldown, reward
 * claims and saved state that follow. `BuildStarWindow` installs a builder that refills `parts`
 * whenever the window is built, so presses reach the latest window. A window test sets the
 * builder, makes a manager, opens the window and steps frames until the close result has arrived.
 * The reward tests keep this path but swap in a reward controller, a manager with a reward to
 * give, and a claimer that records what it is asked for.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "integrations/rateapp/RateAppSimpleController.h"
#include "integrations/rateapp/RateAppStarsController.h"
#include "integrations/rateapp/RateAppWithRewardManager.h"
#include "integrations/rateapp/RateStarController.h"
#include "integrations/rateapp/WindowRateAppWithReward.h"
#include "integrations/rateapp/tests/RateAppTestSupport.h"
#include "platform/ui/Button.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/generators/ARewardGenerator.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "ui/statecontrols/toggles/ToggleItems.h"

namespace Vesk::RateApp::Testing
{
namespace
{

using Rewards::Interface::IRewardInstance;
using StateControls::Toggle::ToggleItems;

// Yields the same reward each time and ignores its context, so a claim can be checked as plain
// text.
class NamedRewardGenerator final : public Rewards::Generators::ARewardGenerator
{
public:
    bool TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&) override
    {
        reward = Rewards::Testing::Named("gems");
        return true;
    }
};

/// Records each claim; refuses while `Refuses`.
class RecordingClaimer final : public Engine::Object, public Rewards::Interface::IGlobalRewardClaimer
{
public:
    bool CanBeFullyClaimed(const Engine::Ptr<IRewardInstance>&) override { return !Refuses; }
    bool TryClaim(const Engine::Ptr<IRewardInstance>& reward, const Engine::Ptr<Rewards::Interface::IClaimMetaData>&,
                  bool requireClaimAll) override
    {
        // Recorded before the refusal is applied, so `Claims` counts attempts, not successes. A
        // claim that must be taken in full reads "gems whole", otherwise just "gems".
        Claims.push_back(Rewards::Testing::DescribeReward(reward) + (requireClaimAll ? " whole" : ""));
        return !Refuses;
    }
    bool TryClaimSilently(const Engine::Ptr<IRewardInstance>&, Engine::Ptr<Rewards::ClaimResultContext>&, bool) override
    {
        return false;
    }
    void PerformVisualClaim(const Engine::Ptr<Rewards::ClaimResultContext>&,
                            const Rewards::VisualSourcePosition&) override
    {
    }
    void OpenClaimWindow(const Engine::Ptr<Rewards::Interface::IClaimWindowContext>&) override {}
    bool Refuses = false;
    std::vector<std::string> Claims;
};

/// The parts of the star window a test presses and reads.
struct StarWindowParts
{
    Engine::Ptr<Engine::Button> Confirm;
    Engine::Ptr<Engine::Button> Decline;
    Engine::Ptr<ToggleItems> ConfirmState;
    std::vector<Engine::Ptr<RateStarController>> Stars;
    Engine::Ptr<RateAppStarsController> Controller;
    // One entry for each completion the controller signals; nullopt stands for one without a
    // rating.
    std::vector<std::optional<int>> Completed;

    std::vector<bool> StarStates() const
    {
        std::vector<bool> states;
        for (const auto& star : Stars)
            states.push_back(star->State());
        return states;
    }
};

class RateAppWindowTest : public RateAppFixture
{
protected:
    using AddController = std::function<Engine::Ptr<RateAppStarsController>(Engine::GameObject&)>;
    // Only stores the builder; the parts are made when the window is built. `addController` picks
    // the controller type, so the plain and the reward window share the same buttons and stars. It
    // is captured by value because the builder outlives this call.
    void BuildStarWindow(AddController addController)
    {
        BuildWindow = [this, addController](const Engine::Ptr<Engine::GameObject>& windowRoot) {
            StarWindowParts made;
            // Parenting places each part under the window root, so switching the root off and on
            // below reaches the parts as well.
            const auto part = [&windowRoot](const std::string& name) {
                auto child = Engine::GameObject::Create(name);
                child->transform()->SetParent(windowRoot->transform(), false);
                return child;
            };
            made.Confirm = part("Confirm")->AddComponent<Engine::Button>();
            made.Decline = part("Decline")->AddComponent<Engine::Button>();
            made.ConfirmState = part("ConfirmState")->AddComponent<ToggleItems>();
            // Star indexes run from 0 to 4 and ratings from 1 to 5, so `Stars[2]` stands for a
            // rating of 3.
            for (int i = 0; i < 5; ++i)
            {
                auto object = part("Star" + std::to_string(i));
                auto star = object->AddComponent<RateStarController>();
                star->SetButton(object->AddComponent<Engine::Button>());
                star->SetEnabledStateToggle(object->AddComponent<ToggleItems>());
                made.Stars.push_back(star);
            }
            // The root is inactive while the controller is added and given its parts, so it finds
            // every button and star in place once the root is activated again.
            windowRoot->SetActive(false);
            auto controller = addController(*windowRoot);
            controller->SetConfirmButton(made.Confirm);
            controller->SetDeclineButtons({made.Decline});
            controller->SetConfirmButtonState(made.ConfirmState);
            controller->SetStars(made.Stars);
            // The listener writes to the fixture's `parts`, not to `made`, which is a local that
            // ends with this builder call.
            controller->RatingCompleted.AddListener(Engine::Signal<std::optional<int>>::Callback(
                [this](std::optional<int> rating) { parts.Completed.push_back(rating); }));
            made.Controller = controller;
            windowRoot->SetActive(true);
            // Carries the ratings recorded so far into the new parts before they replace the old
            // ones. Without this, opening a second window in a test would lose the completions of
            // the first.
            made.Completed = std::move(parts.Completed);
            parts = std::move(made);
        };
    }
    /// Opens the rate window and lets it finish opening; its close result lands in `closedWith`.
    void OpenRateWindow()
    {
        windows->OpenWindowOnRoot(window, {}, [this](const View::WindowReturnData& data) {
            RateAppWindowResult result;
            // Becomes nullopt when the window closes without a rate result. It is also nullopt
            // before the first close, so tests check `has_value` before reading the rating.
            closedWith = data.Result.TryGet(result) ? std::optional<RateAppWindowResult>(result) : std::nullopt;
        });
        Step(30);
    }
    // Usable after the window has closed, because `parts` still holds the buttons. It expects a
    // window to have been built, as it reads the confirm and decline buttons unchecked.
    bool AnyListenerLeft() const
    {
        bool left = !parts.Confirm->onClick().Listener.Empty() || !parts.Decline->onClick().Listener.Empty();
        for (const auto& star : parts.Stars)
            left = left || !star->Button()->onClick().Listener.Empty();
        return left;
    }

    StarWindowParts parts;
    std::optional<RateAppWindowResult> closedWith;
};

// Picks the third star and then the fourth before confirming, so it shows that the last pick wins:
// the result is 4, not 3. The same rating must arrive as the event, the controller's signal and
// the window's close result.
TEST_F(RateAppWindowTest, AStarPicksTheRatingThatConfirmSendsAndHidingLetsGoOfEveryButton)
{
    BuildStarWindow([](Engine::GameObject& object) { return object.AddComponent<WindowRateAppStarsController>(); });
    MakeManager();
    OpenRateWindow();
    EXPECT_EQ(parts.StarStates(), std::vector<bool>(5, false));
    EXPECT_FALSE(parts.ConfirmState->State());
    // No star yet: confirm cannot be pressed, so no rating of 0 is taken.
    EXPECT_FALSE(parts.Confirm->interactable());
    // Pressing while not interactable must reach no listener, so there is neither a result nor a
    // rated flag.
    parts.Confirm->Press();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(manager->UserRatedApp());

    parts.Stars[2]->Button()->Press();
    // A star lights itself and those before it: index 2 gives three lit stars and a rating of 3.
    EXPECT_EQ(parts.StarStates(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(parts.ConfirmState->State());
    EXPECT_EQ(parts.Controller->CurrentRating(), 3);
    parts.Stars[3]->Button()->Press();
    parts.Confirm->Press();
    EXPECT_EQ(results, std::vector<std::optional<int>>{4});
    EXPECT_EQ(parts.Completed, std::vector<std::optional<int>>{4});
    // The event and the signal come with the press, but the close result needs frames to arrive.
    Step(30);
    ASSERT_TRUE(closedWith.has_value());
    EXPECT_EQ(closedWith->Rating, 4);
    EXPECT_FALSE(AnyListenerLeft());
}

TEST_F(RateAppWindowTest, DecliningTakesNoResultStartsNoCooldownAndASecondPressDoesNothing)
{
    BuildStarWindow([](Engine::GameObject& object) { return object.AddComponent<WindowRateAppStarsController>(); });
    auto rate = MakeManager();
    ASSERT_TRUE(rate->IsReadyToShow());
    // Completes a flow without a window to start a cooldown, giving the later decline something it
    // could wrongly restart.
    rate->CompleteRateFlow(std::nullopt, nullptr);
    // Drops the result of that direct completion, so the check below sees only what declining
    // adds.
    results.clear();
    OpenRateWindow();
    AdvanceMinutes(10);
    parts.Decline->Press();
    // The second press must add nothing: `Completed` holds a single nullopt.
    parts.Decline->Press();
    EXPECT_EQ(parts.Completed, std::vector<std::optional<int>>{std::nullopt});
    EXPECT_TRUE(results.empty());
    // The cooldown began at 30 minutes and 10 have passed, so 20 remain. Had declining started it
    // again, about 30 would be left. The tolerance takes up the frames stepped in between.
    EXPECT_NEAR(CooldownMinutesLeft(), 20.0, 0.1);
    Step(30);
    ASSERT_TRUE(closedWith.has_value());
    EXPECT_FALSE(closedWith->HasRated());
    EXPECT_FALSE(AnyListenerLeft());
}

TEST_F(RateAppWindowTest, TheSimpleWindowCompletesWithoutARatingOrPostpones)
{
    Engine::Ptr<RateAppSimpleController> simple;
    Engine::Ptr<Engine::Button> confirm;
    Engine::Ptr<Engine::Button> decline;
    // The builder captures the test's locals by reference, so the window may be built only while
    // this test body runs.
    BuildWindow = [&](const Engine::Ptr<Engine::GameObject>& windowRoot) {
        confirm = Engine::GameObject::Create("Confirm")->AddComponent<Engine::Button>();
        decline = Engine::GameObject::Create("Decline")->AddComponent<Engine::Button>();
        windowRoot->SetActive(false);
        simple = windowRoot->AddComponent<RateAppSimpleController>();
        simple->SetConfirmButton(confirm);
        simple->SetDeclineButtons({decline});
        windowRoot->SetActive(true);
    };
    auto rate = MakeManager();
    OpenRateWindow();
    std::vector<std::string> signals;
    // Attached after opening, so the list holds only what the presses below cause.
    simple->RatingCompleted.AddListener(Engine::Signal<>::Callback([&signals] { signals.push_back("completed"); }));
    simple->RatingPostponed.AddListener(Engine::Signal<>::Callback([&signals] { signals.push_back("postponed"); }));
    confirm->Press();
    // Confirming doesn't block a later decline, yet a repeated decline is ignored, which leaves
    // one "completed" and one "postponed".
    decline->Press();
    decline->Press();
    EXPECT_EQ(signals, (std::vector<std::string>{"completed", "postponed"}));
    // The simple window has no stars, so its completion sends a result without a rating and leaves
    // the rated flag unset.
    EXPECT_EQ(results, std::vector<std::optional<int>>{std::nullopt});
    EXPECT_FALSE(rate->UserRatedApp());
}

class RateAppRewardTest : public RateAppWindowTest
{
protected:
    // The base set-up comes first because it starts the services. The claimer is registered before
    // a test makes its manager.
    void SetUp() override
    {
        RateAppWindowTest::SetUp();
        claimer = Engine::MakeObject<RecordingClaimer>();
        AGame::RegisterService<Rewards::Interface::IGlobalRewardClaimer>(claimer);
        BuildStarWindow(
            [](Engine::GameObject& object) { return object.AddComponent<Cogfront::WindowRateAppWithReward>(); });
    }
    Engine::Ptr<Cogfront::RateAppWithRewardManager> MakeRewardManager()
    {
        return std::dynamic_pointer_cast<Cogfront::RateAppWithRewardManager>(
            MakeManager<Cogfront::RateAppWithRewardManager>(
                Engine::MakeObject<RateAppConfig>(), true, "", [this](Cogfront::RateAppWithRewardManager& made) {
                    made.SetRewardForFirstRating(Engine::MakeObject<NamedRewardGenerator>());
                    // Set in the configure step because the manager wakes right after it. The
                    // variable lives under a saved id, which lets the claimed state outlast a
                    // `Restart`.
                    made.SetClaimedRateRewardVariable(SavedVariable<PersistentBoolVariable>("rateRewardClaimed"));
                }));
    }

    Engine::Ptr<RecordingClaimer> claimer;
};

// The reward depends on completing the first prompt, not on giving a rating. Declining claims it
// in full at once, and a later five-star prompt adds no second claim.
TEST_F(RateAppRewardTest, TheFirstCompletedPromptGrantsTheRewardOnceEvenWhenDeclined)
{
    auto rate = MakeRewardManager();
    OpenRateWindow();
    // The showing is counted and announced on opening, before any button is pressed.
    EXPECT_EQ(rate->NumTimesRateAppShown(), 1);
    EXPECT_EQ(shownEvents, 1);
    parts.Decline->Press();
    EXPECT_EQ(claimer->Claims, std::vector<std::string>{"gems whole"});
    EXPECT_FALSE(rate->IsEligibleForRateReward());
    // Lets the first window finish closing before the next one opens.
    Step(30);

    OpenRateWindow();
    parts.Stars[4]->Button()->Press();
    parts.Confirm->Press();
    EXPECT_EQ(claimer->Claims.size(), 1u);
    EXPECT_EQ(rate->NumTimesRateAppShown(), 2);
    Step(30);
}

// A refused claim must not use up the reward: the manager logs an error, stays eligible and tries
// again at the next completed prompt.
TEST_F(RateAppRewardTest, ARefusedClaimKeepsTheRewardForTheNextPrompt)
{
    auto rate = MakeRewardManager();
    claimer->Refuses = true;
    // Created before the window opens, so it catches the error logged during the decline.
    Engine::LogCapture capture;
    OpenRateWindow();
    parts.Decline->Press();
    EXPECT_TRUE(rate->IsEligibleForRateReward());
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{
                  "[RateAppWithRewardManager] The rate reward could not be claimed; it stays available"});
    Step(30);
    claimer->Refuses = false;
    OpenRateWindow();
    parts.Decline->Press();
    // One refused attempt and one accepted attempt make two entries.
    EXPECT_EQ(claimer->Claims.size(), 2u);
    EXPECT_FALSE(rate->IsEligibleForRateReward());
    Step(30);
}

TEST_F(RateAppRewardTest, TheCountsFlagsAndRewardSurviveARestartAndResetClearsThem)
{
    auto rate = MakeRewardManager();
    // Runs the flow without a window. These calls leave one showing, a rating, the sent flag, a
    // cooldown and a claimed reward for the restart to carry over.
    rate->PrepareRateFlow();
    rate->CompleteRateFlow(5, nullptr);
    ASSERT_TRUE(rate->TryClaimRateReward(nullptr));
    Restart();
    // The new run gets its own claimer, registered before the manager is made, as in `SetUp`.
    claimer = Engine::MakeObject<RecordingClaimer>();
    AGame::RegisterService<Rewards::Interface::IGlobalRewardClaimer>(claimer);

    // Until this line `rate` still points at the manager that `Restart` destroyed.
    rate = MakeRewardManager();
    EXPECT_EQ(rate->NumTimesRateAppShown(), 1);
    EXPECT_TRUE(rate->UserRatedApp());
    EXPECT_TRUE(rate->UserSentToRateOnStore());
    EXPECT_FALSE(rate->IsEligibleForRateReward());
    // The first run's timer service is gone, so a running timer here must have been restored from
    // the save.
    EXPECT_TRUE(timers->IsTimerRunning(RateAppManager::COOLDOWN_TIMER_ID));

    rate->ResetState();
    // Gives the reset two frames to take effect before the state is read.
    Step(2);
    EXPECT_EQ(rate->NumTimesRateAppShown(), 0);
    EXPECT_FALSE(rate->UserRatedApp());
    EXPECT_FALSE(rate->UserSentToRateOnStore());
    EXPECT_TRUE(rate->IsEligibleForRateReward());
    EXPECT_FALSE(timers->IsTimerRunning(RateAppManager::COOLDOWN_TIMER_ID));
    EXPECT_TRUE(rate->IsReadyToShow());
}

} // namespace
} // namespace Vesk::RateApp::Testing
