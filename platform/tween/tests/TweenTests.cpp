/*
 * Steps the tween manager by hand, 0.1 s a frame, and checks the life of a tween: when it reads
 * its start value, how it advances, loops, completes and is killed. Most cases drive the fixture's
 * `value`, so two live tweens made by TweenValue write to the same float, and tests that need to
 * tell them apart bring a float of their own. Callbacks and setters also act on tweens in the
 * middle of an update, and a long list checks that many equal tweens stay in step.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/tests/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace TweenTesting;

TEST_F(TweenTest, ReachesItsTargetOnScaledTimeAndCompletesOnce)
{
    value = 2.0f;
    int completions = 0;
    auto tween = TweenValue(10.0f, 1.0f);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    value = 4.0f; // the start value is read when the tween starts, not when it is made

    // The tween starts from 4, so one frame covers a tenth of the remaining 6 and gives 4.6;
    // starting from 2 would give 2.8.
    Step(1);
    EXPECT_NEAR(value, 4.6f, 1e-5f);
    Step(4);
    EXPECT_NEAR(value, 7.0f, 1e-5f);
    EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-5f);
    // Six more frames reach 1.1 s, past the end: the value lands on 10 exactly instead of
    // overshooting, and the completion callback runs once.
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
    // The 20 frames carry 2 s of unscaled time, more than the free tween needs, while the held one
    // gets no time and stays at 0.1.
    Step(20, 0.0f, Frame); // time scale 0: scaled delta 0
    EXPECT_TRUE(held->IsActive());
    EXPECT_NEAR(held->Elapsed(), 0.1f, 1e-6f);
    EXPECT_EQ(free, 1.0f);
    EXPECT_FALSE(unscaled->IsActive());
}

TEST_F(TweenTest, DefaultEaseIsLinearAndChangeable)
{
    auto tween = TweenValue(1.0f, 1.0f);
    Step(5);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    // A tween without an ease of its own keeps reporting Unset; the default is applied without
    // being stored as its ease.
    EXPECT_EQ(tween->GetEase(), Ease::Unset);

    // The first tween would otherwise go on writing to the `value` that the second one is measured
    // by.
    tween->Kill();
    TweenManager::SetDefaultEase(Ease::OutQuad);
    value = 0.0f;
    TweenValue(1.0f, 1.0f);
    // OutQuad halfway: 1 - (1 - 0.5)^2 = 0.75, where linear would give 0.5.
    Step(5);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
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
        // A mark that neither the tween's course nor its end would produce: it survives a plain
        // kill, and a completing kill overwrites it with 5.
        value = 0.3f;

        tween->Kill(c.complete);
        // Killing again must change nothing: each callback count stays as the first call left it.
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
    // 1.5 s is one full loop and half of the second. Duration() counts all the loops, 3 x 1 s.
    Step(15);
    EXPECT_NEAR(tween->Elapsed(true), 1.5f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(false), 0.5f, 1e-4f);
    EXPECT_EQ(tween->CompletedLoops(), 1);
    EXPECT_NEAR(tween->Duration(), 3.0f, 1e-6f);
    Step(20);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ALoopingTweenOfAVectorTellsItsElapsedTimeFromItsSetterAndMovesOnFromAJumpThere)
{
    // Its frames keep the elapsed time they reach: the setter, the caller after the frame and a jump from the
    // setter all find it.
    Vector2 position;
    std::vector<float> seen;
    bool jump = false;
    // The setter reaches its tween through `self`, so this must be set before the first step calls
    // the setter.
    Ptr<Tween> self;
    auto tween = Tweens::To<Vector2>([&] { return position; },
                                     [&](Vector2 v) {
                                         position = v;
                                         seen.push_back(self->Elapsed());
                                         // The flag is cleared before Goto runs, because the jump
                                         // calls this setter again, and a flag still set would
                                         // make it jump over and over.
                                         if (std::exchange(jump, false))
                                             self->Goto(self->Elapsed() + 0.25f, true);
                                     },
                                     Vector2(1.0f, 2.0f), 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    self = tween;
    Step(15);
    EXPECT_NEAR(seen.back(), 1.5f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(), 1.5f, 1e-4f);
    jump = true;
    Step(1);
    // This frame logs twice: 1.6 from the frame itself, then 1.85 from the call inside the jump.
    EXPECT_NEAR(seen[seen.size() - 2], 1.6f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(), 1.85f, 1e-4f);
    Step(1);
    EXPECT_NEAR(seen.back(), 1.95f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(false), 0.95f, 1e-4f);
    // The second yoyo loop runs backwards, so 0.95 s into it x is 1 - 0.95.
    EXPECT_NEAR(position.x, 0.05f, 1e-4f);
    self.reset();
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadOfTheStartValue)
{
    auto tween = TweenValue(1.0f, 0.5f);
    tween->SetDelay(0.3f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FALSE(tween->IsStarted());
    value = 0.5f;
    // The start value is the 0.5 written during the delay; 0.1 s of 0.5 s is a fifth of the way to
    // 1, so 0.5 + 0.5 / 5 = 0.6.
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

    // Marking the target does not touch the tween; the next update finds the target gone and drops
    // the tween before its setter is called.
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
    // With a duration of 0 the new tween would land as soon as an update reached it, so `second`
    // still at 0 shows that the running update passed it by.
    first->OnComplete([&] { Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.0f); });
    Step(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, 0.0f);
    Step(1);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTest, CompletionCallbackMayKillOtherTweens)
{
    float other = 0.0f;
    auto victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    TweenValue(1.0f, 0.1f)->OnComplete([&] { victim->Kill(); });
    // The victim lasts 1 s and could not end by itself in two frames, so only the callback
    // accounts for it being gone.
    Step(2);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}

// A list long enough that the walk asks ahead for what its frames read: every copy of one pattern moves as the
// first copy does, frame by frame, also after some copies were killed, with and without sequences in the list.
TEST_F(TweenTest, LongListsMoveEveryCopyOfAPatternAlike)
{
    constexpr int Copies = 1200;
    for (bool withSequences : {false, true})
    {
        SCOPED_TRACE(withSequences ? "floats and sequences" : "floats");
        TweenManager::KillAll();
        // Per copy: a float tween of its own, and with sequences a looping tree moving three more values.
        constexpr int ValuesPerCopy = 4;
        // The tweens keep raw pointers into this vector, so it gets its full size here and must
        // not grow while they run.
        std::vector<float> values(static_cast<size_t>(Copies * ValuesPerCopy), 0.0f);
        std::vector<int> callbacks(Copies, 0);
        std::vector<Ptr<FloatTweener>> own;
        auto tweenOf = [&](size_t index, float duration) {
            float* slot = &values[index];
            auto tween = Tweens::To([slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f, duration);
            tween->SetEase(Ease::OutQuad);
            return tween;
        };
        for (int copy = 0; copy < Copies; ++copy)
        {
            const auto first = static_cast<size_t>(copy * ValuesPerCopy);
            own.push_back(tweenOf(first, 3.0f));
            if (!withSequences)
                continue;
            auto inner = Tweens::NewSequence();
            inner->Append(tweenOf(first + 1, 0.5f)).AppendCallback([&callbacks, copy] { ++callbacks[copy]; });
            auto outer = Tweens::NewSequence();
            // One pass lasts 1 s: the inner sequence and the joined tween share the first half,
            // the last tween fills the second.
            outer->Append(inner).Join(tweenOf(first + 2, 0.5f)).Append(tweenOf(first + 3, 0.5f));
            outer->SetLoops(-1, LoopType::Yoyo);
        }
        for (int frame = 0; frame < 40; ++frame)
        {
            // Copy 0 is the pattern that the others are compared with, so the kills start at copy
            // 7.
            if (frame == 5)
                for (int copy = 7; copy < Copies; copy += 7)
                    own[static_cast<size_t>(copy)]->Kill();
            Step(1);
            for (int copy = 1; copy < Copies; ++copy)
            {
                // A killed copy's own float stops following the pattern, so its slot is skipped;
                // its sequence was not killed and is still compared.
                const bool killed = frame >= 5 && copy % 7 == 0;
                for (int k = killed ? 1 : 0; k < ValuesPerCopy; ++k)
                    ASSERT_EQ(values[static_cast<size_t>(copy * ValuesPerCopy + k)], values[static_cast<size_t>(k)])
                        << "frame " << frame << ", copy " << copy << ", value " << k;
                ASSERT_EQ(callbacks[static_cast<size_t>(copy)], callbacks[0]) << "frame " << frame;
            }
        }
        // Equal copies prove nothing if none of them moved, so the pattern itself must have left
        // 0.
        EXPECT_GT(values[0], 0.0f);
        if (withSequences)
        {
            EXPECT_GT(callbacks[0], 0);
        }
    }
}
