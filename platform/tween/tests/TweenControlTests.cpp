#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/tests/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace TweenTesting;

namespace TweenControlTestSupport
{
// Awaits the end of a tween and notes that it resumed.
Task<> AwaitEnd(Ptr<Tween> tween, int* resumed)
{
    Task<> end = tween->WaitForEnd();
    co_await end;
    ++*resumed;
}

// A tween of `target` from its value to 1 over 0.35 s.
Ptr<FloatTweener> TweenOf(float* target)
{
    return Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, 1.0f, 0.35f);
}
} // namespace TweenControlTestSupport

using namespace TweenControlTestSupport;

TEST_F(TweenTest, LoopTypesEndWhereTheyShould)
{
    struct Case
    {
        LoopType type;
        int loops;
        float atOneAndAHalf;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f}, // back where it began
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
        {LoopType::Incremental, 2, 1.5f, 2.0f},
    };
    for (const Case& c : cases)
    {
        value = 0.0f;
        auto tween = TweenValue(1.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Step(15);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-4f) << static_cast<int>(c.type) << " x" << c.loops;
        Step(20);
        EXPECT_EQ(value, c.atEnd) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(tween->CompletedLoops(), c.loops);
    }
}

TEST_F(TweenTest, FramesInsideALoopLandWhereAJumpToTheSameTimeDoes)
{
    // A frame that stays in its loop takes a shorter path than a jump: both must agree, loop ends crossed included.
    // The nested tree's frames walk the tree as one timeline, its jumps visit each sequence in turn.
    using Maker = Ptr<Tween> (*)(float* targets, LoopType type);
    const Maker makers[] = {
        [](float* targets, LoopType type) -> Ptr<Tween> {
            auto tween = TweenOf(targets);
            tween->SetEase(Ease::OutQuad).SetLoops(4, type);
            return tween;
        },
        [](float* targets, LoopType type) -> Ptr<Tween> {
            auto sequence = Tweens::NewSequence();
            sequence->Append(TweenOf(targets)).SetLoops(4, type);
            return sequence;
        },
        [](float* targets, LoopType type) -> Ptr<Tween> {
            Ptr<FloatTweener> tweens[] = {TweenOf(targets), TweenOf(targets + 1), TweenOf(targets + 2)};
            for (const auto& tween : tweens)
                tween->SetEase(Ease::OutQuad);
            auto inner = Tweens::NewSequence();
            inner->Append(tweens[0]).AppendCallback([] {});
            auto outer = Tweens::NewSequence();
            outer->Append(inner).Join(tweens[1]).Append(tweens[2]).SetLoops(4, type);
            return outer;
        },
    };
    for (Maker make : makers)
        for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental})
        {
            float stepped[3] = {};
            float jumped[3] = {};
            Ptr<Tween> frames = make(stepped, type);
            Ptr<Tween> jumps = make(jumped, type);
            jumps->Pause();
            for (int frame = 0; frame < 13; ++frame)
            {
                Step(1);
                jumps->Goto(frames->Elapsed());
                for (int target = 0; target < 3; ++target)
                    EXPECT_EQ(stepped[target], jumped[target])
                        << static_cast<int>(type) << " frame " << frame << " target " << target;
                EXPECT_EQ(frames->Elapsed(false), jumps->Elapsed(false))
                    << static_cast<int>(type) << " frame " << frame;
                EXPECT_EQ(frames->CompletedLoops(), jumps->CompletedLoops()) << static_cast<int>(type);
            }
            TweenManager::KillAll();
        }
}

