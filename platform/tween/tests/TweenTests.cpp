#include "platform/tween/TweenManager.h"

#include "platform/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
constexpr float Frame = 0.1f;

// A value the tweens drive, with the manager emptied around each test.
class TweenTest : public ::testing::Test
{
protected:
    void SetUp() override { TweenManager::KillAll(); }
    void TearDown() override
    {
        TweenManager::KillAll();
        TweenManager::SetDefaultEase(Ease::OutQuad);
    }

    Ptr<FloatTweener> TweenValue(float endValue, float duration)
    {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, endValue, duration);
    }

    static void Step(int frames, float deltaTime = Frame, float unscaled = Frame)
    {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(deltaTime, unscaled);
    }

    float value = 0.0f;
};

class Target : public Object
{
};
} // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (int kind = static_cast<int>(Ease::Unset); kind <= static_cast<int>(Ease::InOutFlash); ++kind)
    {
        auto ease = static_cast<Ease>(kind);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << kind;
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << kind;
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f) << kind;
    }
}

TEST(EaseTest, KnownMidpoints)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::Unset, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease);
}

TEST_F(TweenTest, ReachesItsTargetOnScaledTimeAndCompletesOnce)
{
    value = 2.0f;
    int completions = 0;
    auto tween = TweenValue(10.0f, 1.0f);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    value = 4.0f; // the start value is read when the tween starts, not when it is made

    Step(1);
    EXPECT_NEAR(value, 4.6f, 1e-5f);
    Step(4);
    EXPECT_NEAR(value, 7.0f, 1e-5f);
    EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-5f);
    Step(6);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, HeldAtTimeScaleZeroUnlessItIgnoresTheTimeScale)
{
    auto held = TweenValue(1.0f, 1.0f);
    float free = 0.0f;
    auto unscaled = Tweens::To([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1.0f);
    unscaled->SetUpdate(true);

    Step(1);               // both start at 0.1
    Step(20, 0.0f, Frame); // time scale 0: scaled delta 0
    EXPECT_TRUE(held->IsActive());
    EXPECT_NEAR(held->Elapsed(), 0.1f, 1e-6f);
    EXPECT_EQ(free, 1.0f);
    EXPECT_FALSE(unscaled->IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndChangeable)
{
    auto tween = TweenValue(1.0f, 1.0f);
    Step(5);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_EQ(tween->GetEase(), Ease::Unset);

    tween->Kill();
    TweenManager::SetDefaultEase(Ease::Linear);
    value = 0.0f;
    TweenValue(1.0f, 1.0f);
    Step(5);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting)
{
    struct Case
    {
        bool complete;
        float expectedValue;
        int expectedCompletions;
    };
    for (const Case c : {Case{false, 0.3f, 0}, Case{true, 5.0f, 1}})
    {
        value = 0.0f;
        int completions = 0;
        int kills = 0;
        auto tween = TweenValue(5.0f, 1.0f);
        tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        Step(3);
        ASSERT_NEAR(value, 1.5f, 1e-5f);
        value = 0.3f;

        tween->Kill(c.complete);
        tween->Kill(c.complete);
        Step(5);
        EXPECT_NEAR(value, c.expectedValue, 1e-5f) << c.complete;
        EXPECT_EQ(completions, c.expectedCompletions) << c.complete;
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(tween->IsComplete(), c.complete);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, ElapsedCountsLoopsOnlyWhenAsked)
{
    auto tween = TweenValue(1.0f, 1.0f);
    tween->SetLoops(3);
    Step(15);
    EXPECT_NEAR(tween->Elapsed(true), 1.5f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(false), 0.5f, 1e-4f);
    EXPECT_EQ(tween->CompletedLoops(), 1);
    EXPECT_NEAR(tween->Duration(), 3.0f, 1e-6f);
    Step(20);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadOfTheStartValue)
{
    auto tween = TweenValue(1.0f, 0.5f);
    tween->SetDelay(0.3f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FALSE(tween->IsStarted());
    value = 0.5f;
    Step(2); // 0.4 s: 0.1 s after the start
    EXPECT_TRUE(tween->IsStarted());
    EXPECT_NEAR(value, 0.6f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationTweenLandsOnTheNextUpdateNotInsideTheCall)
{
    TweenValue(3.0f, 0.0f);
    EXPECT_EQ(value, 0.0f);
    Step(1);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTest, KillAllCompletesOrDropsEveryTween)
{
    float other = 0.0f;
    TweenValue(1.0f, 1.0f);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 2.0f, 1.0f);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 2);
    EXPECT_EQ(TweenManager::KillAll(true), 2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 2.0f);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsKilledWithoutWritingAgain)
{
    auto target = MakeObject<Target>();
    auto tween = TweenValue(1.0f, 1.0f);
    tween->SetTarget(target);
    Step(1);
    float before = value;
    EXPECT_EQ(TweenManager::TweensOf(target.get()).size(), 1u);

    target->MarkDestroyed();
    Step(1);
    EXPECT_EQ(value, before);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, KillByTarget)
{
    auto target = MakeObject<Target>();
    TweenValue(1.0f, 1.0f)->SetTarget(target);
    TweenValue(1.0f, 1.0f);
    EXPECT_EQ(TweenManager::Kill(target.get()), 1);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 1);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartOnTheNextOne)
{
    float second = 0.0f;
    auto first = TweenValue(1.0f, 0.1f);
    first->OnComplete([&] { Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.0f); });
    Step(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, 0.0f);
    Step(1);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTest, SequencePlacesTweensOnItsTimeline)
{
    float alpha = 1.0f;
    std::vector<std::string> calls;
    auto sequence = Tweens::NewSequence();
    auto move = TweenValue(10.0f, 1.0f);
    move->SetEase(Ease::Linear);
    auto fade = Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.5f);
    fade->SetEase(Ease::Linear);
    sequence->Insert(0.0f, move).Insert(0.0f, fade).InsertCallback(0.75f, [&] { calls.push_back("callback"); });
    sequence->OnComplete([&] { calls.push_back("complete"); });
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 1);
    EXPECT_NEAR(sequence->Duration(), 1.0f, 1e-6f);

    Step(3);
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_NEAR(alpha, 0.4f, 1e-5f);
    Step(3);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_TRUE(fade->IsComplete());
    EXPECT_TRUE(calls.empty());
    Step(5);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(move->IsActive());
}

