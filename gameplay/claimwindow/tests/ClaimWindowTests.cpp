/*
 * Drives the claim window through whole claims, from the claimer's TryClaim to the closed window.
 * The fixture builds the window in code from parts that record their state, so tests read state
 * names, toggles, texts and child objects instead of anything drawn. Claim opens the window and
 * stores its controller in window; tests then press buttons or call the template's methods and
 * step time forward. Sounds and pooled effects are counted through the real SoundManager and
 * PoolManager, and the time steps are chosen to fit the reveal's default timings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/claimwindow/ChestAnimationEvents.h"
#include "gameplay/claimwindow/ClaimWindowController.h"
#include "gameplay/claimwindow/RewardSummaryEffect.h"
#include "gameplay/claimwindow/RewardSummaryRevealController.h"
#include "gameplay/claimwindow/WindowControllerExtended.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "meta/api/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/pooling/Pool.h"
#include "platform/pooling/SubPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FindObjects.h"
#include "presentation/audio/SoundEffectPlayer.h"
#include "gameplay/testing/ClaimingTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "ui/testing/RecordedStates.h"
#include "view/views/EventBehaviour.h"

namespace Cogfront::ClaimWindowTests
{
namespace
{

using Testing::Describe;
using Vesk::Rewards::Testing::MakeMulti;
using Vesk::Rewards::Testing::Named;
using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;
using Vesk::UI::Testing::RecordedStates;

using Vesk::UI::Testing::PlainToggle;

// Shows each reward of what it is given as one child object named after it, as a display list does.
class ChildPerRewardDisplay : public Vesk::Rewards::Display::ARewardInstanceDisplayController
{
public:
    // Adds children without removing earlier ones, so leftovers from a missing CleanDisplay would
    // appear in Shown.
    void SetRewardInstance(const RewardPtr& reward) override
    {
        const auto multi = std::dynamic_pointer_cast<Vesk::Rewards::Interface::IMultiRewardInstance>(reward);
        if (multi && multi->Rewards())
            for (const auto& child : *multi->Rewards())
                Engine::GameObject::Create(Describe(child), transform());
        else
            Engine::GameObject::Create(Describe(reward), transform());
    }
    void Hide() override {}
    void CleanDisplay() override
    {
        // Collected before destroying, because DestroyImmediate takes children out of the list
        // that the index loop walks.
        std::vector<Engine::Ptr<Engine::GameObject>> children;
        for (int i = 0; i < transform()->childCount(); ++i)
            children.push_back(transform()->GetChild(i)->gameObject());
        for (const auto& child : children)
            Engine::DestroyImmediate(child);
    }
    // Names come in child order, which is the order in which the rewards were given, so tests can
    // compare whole lists.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < transform()->childCount(); ++i)
            names.push_back(transform()->GetChild(i)->gameObject()->Name());
        return names;
    }
};

// The claim window over the claiming fixture, built from recording parts.
class ClaimWindowTest : public Testing::ClaimingFixture
{
protected:
    void SetUp() override
    {
        ClaimingFixture::SetUp();
        // Placed under the services and not in the window, so the pool is still there to take
        // effects back after the window has closed.
        pools = Engine::GameObject::Create("Pools", services->transform())->AddComponent<PoolManager>();
        auto soundObject = Engine::GameObject::Create("Sounds", services->transform());
        sounds = soundObject->AddComponent<SoundManager>();
        sounds->m_SoundEffectPlayer = soundObject->AddComponent<Vesk::Audio::SoundEffectPlayer>();
        Vesk::Audio::SoundEffectItem itemShow;
        itemShow.m_Name = "ItemShow";
        Vesk::Audio::AudioClipVariation clip;
        // Five seconds outlast the stretches over which SoundsPlayed is compared, so a sound is
        // still playing when it is counted.
        clip.m_AudioClip = Engine::MakeObject<Engine::AudioClip>("ItemShow", 5.0f);
        itemShow.m_AudioClipVariations.push_back(clip);
        sounds->m_SoundEffectPlayer->SoundEffects().push_back(itemShow);
        auto definition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        definition->SetUniqueID("Claim");
        // Captures this to reach effectTemplate, so the definition must not be used after the
        // fixture is gone.
        definition->SetPrefab(Engine::Prefab::FromFiller("Claim", [this](const Engine::Ptr<Engine::GameObject>& top) {
            const auto part = [&](const char* name) { return Engine::GameObject::Create(name, top->transform()); };
            auto controller = top->AddComponent<ClaimWindowController>();
            controller->m_WindowState = part("WindowState")->AddComponent<RecordedStates>();
            controller->m_TapTextState = part("TapText")->AddComponent<RecordedStates>();
            controller->m_ChestAnimator = part("Chest")->AddComponent<Engine::Animator>();
            // Sits on the animator's own object, as in the authored prefab. This animator is given
            // no controller, so no clip events arrive and the tests call ShowNextReward
            // themselves.
            controller->m_AnimatorEvents =
                controller->m_ChestAnimator->gameObject()->AddComponent<ChestAnimationEvents>();
            controller->m_ContinueButtons = {part("Continue")->AddComponent<Engine::Button>()};
            controller->m_SkipAllButtonToggle = part("SkipAllToggle")->AddComponent<PlainToggle>();
            controller->m_SkipAllButton = part("SkipAll")->AddComponent<Engine::Button>();
            controller->m_RemainingRewardsText = part("Remaining")->AddComponent<Engine::Text>();
            controller->m_NameText = part("Name")->AddComponent<Engine::Text>();
            controller->m_ChestSingleRewardDisplay = part("Popup")->AddComponent<ChildPerRewardDisplay>();
            controller->m_SummaryDisplay = part("Summary")->AddComponent<ChildPerRewardDisplay>();
            controller->m_DetailedDisplay = part("Detailed")->AddComponent<ChildPerRewardDisplay>();
            controller->m_DetailedViewButtonToggle = part("DetailedBack")->AddComponent<PlainToggle>();
            auto reveal = part("Reveal")->AddComponent<RewardSummaryRevealController>();
            // The objects the summary display creates are thereby the very children the reveal
            // scales and counts.
            reveal->m_EffectRoot = controller->m_SummaryDisplay->transform();
            // Awake needs this template to fill the pool; the ten effects counted in the pooled
            // effect test show that it is set in time.
            reveal->m_EffectTemplate = effectTemplate;
            reveal->m_ItemShowSound = "ItemShow";
            auto skip = part("SkipReveal");
            reveal->m_SkipEffectWholeScreenButton = skip->AddComponent<Engine::Button>();
            // The reveal switches the raycast target of this graphic together with the button, and
            // the skip test reads both.
            reveal->m_SkipEffectWholeScreenButton->SetTargetGraphic(skip->AddComponent<Engine::Image>());
            controller->m_RewardSummaryRevealController = reveal;
        }));
        claimer->m_ClaimWindow = definition;
    }

    // Claims the reward and waits for the window. The ASSERT checks leave only this helper when
    // they fail, so the calling test goes on. Each call replaces window, which lets one test make
    // several claims.
    void Claim(const RewardPtr& reward, ClaimWindowBehavior behavior, bool requireClaimAll = true)
    {
        claimer->TryClaim(reward, Engine::MakeObject<ClaimMetaData>(behavior), requireClaimAll);
        // Gives the window a few frames to open before it is looked up.
        Step(3);
        ASSERT_EQ(OpenWindow(), "Claim");
        window = std::dynamic_pointer_cast<ClaimWindowController>(windows->OpenedWindows().front()->Controller());
        ASSERT_NE(window, nullptr);
    }

    template <class T> Engine::Ptr<T> As(const auto& part) const { return std::dynamic_pointer_cast<T>(part); }
    std::string TapState() const { return window->m_TapTextState->CurrentState(); }
    std::string WindowState() const { return window->m_WindowState->CurrentState(); }
    std::vector<std::string> ShownBy(const ClaimWindowController::DisplayPtr& display) const
    {
        // The cast gives null for another kind of display, so this works only with the displays
        // built in SetUp.
        return As<ChildPerRewardDisplay>(display)->Shown();
    }
    Engine::Ptr<Engine::Button> SkipRevealButton() const
    {
        return window->m_RewardSummaryRevealController->m_SkipEffectWholeScreenButton;
    }

    // Gives -1 when the pool or the template's part of it does not exist, so a check for 0 cannot
    // pass merely because nothing was ever pooled.
    int SpawnedEffects() const
    {
        Engine::Ptr<Engine::Pool> pool;
        return pools->TryGetPool(RewardSummaryEffect::POOL_NAME, pool) && pool->GetSubPool(effectTemplate)
                   ? pool->GetSubPool(effectTemplate)->spawnedCount()
                   : -1;
    }
    size_t SoundsPlayed() const { return sounds->SoundEffectPlayer()->PlaybackSources().size(); }

    // Initialized with the fixture object, so it is ready before SetUp builds the window around
    // it.
    Engine::Ptr<Engine::Prefab> effectTemplate =
        Engine::Prefab::FromFiller("Burst", [](const Engine::Ptr<Engine::GameObject>& burst) {
            auto particles = burst->AddComponent<Engine::ParticleSystem>();
            particles->main().duration = 1.0f; // shorter than the effect's two seconds
            burst->AddComponent<RewardSummaryEffect>()->effect = particles;
        });
    Engine::Ptr<PoolManager> pools;
    Engine::Ptr<SoundManager> sounds;
    Engine::Ptr<ClaimWindowController> window;
};

TEST_F(ClaimWindowTest, OnlyPopupsCountDownAndAskToCloseWithTheLast)
{
    // Three rewards without a summary: the chest has to show each of them, and the last one has to
    // offer closing.
    Claim(MakeMulti({Coins(10), Gems(2), Named("badge")}), ClaimWindowBehavior::ShowOnlyPopup);
    EXPECT_EQ(WindowState(), "ChestAnimation");
    EXPECT_FALSE(window->m_SkipAllButtonToggle->State());
    // The first popup belongs to the opening trigger; no trigger for a next reward has been set
    // yet.
    EXPECT_EQ(window->m_ChestAnimator->triggersSet(), std::vector<int32_t>{ClaimWindowController::ANIM_OPEN_CHEST});

    struct Popup
    {
        std::string remaining, tap, shown;
        bool nameShown;
    };
    const std::vector<Popup> popups = {{"2", "Continue", "10 coins*", true},
                                       {"1", "Continue", "2 gems*", true},
                                       {"0", "CloseWindow", "badge*", false}};
    for (size_t i = 0; i < popups.size(); ++i)
    {
        // The first popup is already up when Claim returns, so only the later ones are asked for.
        if (i > 0)
        {
            window->ShowNextReward();
            Step();
        }
        const auto& popup = popups[i];
        EXPECT_EQ(window->m_RemainingRewardsText->text(), popup.remaining) << i;
        EXPECT_EQ(TapState(), popup.tap) << i;
        EXPECT_EQ(window->m_NameText->enabled(), popup.nameShown) << i;
        // Texts and toggles change at once but the display has been emptied, which also shows that
        // the previous popup's reward is gone.
        EXPECT_TRUE(ShownBy(window->m_ChestSingleRewardDisplay).empty()) << "the popup shows its reward 0.2 s later";
        StepSeconds(0.2);
        EXPECT_EQ(ShownBy(window->m_ChestSingleRewardDisplay), std::vector<std::string>{popup.shown}) << i;
    }
    // Three popups need just two next triggers, because the opening trigger covers the first.
    EXPECT_EQ(
        window->m_ChestAnimator->triggersSet(),
        (std::vector<int32_t>{ClaimWindowController::ANIM_OPEN_CHEST, ClaimWindowController::ANIM_NEXT_CHEST_REWARD,
                              ClaimWindowController::ANIM_NEXT_CHEST_REWARD}));
}

TEST_F(ClaimWindowTest, ARefusedClaimShowsNothingAndPlaysNoVisualClaim)
{
    // Only the relic is refused, yet the coins are not shown either, as requireClaimAll is left at
    // true.
    spots->Refused = {"relic"};
    Claim(MakeMulti({Coins(30), Named("relic")}), ClaimWindowBehavior::ShowBoth);
    // The window does open, which Claim checks, but it has nothing to present and says so once in
    // the log.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[ClaimWindowController] ClaimContext is null!"), 1);
    EXPECT_TRUE(window->CurrentRewards().empty());
    EXPECT_TRUE(window->m_WindowState->CurrentState().empty());
    EXPECT_TRUE(window->m_ChestAnimator->triggersSet().empty());
    CloseOpenWindow();
    // Closing normally plays the visual claim; here there is none to play.
    EXPECT_TRUE(spots->Spots->empty());
}

TEST_F(ClaimWindowTest, OneCurrencyTwiceShowsSummedInTheSummary)
{
    Claim(MakeMulti({Coins(10), Gems(2), Coins(5)}), ClaimWindowBehavior::ShowOnlySummary);
    EXPECT_EQ(WindowState(), "Summary");
    // 10 and 5 coins become one entry of 15, which keeps the place of the first coins ahead of the
    // gems.
    EXPECT_EQ(ShownBy(window->m_SummaryDisplay), (std::vector<std::string>{"15 coins*", "2 gems*"}));
}

TEST_F(ClaimWindowTest, OnlySummariesOfThreeOrMoreCanBeSkipped)
{
    // The two counts lie on either side of the default threshold of 3.
    for (const int count : {2, 3})
    {
        std::vector<RewardPtr> rewards;
        for (int i = 0; i < count; ++i)
            rewards.push_back(Named("item" + std::to_string(i)));
        Claim(MakeMulti(rewards), ClaimWindowBehavior::ShowOnlySummary);
        Step(3);
        // Refers into the window's own vector, so it is good only until the next Claim replaces
        // window.
        const auto& continueButton = window->m_ContinueButtons.front();
        EXPECT_FALSE(continueButton->interactable()) << count << ": not while the items appear";
        EXPECT_EQ(TapState(), "Continue") << count;
        EXPECT_EQ(SkipRevealButton()->interactable(), count >= 3) << count;
        EXPECT_EQ(SkipRevealButton()->targetGraphic()->raycastTarget(), count >= 3) << count;
        // Pressed for both counts: with two items the button is not interactable and the press
        // must change nothing.
        SkipRevealButton()->Press();
        const auto items = window->m_SummaryDisplay->transform();
        // Read without a step in between, so a full scale here means the skip took effect within
        // the press itself.
        const auto lastScale = items->GetChild(count - 1)->localScale().x;
        if (count >= 3)
        {
            EXPECT_EQ(TapState(), "CloseWindow") << "a skip ends the reveal at once";
            EXPECT_TRUE(continueButton->interactable());
            EXPECT_FALSE(SkipRevealButton()->interactable());
            EXPECT_EQ(lastScale, 1.0f);
        }
        else
        {
            // The second item starts at 0.2 s and needs 0.3 s to grow, so it cannot be full size
            // yet.
            EXPECT_LT(lastScale, 1.0f) << "the items still appear one by one";
            // Item i is full size 0.2 i + 0.3 s after the reveal starts.
            StepSeconds(0.2 * (count - 1) + 0.3);
            EXPECT_EQ(TapState(), "CloseWindow");
            EXPECT_TRUE(continueButton->interactable());
        }
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(items->GetChild(i)->localScale().x, 1.0f) << count << " item " << i;
        // The same button that was locked during the reveal now closes the window.
        continueButton->Press();
        Step(3);
        EXPECT_EQ(OpenWindow(), "none") << count;
    }
}

TEST_F(ClaimWindowTest, EachRevealedItemPlaysTheShowSoundAndAPooledEffectThatFollowsItAndReturnsAfterTheWindow)
{
    Claim(MakeMulti({Named("a"), Named("b"), Named("c")}), ClaimWindowBehavior::ShowOnlySummary);
    EXPECT_EQ(SpawnedEffects(), 1) << "the first item starts at once";
    // The ten made ready when the reveal was created are enough, so spawning one has not enlarged
    // the pool.
    EXPECT_EQ(pools->GetOrCreatePool(RewardSummaryEffect::POOL_NAME)->GetSubPool(effectTemplate)->totalCount(), 10);
    EXPECT_EQ(SoundsPlayed(), 1u);
    // The items start at 0, 0.2 and 0.4 s, so all three have started by now.
    StepSeconds(0.45);
    EXPECT_EQ(SpawnedEffects(), 3);
    EXPECT_EQ(SoundsPlayed(), 3u);

    const auto first = window->m_SummaryDisplay->transform()->GetChild(0);
    // Moved to a place the other items do not share, so exactly one effect should be found there
    // after the next update.
    first->SetPosition({3.0f, 4.0f, 0.0f});
    Step();
    int following = 0;
    for (const auto& effect : Engine::FindObjectsOfType<RewardSummaryEffect>())
        following += effect->transform()->position() == first->position() ? 1 : 0;
    EXPECT_EQ(following, 1);

    // Brings the time to about 0.95 s. The last item is full size at 0.7 s, so the continue button
    // accepts the press.
    StepSeconds(0.5);
    window->m_ContinueButtons.front()->Press();
    Step(3);
    ASSERT_EQ(OpenWindow(), "none");
    EXPECT_EQ(SpawnedEffects(), 3) << "each plays for its two seconds";
    // The last effect starts at about 0.4 s and lasts 2 s, the larger of its minimum and the
    // particle system's 1 s. About 2.45 s have passed after this step, so even that one is back.
    StepSeconds(1.5);
    EXPECT_EQ(SpawnedEffects(), 0) << "returned though the window is gone";
}

TEST_F(ClaimWindowTest, AnExtendedWindowSoundsAsItStartsOpeningAndAsItStartsClosing)
{
    struct Case
    {
        const char* opening;
        const char* closing;
        // Both counts are totals since before the window opened: 1 and 1 means that closing added
        // nothing, 0 and 1 that only closing made a sound.
        size_t afterOpening;
        size_t afterClosing;
    };
    for (const Case& c : {Case{"ItemShow", "", 1, 1}, Case{"", "ItemShow", 0, 1}})
    {
        const std::string opening = c.opening;
        const std::string closing = c.closing;
        auto definition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        definition->SetUniqueID("Sounding");
        // The filler captures the two strings by reference, so the window has to be built within
        // this pass of the loop.
        definition->SetPrefab(
            Engine::Prefab::FromFiller("Sounding", [&opening, &closing](const Engine::Ptr<Engine::GameObject>& top) {
                auto controller = top->AddComponent<WindowControllerExtended>();
                controller->OpeningSound = opening;
                controller->ClosingSound = closing;
            }));
        // Sources from the earlier pass are still counted, so only the difference says something
        // about this window.
        const size_t before = SoundsPlayed();
        const auto opened = windows->OpenWindowOnRoot(definition);
        Step(3);
        ASSERT_EQ(OpenWindow(), "Sounding");
        EXPECT_EQ(SoundsPlayed() - before, c.afterOpening) << c.opening;
        // The definition has no claim behind it, so the window is closed through the window
        // manager and not by a continue button.
        windows->CloseWindow(opened);
        Step(3);
        EXPECT_EQ(SoundsPlayed() - before, c.afterClosing) << c.closing;
    }
}

TEST_F(ClaimWindowTest, TheFlyInStartsOnlyOnCloseFromTheScreenCentre)
{
    Claim(MakeMulti({Coins(20), Named("badge")}), ClaimWindowBehavior::ShowBoth);
    // Of the two rewards one has popped and one is left, which is enough for the skip-all button
    // to be offered.
    EXPECT_TRUE(window->m_SkipAllButtonToggle->State()) << "one reward still queued";
    window->m_SkipAllButton->Press();
    EXPECT_EQ(WindowState(), "Summary");
    // Long enough for the reveal of two items, which ends at 0.5 s, so the missing fly-in is not
    // just a matter of waiting.
    StepSeconds(1.0);
    EXPECT_TRUE(spots->Spots->empty());
    // The coins have been claimed, but the displayed amount stays at 100 until the window closes
    // and then becomes 120.
    EXPECT_EQ(Shown(coins), 100);
    window->m_ContinueButtons.front()->Press();
    Step(3);
    EXPECT_EQ(OpenWindow(), "none");
    // The position 540,960 is the middle of a screen of 1080 by 1920. Only the badge appears here;
    // the coins show up in the displayed amount.
    EXPECT_EQ(*spots->Spots, std::vector<std::string>{"badge at screen 540,960"});
    EXPECT_EQ(Shown(coins), 120);
}

TEST_F(ClaimWindowTest, TheDetailedViewLeadsBackToTheSummaryOrClosesTheWindow)
{
    Claim(Named("badge"), ClaimWindowBehavior::ShowOnlySummary);
    EXPECT_EQ(WindowState(), "Detailed") << "one reward opens its detailed view";
    // There is no summary to go back to, so the back toggle is off and continue closes the window.
    EXPECT_FALSE(window->m_DetailedViewButtonToggle->State());
    EXPECT_EQ(ShownBy(window->m_DetailedDisplay), std::vector<std::string>{"badge*"});
    window->m_ContinueButtons.front()->Press();
    Step(3);
    EXPECT_EQ(OpenWindow(), "none");

    // Kept in a variable because the click event below has to carry the same reward instance that
    // was claimed.
    const auto second = Named("key");
    Claim(MakeMulti({Named("cog"), second}), ClaimWindowBehavior::ShowOnlySummary);
    // Lets the reveal finish, so that the click falls on a summary at rest.
    StepSeconds(1.0);
    const auto item = window->m_SummaryDisplay->transform()->GetChild(1)->gameObject();
    // Sent from the item itself, below the window, as a click on it would be. The explicit
    // RewardPtr fixes the type stored in Any, whatever pointer type the variable has.
    item->AddComponent<Vesk::View::EventBehaviour>()->SendGameEvent("RewardDisplayClicked",
                                                                    Engine::Any(RewardPtr(second)));
    EXPECT_EQ(WindowState(), "Detailed");
    EXPECT_TRUE(window->m_DetailedViewButtonToggle->State());
    EXPECT_EQ(ShownBy(window->m_DetailedDisplay), std::vector<std::string>{"key*"});
    window->m_ContinueButtons.front()->Press();
    Step(3);
    // The same press that closed the window for the lone badge only goes one level back here.
    EXPECT_EQ(WindowState(), "Summary") << "back to the summary, the window stays";
    EXPECT_EQ(OpenWindow(), "Claim");
}

} // namespace
} // namespace Cogfront::ClaimWindowTests