TEST_F(TweenTest, DelayIsNotPartOfTheLoopedDuration)
{
    auto tween = TweenValue(1.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(tween->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(tween->Duration(false), 1.0f);
    Step(20); // 0.5 s of delay, then 1.5 s of loops
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(), 1.5f, 1e-4f);
    Step(5);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, OwnTimeScaleAndEndlessLoops)
{
    auto tween = TweenValue(1.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetTimeScale(2.0f).SetLoops(-1);
    EXPECT_TRUE(std::isinf(tween->Duration()));
    Step(3);
    EXPECT_NEAR(value, 0.6f, 1e-5f);
    Step(7);
    EXPECT_NEAR(value, 0.0f, 1e-5f); // two loops played, the third just begun
    EXPECT_EQ(tween->CompletedLoops(), 2);
    tween->SetTimeScale(-1.0f);
    Step(3);
    EXPECT_NEAR(tween->Elapsed(), 2.0f, 1e-5f);
    // Completing an endless tween ends the current loop.
    tween->Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(tween->CompletedLoops(), 3);
}

TEST_F(TweenTest, EachTimingIsAdvancedOnlyByItsOwnUpdate)
{
    struct Case
    {
        UpdateTiming timing;
        void (*update)(float, float);
    };
    const Case cases[] = {
        {UpdateTiming::Normal, &TweenManager::Update},
        {UpdateTiming::Late, &TweenManager::LateUpdate},
        {UpdateTiming::Fixed, &TweenManager::FixedUpdate},
        {UpdateTiming::Manual, &TweenManager::ManualUpdate},
    };
    for (const Case& c : cases)
    {
        value = 0.0f;
        auto tween = TweenValue(1.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetUpdate(c.timing, true);
        for (const Case& other : cases)
            if (other.timing != c.timing)
                other.update(0.25f, 0.25f);
        EXPECT_EQ(value, 0.0f) << static_cast<int>(c.timing);
        c.update(0.0f, 0.25f); // independent of the time scale: the unscaled delta counts
        EXPECT_NEAR(value, 0.25f, 1e-6f) << static_cast<int>(c.timing);
        EXPECT_EQ(tween->GetUpdateTiming(), c.timing);
        EXPECT_TRUE(tween->IgnoresTimeScale());
        tween->Kill();
    }
}

TEST_F(TweenTest, TimingChangedDuringTheWalkNeitherSkipsNorRepeats)
{
    auto mover = TweenValue(1.0f, 1.0f);
    mover->SetEase(Ease::Linear);
    float other = 0.0f;
    auto next = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    next->SetEase(Ease::Linear);
    mover->OnStart([&] { mover->SetUpdate(UpdateTiming::Late); });
    Step(1);
    EXPECT_NEAR(value, 0.1f, 1e-6f);
    EXPECT_NEAR(other, 0.1f, 1e-6f);
    Step(1);
    EXPECT_NEAR(value, 0.1f, 1e-6f); // now late
    TweenManager::LateUpdate(Frame, Frame);
    EXPECT_NEAR(value, 0.2f, 1e-6f);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 2);
}

TEST_F(TweenTest, RewindGoesBackBeforeTheDelayAndPauses)
{
    int starts = 0;
    auto tween = TweenValue(1.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.2f).OnStart([&] { ++starts; });
    Step(5);
    ASSERT_NEAR(value, 0.3f, 1e-5f);
    tween->Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    Step(3);
    EXPECT_EQ(value, 0.0f);
    tween->Play();
    Step(2);
    EXPECT_EQ(value, 0.0f); // its delay runs again
    Step(1);
    EXPECT_NEAR(value, 0.1f, 1e-5f);
    EXPECT_EQ(starts, 1); // the start values were read once

    tween->Rewind(false);
    tween->Play();
    Step(1);
    EXPECT_NEAR(value, 0.1f, 1e-5f);
}

TEST_F(TweenTest, GotoThenComplete)
{
    int completions = 0;
    auto tween = TweenValue(2.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(5.0f).OnComplete([&] { ++completions; });
    tween->Goto(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    EXPECT_TRUE(tween->IsStarted());
    EXPECT_FALSE(tween->IsPlaying());
    Step(3);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    tween->Goto(0.5f, true);
    Step(1);
    EXPECT_NEAR(value, 1.2f, 1e-5f); // the jump skipped the delay
    tween->Complete();
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    tween->Goto(0.1f);
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, GotoTheEndCompletes)
{
    int completions = 0;
    auto tween = TweenValue(2.0f, 1.0f);
    tween->OnComplete([&] { ++completions; });
    tween->Goto(5.0f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, CompleteWithoutCallbacksStillKills)
{
    int completions = 0;
    int kills = 0;
    int starts = 0;
    auto tween = TweenValue(2.0f, 1.0f);
    tween->OnStart([&] { ++starts; }).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    tween->Complete(false);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, AwaitingEndsOnCompletionOnKillAndAtOnceWhenOver)
{
    int resumed = 0;
    auto completing = TweenValue(1.0f, 0.2f);
    auto killed = TweenValue(1.0f, 5.0f);
    Task<> onCompletion = AwaitEnd(completing, &resumed);
    Task<> onKill = AwaitEnd(killed, &resumed);
    Step(1);
    EXPECT_EQ(resumed, 0);
    killed->Kill();
    EXPECT_TRUE(onKill.IsCompletedSuccessfully());
    EXPECT_EQ(resumed, 1);
    Step(1);
    EXPECT_TRUE(onCompletion.IsCompletedSuccessfully());
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(killed->WaitForEnd().IsCompleted());
    EXPECT_TRUE(completing->WaitForEnd().IsCompleted());
}

TEST_F(TweenTest, AwaitersThatKillTweensResumeSafely)
{
    int resumed = 0;
    auto first = TweenValue(1.0f, 0.1f);
    float other = 0.0f;
    auto second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Task<> awaiting = AwaitEnd(first, &resumed);
    first->OnKill([&] { TweenManager::KillAll(); });
    Step(1);
    EXPECT_TRUE(awaiting.IsCompletedSuccessfully());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, KillByTargetDuringAnotherTweensCallbackSkipsNothing)
{
    auto target = MakeObject<Target>();
    float before = 0.0f;
    float linked = 0.0f;
    float after = 0.0f;
    auto first = Tweens::To([&] { return before; }, [&](float v) { before = v; }, 1.0f, 1.0f);
    auto killer = TweenValue(1.0f, 0.1f);
    auto victim = Tweens::To([&] { return linked; }, [&](float v) { linked = v; }, 1.0f, 1.0f);
    victim->SetTarget(target);
    auto last = Tweens::To([&] { return after; }, [&](float v) { after = v; }, 1.0f, 1.0f);
    for (const auto& tween : {first, victim, last})
        tween->SetEase(Ease::Linear);
    int killed = -1;
    killer->OnComplete([&] { killed = TweenManager::Kill(target.get()); });

    Step(1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(linked, 0.0f); // killed before its turn came
    EXPECT_NEAR(before, 0.1f, 1e-6f);
    EXPECT_NEAR(after, 0.1f, 1e-6f); // the walk went on past the gap
    Step(1);
    EXPECT_NEAR(after, 0.2f, 1e-6f);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 2);
    EXPECT_TRUE(TweenManager::TweensOf(target.get()).empty());
}

TEST_F(TweenTest, KillByIdAndTargetThroughTheIndex)
{
    auto item = MakeObject<Target>();
    auto group = MakeObject<Target>();
    auto byId = TweenValue(1.0f, 1.0f);
    byId->SetId(item);
    auto byTarget = TweenValue(1.0f, 1.0f);
    byTarget->SetTarget(group).SetId(item);
    auto retargeted = TweenValue(1.0f, 1.0f);
    retargeted->SetTarget(group);
    retargeted->SetTarget(item);
    auto unrelated = TweenValue(1.0f, 1.0f);

    EXPECT_EQ(TweenManager::TweensOf(group.get()).size(), 1u);
    EXPECT_EQ(TweenManager::TweensOf(item.get()).size(), 3u);
    EXPECT_EQ(TweenManager::Kill(item.get(), true), 3);
    EXPECT_TRUE(TweenManager::TweensOf(group.get()).empty());
    EXPECT_TRUE(unrelated->IsActive());
    EXPECT_EQ(value, 1.0f); // completed
    EXPECT_EQ(TweenManager::Kill(item.get()), 0);
    EXPECT_EQ(TweenManager::Kill(nullptr), 0);
}

TEST_F(TweenTest, KillAllAtRebootLeavesNothingAliveAndCompletesNothing)
{
    int completions = 0;
    int kills = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenValue(1.0f, 1.0f)).OnComplete([&] { ++completions; });
    auto root = TweenValue(1.0f, 1.0f);
    root->OnComplete([&] { ++completions; });
    // A kill callback that starts a new tween: the new one goes too.
    root->OnKill([&] {
        ++kills;
        TweenValue(5.0f, 1.0f)->OnComplete([&] { ++completions; });
    });
    Step(2);
    EXPECT_EQ(TweenManager::KillAll(), 3);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(sequence->IsActive());
    Step(20);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ZeroDurationAndBadNumbersGiveNoNotANumber)
{
    struct Case
    {
        float duration;
        float delay;
        float timeScale;
        int loops;
        LoopType type;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 3, LoopType::Yoyo},        {0.0f, 0.0f, 1.0f, -1, LoopType::Incremental},
        {NAN, NAN, NAN, 2, LoopType::Restart},        {-1.0f, -1.0f, INFINITY, 1, LoopType::Restart},
        {INFINITY, 0.0f, 1.0f, 1, LoopType::Restart},
    };
    for (const Case& c : cases)
    {
        value = 0.5f;
        auto tween = TweenValue(2.0f, c.duration);
        tween->SetDelay(c.delay).SetTimeScale(c.timeScale).SetLoops(c.loops, c.type);
        tween->SetEase(Ease::OutElastic);
        Step(2);
        EXPECT_FALSE(std::isnan(value)) << c.duration;
        EXPECT_FALSE(std::isnan(tween->Elapsed())) << c.duration;
        EXPECT_FALSE(std::isnan(tween->Elapsed(false))) << c.duration;
        tween->Complete();
        EXPECT_FALSE(std::isnan(value)) << c.duration;
    }
    auto tween = TweenValue(1.0f, 1.0f);
    tween->Goto(NAN);
    TweenManager::Update(NAN, INFINITY);
    EXPECT_FALSE(std::isnan(value));
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedAndDroppedWhileTheOthersGoOn)
{
    int writes = 0;
    auto throwing = Tweens::To([] { return 0.0f; },
                               [&](float) {
                                   ++writes;
                                   throw std::runtime_error("broken setter");
                               },
                               1.0f, 1.0f);
    auto fine = TweenValue(1.0f, 1.0f);
    fine->SetEase(Ease::Linear);
    Step(3);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(throwing->IsActive());
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_TRUE(log().ContainsFragment("broken setter"));
}

TEST_F(TweenTest, ASetterThatThrowsOnALaterFrameIsDroppedEvenAfterMovingItsTween)
{
    // From the second frame on a running float tween's setter is called from the manager's own walk.
    struct Case
    {
        const char* name;
        bool movesItsTween;
    };
    for (const Case& c : {Case{"throws", false}, Case{"moves its tween to late timing, then throws", true}})
    {
        value = 0.0f;
        int writes = 0;
        Ptr<FloatTweener> throwing;
        throwing = Tweens::To([] { return 0.0f; },
                              [&](float) {
                                  if (++writes < 3)
                                      return;
                                  if (c.movesItsTween)
                                      throwing->SetUpdate(UpdateTiming::Late);
                                  throw std::runtime_error("broken setter");
                              },
                              1.0f, 1.0f);
        auto fine = TweenValue(1.0f, 1.0f);
        fine->SetEase(Ease::Linear);
        Step(4);
        TweenManager::LateUpdate(Frame, Frame);
        EXPECT_EQ(writes, 3) << c.name;
        EXPECT_FALSE(throwing->IsActive()) << c.name;
        EXPECT_NEAR(value, 0.4f, 1e-5f) << c.name;
        EXPECT_TRUE(log().ContainsFragment("broken setter")) << c.name;
        throwing.reset();
        TweenManager::KillAll();
    }
}

TEST_F(TweenTest, ARunningTweensElapsedTimeFollowsItsFrames)
{
    // A running float tween's frames keep its elapsed time beside the manager's walk: every way of asking for it,
    // or of changing the tween, must see the time the frames reached.
    struct Case
    {
        const char* name;
        std::function<void(FloatTweener&)> change;
        float elapsedAfterTwoMoreFrames;
    };
    const Case cases[] = {
        {"nothing", [](FloatTweener&) {}, 0.5f},
        {"pause", [](FloatTweener& t) { t.Pause(); }, 0.3f},
        {"late timing", [](FloatTweener& t) { t.SetUpdate(UpdateTiming::Late); }, 0.3f},
        {"time scale", [](FloatTweener& t) { t.SetTimeScale(2.0f); }, 0.7f},
        {"kill", [](FloatTweener& t) { t.Kill(); }, 0.3f},
    };
    // In its only loop, and in loops of 0.4 s played as a yoyo (the last two frames cross into the second loop,
    // played backwards).
    for (const bool yoyo : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(yoyo ? "yoyo" : "one loop");
            value = 0.0f;
            auto tween = TweenValue(3.0f, yoyo ? 0.4f : 1.0f);
            tween->SetEase(Ease::Linear);
            if (yoyo)
                tween->SetLoops(-1, LoopType::Yoyo);
            Step(3);
            EXPECT_NEAR(tween->Elapsed(), 0.3f, 1e-5f) << c.name;
            EXPECT_NEAR(tween->Elapsed(false), 0.3f, 1e-5f) << c.name;
            EXPECT_NEAR(value, yoyo ? 2.25f : 0.9f, 1e-5f) << c.name;
            c.change(*tween);
            EXPECT_NEAR(tween->Elapsed(), 0.3f, 1e-5f) << c.name;
            Step(2);
            const float elapsed = c.elapsedAfterTwoMoreFrames;
            EXPECT_NEAR(tween->Elapsed(), elapsed, 1e-5f) << c.name;
            if (yoyo && elapsed > 0.4f)
            {
                EXPECT_NEAR(tween->Elapsed(false), elapsed - 0.4f, 1e-5f) << c.name;
                EXPECT_NEAR(value, 3.0f * (1.0f - (elapsed - 0.4f) / 0.4f), 1e-4f) << c.name;
                EXPECT_EQ(tween->CompletedLoops(), 1) << c.name;
                EXPECT_FALSE(tween->IsComplete()) << c.name;
            }
            TweenManager::KillAll();
        }
    // The frame that ends a tween leaves it at its full length.
    auto ending = TweenValue(3.0f, 0.35f);
    Step(4);
    EXPECT_FALSE(ending->IsActive());
    EXPECT_EQ(ending->Elapsed(), 0.35f);
}

// The walk's own frames of looping float tweens write exactly what the tween's move to the same time writes, over
// many loop crossings, for loop lengths whose bounds round and frame steps that do not divide them.
TEST_F(TweenTest, LoopingFramesOfTheWalkMatchTheTweensOwnMove)
{
    constexpr float Lengths[] = {0.1f, 1.0f / 3.0f, 0.7f, 1.0f};
    constexpr float Steps[] = {1.0f / 60.0f, 0.0173f};
    // A tween that ignores the time scale is stepped by the unscaled time alone (the scaled one stands still).
    for (const bool unscaled : {false, true})
        for (const LoopType type : {LoopType::Yoyo, LoopType::Restart})
            for (const Ease ease : {Ease::OutQuad, Ease::Linear})
                for (const float length : Lengths)
                    for (const float step : Steps)
                    {
                        SCOPED_TRACE(testing::Message()
                                     << "unscaled " << unscaled << " type " << static_cast<int>(type) << " ease "
                                     << static_cast<int>(ease) << " length " << length << " step " << step);
                        float walked = 0.0f;
                        float moved = 0.0f;
                        auto tween = Tweens::To([&] { return walked; }, [&](float v) { walked = v; }, 5.0f, length);
                        auto reference = Tweens::To([&] { return moved; }, [&](float v) { moved = v; }, 5.0f, length);
                        for (auto* t : {tween.get(), reference.get()})
                            t->SetEase(ease).SetLoops(-1, type);
                        tween->SetUpdate(unscaled);
                        reference->Goto(0.0f, false);
                        for (int frame = 0; frame < 400; ++frame)
                        {
                            Step(1, unscaled ? 0.0f : step, step);
                            // The walk moves the tween by one step a frame...
                            ASSERT_NEAR(tween->Elapsed(), static_cast<float>(frame + 1) * step, 1e-4f)
                                << "frame " << frame;
                            // ...to where the tween's own move puts it.
                            reference->Goto(tween->Elapsed(), false);
                            ASSERT_EQ(walked, moved) << "frame " << frame;
                            ASSERT_EQ(tween->CompletedLoops(), reference->CompletedLoops()) << "frame " << frame;
                        }
                        TweenManager::KillAll();
                    }
}

// The walk's own frames of looping rendered tweens (a sequence, a tween of a whole number) put them where their own
// move to the same time does, with the sequence's own ease linear or not; a time scale other than 1 and a settings
// change on the way take the full frames, which agree too.
TEST_F(TweenTest, LoopingRenderedFramesOfTheWalkMatchTheTweensOwnMove)
{
    constexpr float Lengths[] = {0.1f, 1.0f / 3.0f, 0.7f};
    constexpr float Steps[] = {1.0f / 60.0f, 0.0173f};
    for (const bool unscaled : {false, true})
        for (const LoopType type : {LoopType::Yoyo, LoopType::Restart})
            for (const Ease ease : {Ease::Linear, Ease::OutQuad})
                for (const float timeScale : {1.0f, 0.5f})
                    for (const float length : Lengths)
                        for (const float step : Steps)
                        {
                            SCOPED_TRACE(testing::Message()
                                         << "unscaled " << unscaled << " type " << static_cast<int>(type) << " ease "
                                         << static_cast<int>(ease) << " time scale " << timeScale << " length "
                                         << length << " step " << step);
                            float walked = 0.0f;
                            float moved = 0.0f;
                            int walkedWhole = 0;
                            int movedWhole = 0;
                            auto sequenceOf = [&](float& target) {
                                auto inner =
                                    Tweens::To([&] { return target; }, [&](float v) { target = v; }, 5.0f, length);
                                inner->SetEase(Ease::InQuad);
                                auto sequence = Tweens::NewSequence();
                                sequence->Append(inner);
                                sequence->SetEase(ease).SetLoops(-1, type);
                                return sequence;
                            };
                            auto wholeOf = [&](int& target) {
                                auto whole =
                                    Tweens::To<int>([&] { return target; }, [&](int v) { target = v; }, 1000, length);
                                whole->SetEase(ease).SetLoops(-1, type);
                                return whole;
                            };
                            Ptr<Tween> tweens[] = {sequenceOf(walked), wholeOf(walkedWhole)};
                            Ptr<Tween> references[] = {sequenceOf(moved), wholeOf(movedWhole)};
                            for (auto& tween : tweens)
                                tween->SetUpdate(unscaled).SetTimeScale(timeScale);
                            for (auto& reference : references)
                                reference->Goto(0.0f, false);
                            for (int frame = 0; frame < 300; ++frame)
                            {
                                // A change between frames: the frame after it is a full one.
                                if (frame == 150)
                                    for (auto& tween : tweens)
                                        tween->SetTimeScale(timeScale);
                                Step(1, unscaled ? 0.0f : step, step);
                                for (size_t k = 0; k < 2; ++k)
                                {
                                    ASSERT_NEAR(tweens[k]->Elapsed(), static_cast<float>(frame + 1) * step * timeScale,
                                                1e-4f)
                                        << "frame " << frame << " tween " << k;
                                    references[k]->Goto(tweens[k]->Elapsed(), false);
                                    ASSERT_EQ(tweens[k]->CompletedLoops(), references[k]->CompletedLoops())
                                        << "frame " << frame << " tween " << k;
                                    ASSERT_FALSE(tweens[k]->IsComplete()) << "frame " << frame << " tween " << k;
                                }
                                ASSERT_EQ(walked, moved) << "frame " << frame;
                                ASSERT_EQ(walkedWhole, movedWhole) << "frame " << frame;
                            }
                            TweenManager::KillAll();
                        }
}

// Every loop the walk's frames leave, into the next one, several at once (loops shorter than a frame) or to the end
// of a tween of a few loops or one, is left as the tween's own move leaves it: the value written (eases evaluated
// inline and through their function), the loop reached, the times and loops the setter sees while it writes,
// whether the tween completed.
TEST_F(TweenTest, LoopCrossingsOfTheWalkMatchTheTweensOwnMove)
{
    struct Case
    {
        float length;
        float step;
        int loops;
        bool unscaled;
    };
    const Case cases[] = {
        {0.1f, 1.0f / 60.0f, -1, false}, {1.0f / 3.0f, 0.0173f, -1, true}, {0.7f, 1.0f / 60.0f, 5, false},
        {1.0f, 0.0173f, 3, true},        {0.01f, 1.0f / 60.0f, -1, false}, {0.03f, 0.1f, 90, false},
        {1.0f, 0.0173f, 1, false},
    };
    // What a setter saw while it wrote: the value, the time over all loops and within the loop, the loops played.
    struct Seen
    {
        float value = 0.0f;
        float elapsed = 0.0f;
        float inLoop = 0.0f;
        int loops = 0;
        bool operator==(const Seen&) const = default;
    };
    for (const LoopType type : {LoopType::Yoyo, LoopType::Restart, LoopType::Incremental})
        for (const Ease ease : {Ease::Linear, Ease::InOutSine, Ease::OutQuad, Ease::InOutCubic, Ease::InQuart,
                                Ease::OutQuint, Ease::OutBack, Ease::InElastic})
            for (const Case& c : cases)
            {
                SCOPED_TRACE(testing::Message()
                             << "type " << static_cast<int>(type) << " ease " << static_cast<int>(ease) << " length "
                             << c.length << " step " << c.step << " loops " << c.loops);
                Ptr<FloatTweener> tween;
                Ptr<FloatTweener> reference;
                Seen walked;
                Seen moved;
                auto setterOf = [](Seen& seen, Ptr<FloatTweener>& of) {
                    return
                        [&seen, &of](float v) { seen = {v, of->Elapsed(), of->Elapsed(false), of->CompletedLoops()}; };
                };
                tween = Tweens::To([&] { return walked.value; }, setterOf(walked, tween), 5.0f, c.length);
                reference = Tweens::To([&] { return moved.value; }, setterOf(moved, reference), 5.0f, c.length);
                for (auto* t : {tween.get(), reference.get()})
                    t->SetEase(ease).SetLoops(c.loops, type);
                tween->SetUpdate(c.unscaled);
                reference->Goto(0.0f, false);
                for (int frame = 0; frame < 400 && tween->IsActive(); ++frame)
                {
                    Step(1, c.unscaled ? 0.0f : c.step, c.step);
                    reference->Goto(tween->Elapsed(), false);
                    ASSERT_EQ(walked, moved) << "frame " << frame;
                    ASSERT_EQ(tween->CompletedLoops(), reference->CompletedLoops()) << "frame " << frame;
                    ASSERT_EQ(tween->Elapsed(false), reference->Elapsed(false)) << "frame " << frame;
                    ASSERT_EQ(tween->IsComplete(), reference->IsComplete()) << "frame " << frame;
                }
                // A tween of a few loops ends within the frames, at its full length.
                if (c.loops > 0)
                {
                    EXPECT_FALSE(tween->IsActive());
                    EXPECT_EQ(tween->Elapsed(), c.length * static_cast<float>(c.loops));
                }
                TweenManager::KillAll();
            }
}

TEST_F(TweenTest, ASetterActingOnItsTweenAtALoopCrossingSeesWhatTheFullWayShows)
{
    // Yoyo tweens of 0.25 s: the third frame of 0.1 s enters the second loop. A setter that acts on its own tween
    // while it writes that frame leaves the walked tween as it leaves one moved the full way every frame.
    struct Case
    {
        const char* name;
        std::function<void(FloatTweener&)> act;
    };
    const Case cases[] = {
        {"kill", [](FloatTweener& t) { t.Kill(); }},
        {"complete", [](FloatTweener& t) { t.Complete(); }},
        {"pause", [](FloatTweener& t) { t.Pause(); }},
        {"goto", [](FloatTweener& t) { t.Goto(0.05f, true); }},
        {"make many",
         [](FloatTweener&) {
             for (int i = 0; i < 1500; ++i)
                 Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
         }},
    };
    struct Seen
    {
        float value = 0.0f;
        int writes = 0;
        bool operator==(const Seen&) const = default;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Ptr<FloatTweener> tweens[2];
        Seen seen[2];
        for (int k = 0; k < 2; ++k)
        {
            tweens[k] = Tweens::To([] { return 0.0f; },
                                   [&, k](float v) {
                                       seen[k] = {v, seen[k].writes + 1};
                                       if (seen[k].writes == 3)
                                           c.act(*tweens[k]);
                                   },
                                   4.0f, 0.25f);
            tweens[k]->SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
        }
        for (int frame = 0; frame < 6; ++frame)
        {
            tweens[1]->SetTimeScale(1.0f); // its frame is dropped: the walk moves it the full way
            Step(1);
            ASSERT_EQ(seen[0], seen[1]) << "frame " << frame;
            ASSERT_EQ(tweens[0]->IsActive(), tweens[1]->IsActive()) << "frame " << frame;
            ASSERT_EQ(tweens[0]->IsComplete(), tweens[1]->IsComplete()) << "frame " << frame;
            ASSERT_EQ(tweens[0]->Elapsed(), tweens[1]->Elapsed()) << "frame " << frame;
            ASSERT_EQ(tweens[0]->CompletedLoops(), tweens[1]->CompletedLoops()) << "frame " << frame;
        }
        TweenManager::KillAll();
    }
}

TEST_F(TweenTest, TheLastFramesOfAnOnlyLoopMatchTheTweensOwnMove)
{
    // Just before the end of a tween's only loop its time fraction may round to 1 or above: the walk's own frames
    // there still write what the tween's own frame writes (a reference whose every frame goes the full way), for
    // eases evaluated inline and through their function.
    constexpr float Lengths[] = {0.7f, 1.0f / 3.0f, 0.03f, 0.103f, 3.0f, 0.111f};
    int fractionsFromOne = 0;
    for (const Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuint, Ease::OutBack})
        for (const float length : Lengths)
        {
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease) << " length " << length);
            float walked = 0.0f;
            float moved = 0.0f;
            auto tween = Tweens::To([&] { return walked; }, [&](float v) { walked = v; }, 5.0f, length);
            auto reference = Tweens::To([&] { return moved; }, [&](float v) { moved = v; }, 5.0f, length);
            for (auto* t : {tween.get(), reference.get()})
                t->SetEase(ease);
            // Four steps of one float each up to the last float before the end; the first frame, after the jump,
            // goes the full way, the others the walk's own.
            const float ulp = length - std::nextafter(length, 0.0f);
            for (auto* t : {tween.get(), reference.get()})
                t->Goto(length - 5.0f * ulp, true);
            for (int frame = 0; frame < 4; ++frame)
            {
                reference->Play(); // its frame is dropped: the walk moves it the full way
                Step(1, ulp, ulp);
                ASSERT_TRUE(tween->IsActive());
                ASSERT_EQ(tween->Elapsed(), reference->Elapsed()) << "frame " << frame;
                ASSERT_EQ(walked, moved) << "frame " << frame;
                if (tween->Elapsed() * (1.0f / length) >= 1.0f)
                    ++fractionsFromOne;
            }
            TweenManager::KillAll();
        }
    // Some of the lengths meet it (0.03, 0.103, 0.111).
    EXPECT_GT(fractionsFromOne, 0);
    // A loop too short for a finite inverse keeps its start value while no time passes.
    auto tiny = TweenValue(5.0f, 1.0e-40f);
    tiny->SetEase(Ease::OutQuad);
    Step(3, 0.0f, 0.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tiny->IsActive());
}

