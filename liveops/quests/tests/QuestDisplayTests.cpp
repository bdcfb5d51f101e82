/*
 * Drives a quest display through real quests and checks what reaches its bar, texts, reward
 * display and state behaviour. The display reads a quest when Initialize is called and refreshes
 * on the quest's later changes, until it is given another quest or destroyed. Texts and states
 * change at once, while the bar moves over time, so the tests advance frames with Step before
 * reading it midway. The recording parts sit on their own game objects and can still be inspected
 * after the display is gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/quests/AQuestDisplayController.h"
#include "liveops/quests/tests/QuestSaveFixture.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tween/Ease.h"

namespace QuestDisplayTests
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using Vesk::QuestSystem::View::AQuestDisplayController;

// Adds nothing, so the tests run the base controller's own behaviour.
class TestQuestDisplay final : public AQuestDisplayController
{
};

// Counts what the quest display asks of its reward display.
class CountingRewardDisplay final : public Vesk::Rewards::Display::RewardInstanceDisplayController
{
public:
    // Repeats are kept too, which lets the tests use the size of the list as a count of refreshes.
    void SetRewardInstance(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& reward) override
    {
        Shown.push_back(reward);
    }
    void CleanDisplay() override { ++Cleaned; }
    std::vector<Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>> Shown;
    int Cleaned = 0;
};

class RecordingStates final : public Vesk::StateControls::StateChange::AMultiStateBehaviour
{
public:
    std::vector<std::string> GetAvailableStates() const override { return {"InProgress", "Claimable", "Claimed"}; }
};

// A display with every part over a linear half-second bar animation.
class QuestDisplayTest : public QuestSaveFixture
{
protected:
    void SetUp() override
    {
        QuestSaveFixture::SetUp();
        display = Engine::GameObject::Create("QuestDisplay")->AddComponent<TestQuestDisplay>();
        bar = Engine::GameObject::Create("Bar")->AddComponent<Engine::Slider>();
        percentage = Engine::GameObject::Create("Percentage")->AddComponent<Engine::Text>();
        progressText = Engine::GameObject::Create("Progress")->AddComponent<Engine::Text>();
        reward = Engine::GameObject::Create("Reward")->AddComponent<CountingRewardDisplay>();
        states = Engine::GameObject::Create("States")->AddComponent<RecordingStates>();
        display->SetProgressBar(bar);
        display->SetProgressPercentageText(percentage);
        display->SetProgressText(progressText);
        display->SetRewardDisplay(reward);
        display->SetStateBehaviour(states);
        // With a linear ease the bar's share of the way equals the share of time elapsed, which
        // keeps the expected values simple.
        display->SetSliderEase(Engine::Ease::Linear);
    }

    // The goal is set before the steps are taken, so they count towards it. The display has not
    // seen the quest yet and meets it with this progress already made.
    Engine::Ptr<CounterQuest> NewQuest(int goal, int count = 0)
    {
        auto quest = std::dynamic_pointer_cast<CounterQuest>(dailyA->CreateInstance());
        quest->Goal = goal;
        for (int step = 0; step < count; ++step)
            quest->Advance();
        return quest;
    }

    Engine::Ptr<TestQuestDisplay> display;
    Engine::Ptr<Engine::Slider> bar;
    Engine::Ptr<Engine::Text> percentage, progressText;
    Engine::Ptr<CountingRewardDisplay> reward;
    Engine::Ptr<RecordingStates> states;
};

TEST_F(QuestDisplayTest, TheDisplayShowsProgressAndFollowsTheQuestToItsClaim)
{
    struct Case
    {
        int goal, count;
        const char* percent;
    };
    // Percentages round to the nearest whole: 456 of 1000 is 45.6 and shows 46%, while 4 of 1000
    // is 0.4 and shows 0%.
    for (const Case& c : {Case{1000, 456, "46%"}, Case{4, 4, "100%"}, Case{3, 0, "0%"}, Case{1000, 4, "0%"}})
    {
        SCOPED_TRACE(c.percent);
        display->Initialize(NewQuest(c.goal, c.count));
        EXPECT_EQ(percentage->text(), c.percent);
    }

    const auto quest = NewQuest(2);
    display->Initialize(quest);
    EXPECT_EQ(display->QuestInstance(), quest);
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_EQ(progressText->text(), "0/2");
    EXPECT_EQ(states->CurrentState(), "InProgress");
    EXPECT_EQ(reward->Shown.back(), quest->Reward());
    quest->Advance();
    EXPECT_EQ(percentage->text(), "50%");
    EXPECT_EQ(states->CurrentState(), "InProgress");
    quest->Advance();
    EXPECT_EQ(states->CurrentState(), "Claimable");
    EXPECT_EQ(progressText->text(), "2/2");
    quest->SetClaimed();
    EXPECT_EQ(states->CurrentState(), "Claimed");
}

TEST_F(QuestDisplayTest, ShowingANewQuestClearsItsFlagOnceAndFollowsItOnce)
{
    const auto quest = NewQuest(3);
    quest->SetIsNew(true);
    int dirty = 0;
    // The listener is added after the flag is set, so the one mark it counts comes from the
    // display clearing it.
    quest->SetDirtySignal().AddListener([&dirty] { ++dirty; });
    display->Initialize(quest);
    EXPECT_FALSE(quest->IsNew());
    EXPECT_EQ(dirty, 1);
    // The second call finds the flag already cleared, so it causes no further mark. It must not
    // subscribe twice either: the single advance below may refresh the reward only once.
    display->Initialize(quest);
    EXPECT_EQ(dirty, 1);
    const size_t shown = reward->Shown.size();
    quest->Advance();
    EXPECT_EQ(reward->Shown.size(), shown + 1);
}

TEST_F(QuestDisplayTest, TheBarAnimatesEachChangeFromWhereItIs)
{
    const auto quest = NewQuest(4);
    display->Initialize(quest);
    quest->Advance();
    quest->Advance();
    // No frame has passed yet, so the bar still stands at its old value although progress is
    // already 2 of 4.
    EXPECT_EQ(bar->value(), 0.0f);
    // Sixteen steps take about a quarter second, half of the animation, so the bar is halfway to
    // 0.5. The tolerance absorbs the frame rounding.
    Step(16);
    EXPECT_NEAR(bar->value(), 0.25f, 0.02f);
    // Restarted from the bar's value: a quarter of the way from there to the end after a quarter second.
    quest->Advance();
    quest->Advance();
    const float from = bar->value();
    Step(16);
    // Half of the remaining way is covered: starting near 0.25, the bar should be near 0.25 + 0.75
    // / 2 = 0.625.
    EXPECT_NEAR(bar->value(), from + (1.0f - from) / 2.0f, 0.02f);
    // Together with the 16 steps before, this runs past the half second, and the bar must rest
    // exactly on its target.
    Step(20);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    // With no duration the change lands without any Step: from 1 of 4 to 2 of 4 gives 0.5
    // immediately.
    display->SetSliderTweenDuration(0.0f);
    const auto next = NewQuest(4, 1);
    display->Initialize(next);
    next->Advance();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

TEST_F(QuestDisplayTest, AReusedDisplayJumpsToTheNewQuestAndHearsOnlyIt)
{
    const auto first = NewQuest(4);
    display->Initialize(first);
    first->Advance();
    first->Advance();
    // Stops partway, so the first quest's animation is still running when the display is handed
    // the second.
    Step(8);
    const auto second = NewQuest(4, 3);
    display->Initialize(second);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    // Longer than a whole animation: if the old one were still alive, it would pull the bar away
    // from 0.75 towards 0.5.
    Step(40);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);

    // The quest shown before no longer reaches the display.
    const size_t shownBefore = reward->Shown.size();
    first->Advance();
    EXPECT_EQ(reward->Shown.size(), shownBefore);
    EXPECT_EQ(percentage->text(), "75%");
    EXPECT_EQ(display->QuestInstance(), second);
    // This completes the second quest and leaves the state at Claimable, the value the last check
    // relies on.
    second->Advance();
    EXPECT_EQ(percentage->text(), "100%");

    const size_t shown = reward->Shown.size();
    const int cleaned = reward->Cleaned;
    // Destroying the display cleans the reward display once and ends the subscription, so the
    // claim below changes neither the reward list nor the state.
    Engine::DestroyImmediate(display->gameObject());
    EXPECT_EQ(reward->Cleaned, cleaned + 1);
    second->SetClaimed();
    EXPECT_EQ(reward->Shown.size(), shown);
    EXPECT_EQ(states->CurrentState(), "Claimable");
}

} // namespace QuestDisplayTests