TEST_F(TweenTest, SequenceEaseMapsItsWholeTimeline)
{
    auto sequence = Tweens::NewSequence();
    auto move = TweenValue(1.0f, 1.0f);
    move->SetEase(Ease::Linear);
    sequence->Insert(0.0f, move);
    sequence->SetEase(Ease::InQuad);
    Step(5);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, SequenceAppendAndJoin)
{
    float other = 0.0f;
    auto sequence = Tweens::NewSequence();
    auto first = TweenValue(1.0f, 0.5f);
    auto second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
    second->SetEase(Ease::Linear);
    sequence->Append(first).AppendInterval(0.25f).Append(second).Join(TweenValue(2.0f, 0.5f));
    EXPECT_NEAR(sequence->Duration(), 1.25f, 1e-6f);
    Step(8);
    EXPECT_NEAR(other, 0.2f, 1e-4f);
    EXPECT_EQ(first->IsComplete(), true);
}

TEST_F(TweenTest, SequenceRejectsChangesOnceStartedAndForeignTweens)
{
    auto sequence = Tweens::NewSequence();
    auto nested = TweenValue(1.0f, 1.0f);
    sequence->Insert(0.0f, nested);
    auto other = Tweens::NewSequence();
    EXPECT_THROW(other->Insert(0.0f, nested), InvalidOperationException);
    EXPECT_THROW(other->Insert(0.0f, nullptr), ArgumentNullException);
    auto endless = TweenValue(1.0f, 1.0f);
    endless->SetLoops(-1);
    EXPECT_THROW(other->Insert(0.0f, endless), InvalidOperationException);

    Step(1);
    EXPECT_THROW(sequence->Append(TweenValue(1.0f, 1.0f)), InvalidOperationException);
}

TEST_F(TweenTest, KillingASequenceWithoutCompletingLeavesItsChildrenWhereTheyAre)
{
    auto sequence = Tweens::NewSequence();
    auto move = TweenValue(1.0f, 1.0f);
    move->SetEase(Ease::Linear);
    sequence->Insert(0.0f, move);
    Step(4);
    sequence->Kill();
    Step(4);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_FALSE(move->IsActive());
}

TEST_F(TweenTest, RestartingSequenceRewindsItsChildren)
{
    auto sequence = Tweens::NewSequence();
    auto move = TweenValue(1.0f, 0.5f);
    move->SetEase(Ease::Linear);
    sequence->Insert(0.5f, move);
    sequence->SetLoops(2);
    Step(3, 0.25f, 0.25f);
    EXPECT_EQ(value, 0.5f);
    Step(1, 0.25f, 0.25f); // the second loop begins: the child is back at its start
    EXPECT_EQ(value, 0.0f);
    Step(3, 0.25f, 0.25f);
    EXPECT_EQ(value, 0.5f);
    Step(1, 0.25f, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, CompletionCallbackMayKillOtherTweens)
{
    float other = 0.0f;
    auto victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    TweenValue(1.0f, 0.1f)->OnComplete([&] { victim->Kill(); });
    Step(2);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}