TEST_F(TweenTest, ASetterMayKillOrMakeTweensWhileTheWalkCallsIt)
{
    // From the second frame on the setters are called from the manager's walk; on its third write the middle
    // tween's setter kills or makes tweens. The others move on as if nothing happened, the killed ones write no
    // more, and made ones start on the next update.
    struct Tweens3
    {
        Ptr<FloatTweener> before, acting, after;
        std::vector<Ptr<FloatTweener>> made;
        float madeValue = 0.0f;
    };
    // Where the tween before and the one after end up after five frames, and how often the acting one wrote.
    struct Case
    {
        const char* name;
        std::function<void(Tweens3&)> act;
        float before;
        int actingWrites;
        float after;
    };
    auto makeMany = [](Tweens3& t) {
        // Enough to move every array of the list and to make it long enough to be read ahead.
        for (int i = 0; i < 1500; ++i)
            t.made.push_back(Tweens::To([] { return 0.0f; }, [&t](float v) { t.madeValue = v; }, 1.0f, 1.0f));
    };
    const Case cases[] = {
        {"kills its own tween", [](Tweens3& t) { t.acting->Kill(); }, 0.5f, 3, 0.5f},
        {"kills the tween after", [](Tweens3& t) { t.after->Kill(); }, 0.5f, 5, 0.2f},
        {"kills the tween before", [](Tweens3& t) { t.before->Kill(); }, 0.3f, 5, 0.5f},
        {"makes many tweens", makeMany, 0.5f, 5, 0.5f},
        {"replaces its own tween",
         [&](Tweens3& t) {
             t.acting->Kill();
             makeMany(t);
         },
         0.5f, 3, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tweens3 t;
        float before = 0.0f;
        float after = 0.0f;
        int actingWrites = 0;
        auto linear = [](Ptr<FloatTweener> tween) {
            tween->SetEase(Ease::Linear);
            return tween;
        };
        t.before = linear(Tweens::To([] { return 0.0f; }, [&](float v) { before = v; }, 1.0f, 1.0f));
        t.acting = linear(Tweens::To([] { return 0.0f; },
                                     [&](float) {
                                         if (++actingWrites == 3)
                                             c.act(t);
                                     },
                                     1.0f, 1.0f));
        t.after = linear(Tweens::To([] { return 0.0f; }, [&](float v) { after = v; }, 1.0f, 1.0f));
        Step(5);
        EXPECT_NEAR(before, c.before, 1e-5f);
        EXPECT_NEAR(after, c.after, 1e-5f);
        EXPECT_EQ(actingWrites, c.actingWrites);
        EXPECT_EQ(t.acting->IsActive(), c.actingWrites == 5);
        EXPECT_NEAR(t.before->Elapsed(), c.before, 1e-5f);
        EXPECT_NEAR(t.after->Elapsed(), c.after, 1e-5f);
        // Made on the third frame: moved from the fourth on.
        if (!t.made.empty())
        {
            EXPECT_NEAR(t.madeValue, 0.2f, 1e-5f);
            EXPECT_NEAR(t.made.back()->Elapsed(), 0.2f, 1e-5f);
        }
        TweenManager::KillAll();
    }
}

TEST_F(TweenTest, AStatefulSetterIsTheOneCalledOnEveryFrame)
{
    // The walk calls the tween's own setter, not a copy: its state counts every write.
    int seen = 0;
    auto tween = Tweens::To([] { return 0.0f; }, [&seen, writes = 0](float) mutable { seen = ++writes; }, 1.0f, 1.0f);
    tween->SetEase(Ease::OutQuad);
    Step(6);
    EXPECT_EQ(seen, 6);
}

TEST_F(TweenTest, CallbacksThatThrowAreLoggedAndTheTweenCarriesOn)
{
    auto tween = TweenValue(1.0f, 0.2f);
    tween->OnStart([] { throw std::runtime_error("broken start"); });
    Step(2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(log().ContainsFragment("broken start"));
}

TEST_F(TweenTest, ACallbackMayReplaceOrClearItselfAndKillItsOwnTween)
{
    int firstCalls = 0;
    int replacementCalls = 0;
    auto tween = TweenValue(1.0f, 0.1f);
    tween->OnComplete([&] {
        ++firstCalls;
        tween->OnComplete([&] { ++replacementCalls; });
        tween->Kill();
    });
    tween->OnKill([&] { tween->OnKill(nullptr); });
    Step(2);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(replacementCalls, 0);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, CurveAndCustomEases)
{
    AnimationCurve halfway({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    auto curved = TweenValue(10.0f, 1.0f);
    curved->SetEase(halfway);
    EXPECT_TRUE(curved->HasCurveEase());
    Step(5);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    curved->Kill();

    value = 0.0f;
    auto custom = TweenValue(10.0f, 1.0f);
    custom->SetEase([](float time, float duration, float, float) { return std::sqrt(time / duration); });
    Step(4);
    EXPECT_NEAR(value, 10.0f * std::sqrt(0.4f), 1e-4f);
    custom->SetEase(Ease::Linear);
    EXPECT_FALSE(custom->HasCustomEase());
}

TEST_F(TweenTest, PlainEaseKeepsTheOvershootSetBefore)
{
    auto tween = TweenValue(1.0f, 1.0f);
    tween->SetEase(Ease::OutElastic, 2.0f, 0.5f);
    tween->SetEase(Ease::OutElastic);
    EXPECT_EQ(tween->EaseOvershootOrAmplitude(), 2.0f);
    EXPECT_EQ(tween->EasePeriod(), 0.5f);
    EXPECT_NEAR(tween->EasedFraction(0.25f), EvaluateEase(Ease::OutElastic, 0.25f, 2.0f, 0.5f), 1e-6f);
}

TEST_F(TweenTest, TypedTweensAndSnapping)
{
    int count = 0;
    auto whole = Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f);
    whole->SetEase(Ease::Linear);
    Vector3 position;
    auto moved =
        Tweens::To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(3, 6, 9), 1.0f);
    moved->SetEase(Ease::Linear);
    moved->SetSnapping(true);
    Quaternion turn = Quaternion::identity();
    auto turned = Tweens::To<Quaternion>([&] { return turn; }, [&](Quaternion q) { turn = q; },
                                         Quaternion::Euler(0, 90, 0), 1.0f);
    turned->SetEase(Ease::Linear);
    Rect area;
    auto grown = Tweens::To<Rect>([&] { return area; }, [&](Rect r) { area = r; }, Rect(10, 20, 30, 40), 1.0f);
    grown->SetEase(Ease::Linear);
    Color tint = Color::black();
    auto tinted = Tweens::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, Color::white(), 1.0f);
    tinted->SetEase(Ease::Linear);

    Step(5);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(position, Vector3(2, 3, 4)); // 1.5, 3, 4.5 rounded halves to even
    EXPECT_NEAR(turn.eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(area, Rect(5, 10, 15, 20));
    EXPECT_NEAR(tint.g, 0.5f, 1e-6f);
    Step(5);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(position, Vector3(3, 6, 9));
}

TEST_F(TweenTest, StaleHandleAnswersNotAliveAndIgnoresControls)
{
    auto tween = TweenValue(1.0f, 0.1f);
    Step(2);
    ASSERT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    tween->Rewind();
    tween->Goto(0.0f, true);
    tween->Complete();
    tween->Kill(true);
    tween->SetUpdate(UpdateTiming::Late);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}

// Running tweens take a shorter path once started; a change made between frames must still reach the next one.
TEST_F(TweenTest, ChangesToARunningTweenReachItsNextFrame)
{
    struct Case
    {
        const char* name;
        std::function<void(FloatTweener&)> change;
        float expected; // two frames after the change
    };
    const Case cases[] = {
        {"nothing", [](FloatTweener&) {}, 1.5f},
        {"time scale", [](FloatTweener& t) { t.SetTimeScale(2.0f); }, 2.1f},
        {"pause", [](FloatTweener& t) { t.Pause(); }, 0.9f},
        {"ease", [](FloatTweener& t) { t.SetEase(Ease::InQuad); }, 0.75f},
        {"snapping", [](FloatTweener& t) { t.SetSnapping(true); }, 2.0f},
        {"goto", [](FloatTweener& t) { t.Goto(0.1f, true); }, 0.9f},
        {"rewind", [](FloatTweener& t) { t.Rewind(); }, 0.0f},
        {"kill", [](FloatTweener& t) { t.Kill(); }, 0.9f},
    };
    for (const Case& c : cases)
    {
        value = 0.0f;
        auto tween = TweenValue(3.0f, 1.0f);
        tween->SetEase(Ease::Linear);
        Step(3);
        c.change(*tween);
        Step(2);
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.name;
        TweenManager::KillAll();
    }
}
