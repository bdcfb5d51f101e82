#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/tests/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace TweenTesting;

TEST_F(TweenTest, SequencePlacesTweensOnItsTimeline)
{
    float alpha = 1.0f;
    std::vector<std::string> sequenceCalls;
    auto sequence = Tweens::NewSequence();
    auto move = TweenValue(10.0f, 1.0f);
    move->SetEase(Ease::Linear);
    auto fade = Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.5f);
    fade->SetEase(Ease::Linear);
    sequence->Insert(0.0f, move).Insert(0.0f, fade).InsertCallback(0.75f, [&] { sequenceCalls.push_back("callback"); });
    sequence->OnComplete([&] { sequenceCalls.push_back("complete"); });
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 1);
    EXPECT_NEAR(sequence->Duration(), 1.0f, 1e-6f);

    Step(3);
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_NEAR(alpha, 0.4f, 1e-5f);
    Step(3);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_TRUE(fade->IsComplete());
    EXPECT_TRUE(sequenceCalls.empty());
    Step(5);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(sequenceCalls, (std::vector<std::string>{"callback", "complete"}));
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

TEST_F(TweenTest, PrependGoesBeforeEverythingEarlierPrependsIncluded)
{
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted("appended", 1.0f, 0.5f));
    sequence->Prepend(Noted("first prepend", 2.0f, 0.25f));
    sequence->Prepend(Noted("second prepend", 3.0f, 0.25f));
    sequence->PrependCallback(Note("prepended callback"));
    sequence->PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    Step(20);
    EXPECT_EQ(calls, (Calls{"prepended callback", "second prepend start", "second prepend done", "first prepend start",
                            "first prepend done", "appended start", "appended done"}));
}

TEST_F(TweenTest, InsertAtAQuarterSecondAndJoinWithTheLastAppended)
{
    auto sequence = Tweens::NewSequence();
    float joined = 0.0f;
    auto join = Tweens::To([&] { return joined; }, [&](float v) { joined = v; }, 1.0f, 0.5f);
    join->SetEase(Ease::Linear);
    auto inserted = Noted("inserted", 1.0f, 0.5f);
    sequence->AppendInterval(1.0f).Append(TweenValue(0.0f, 0.5f)).Join(join).Insert(0.25f, inserted);
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    Step(1, 0.2f, 0.2f);
    EXPECT_EQ(calls, Calls{});
    Step(1, 0.1f, 0.1f); // 0.3 s: 0.05 s into the inserted tween
    EXPECT_EQ(calls, Calls{"inserted start"});
    EXPECT_NEAR(value, 0.1f, 1e-5f);
    Step(1, 0.9f, 0.9f); // 1.2 s: the join runs with the appended tween from 1 s
    EXPECT_EQ(calls, (Calls{"inserted start", "inserted done"}));
    EXPECT_NEAR(joined, 0.4f, 1e-5f);
}

TEST_F(TweenTest, EverythingOnTheWayIsReachedOnceInTimeOrderEvenInOneBigStep)
{
    auto sequence = Tweens::NewSequence();
    auto inner = Tweens::NewSequence();
    inner->AppendCallback(Note("inner 0")).AppendInterval(0.1f).AppendCallback(Note("inner 0.1"));
    sequence->Append(Noted("a", 1.0f, 0.5f))
        .AppendCallback(Note("after a"))
        .Append(Noted("b", 2.0f, 0.5f))
        .InsertCallback(0.25f, Note("at 0.25"))
        .Insert(0.3f, inner)
        .InsertCallback(0.45f, Note("at 0.45"))
        .PrependCallback(Note("prepended"))
        .SetLoops(2);
    sequence->OnComplete(Note("complete"));
    Step(1, 10.0f, 10.0f);
    // Start callbacks run once; the rest once per loop. Things of the same time go in the order they were added.
    EXPECT_EQ(calls, (Calls{"prepended", "a start", "at 0.25", "inner 0", "inner 0.1", "at 0.45", "a done", "after a",
                            "b start", "b done", "prepended", "at 0.25", "inner 0", "inner 0.1", "at 0.45", "a done",
                            "after a", "b done", "complete"}));
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, YoyoSequenceEndsWhereItBeganAndCallsBackOnTheWayBack)
{
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted("move", 4.0f, 1.0f)).InsertCallback(0.5f, Note("half")).SetLoops(2, LoopType::Yoyo);
    Step(15);
    EXPECT_NEAR(value, 2.0f, 1e-4f); // half way back
    Step(10);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(calls, (Calls{"move start", "half", "move done", "half"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, SequenceDelayIsNotPartOfItsLoops)
{
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted("move", 1.0f, 0.5f)).SetDelay(1.0f).SetLoops(3);
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    Step(24); // 1 s of delay, then two loops and most of the third
    EXPECT_EQ(calls, (Calls{"move start", "move done", "move done"}));
    Step(1);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(calls, (Calls{"move start", "move done", "move done", "move done"}));
}

TEST_F(TweenTest, SequenceGotoThenComplete)
{
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted("a", 1.0f, 1.0f)).AppendCallback(Note("between")).Append(Noted("b", 3.0f, 1.0f));
    sequence->OnComplete(Note("complete"));
    sequence->Goto(1.5f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
    EXPECT_EQ(calls, Calls{}); // a jump calls nothing
    sequence->Goto(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-5f); // back: the second tween's start no longer shows
    sequence->Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (Calls{"a done", "between", "b done", "complete"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, RewindPutsTweensOfOnePropertyBackOnTheEarliestStart)
{
    value = 7.0f;
    auto sequence = Tweens::NewSequence();
    sequence->Append(TweenValue(1.0f, 0.5f)).Append(TweenValue(2.0f, 0.5f)).InsertCallback(0.0f, Note("start"));
    Step(8);
    ASSERT_GT(value, 1.0f);
    sequence->Rewind();
    EXPECT_EQ(value, 7.0f);
    sequence->Play();
    Step(1);
    EXPECT_EQ(calls, (Calls{"start", "start"}));
}

TEST_F(TweenTest, ZeroLengthSequencesCompleteWithoutNotANumber)
{
    auto empty = Tweens::NewSequence();
    empty->SetLoops(-1).OnComplete(Note("empty done"));
    auto instant = Tweens::NewSequence();
    instant->AppendCallback(Note("instant")).Append(TweenValue(5.0f, 0.0f)).SetLoops(3, LoopType::Yoyo);
    instant->SetEase(Ease::InOutElastic);
    auto nested = Tweens::NewSequence();
    auto inner = Tweens::NewSequence();
    nested->Append(inner).AppendInterval(0.0f);
    EXPECT_EQ(empty->Duration(), 0.0f);
    Step(1);
    EXPECT_EQ(calls, (Calls{"empty done", "instant"}));
    EXPECT_EQ(value, 5.0f);
    EXPECT_FALSE(std::isnan(instant->Elapsed(false)));
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
}

TEST_F(TweenTest, ACallbackThatKillsItsSequenceEndsTheWalk)
{
    auto sequence = Tweens::NewSequence();
    auto later = Noted("later", 1.0f, 1.0f);
    sequence->AppendCallback([&] {
        calls.push_back("killer");
        sequence->Kill();
    });
    sequence->AppendCallback(Note("never")).Append(later);
    sequence->OnKill(Note("killed"));
    Step(1, 5.0f, 5.0f);
    EXPECT_EQ(calls, (Calls{"killer", "killed"}));
    EXPECT_FALSE(later->IsActive());
    Step(3);
}

TEST_F(TweenTest, ACallbackThatMovesItsSequenceStopsTheStepUnderWay)
{
    auto sequence = Tweens::NewSequence();
    sequence->Append(Noted("a", 1.0f, 1.0f));
    sequence->InsertCallback(0.5f, [&] {
        calls.push_back("jump");
        sequence->Goto(0.0f, true);
    });
    sequence->InsertCallback(0.75f, Note("not this time"));
    Step(1, 0.8f, 0.8f);
    EXPECT_EQ(calls, (Calls{"a start", "jump"}));
    EXPECT_EQ(value, 0.0f);
    Step(1, 0.8f, 0.8f);
    EXPECT_EQ(calls, (Calls{"a start", "jump", "jump"}));
}

TEST_F(TweenTest, ACallbackThatKillsOtherTweensByTargetAndMakesNewOnes)
{
    auto target = MakeObject<Target>();
    float other = 0.0f;
    auto linked = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    linked->SetTarget(target);
    auto sequence = Tweens::NewSequence();
    Ptr<FloatTweener> made;
    sequence->AppendInterval(0.1f).AppendCallback([&] {
        TweenManager::Kill(target.get());
        made = TweenValue(1.0f, 0.1f);
    });
    Step(1);
    EXPECT_FALSE(linked->IsActive());
    EXPECT_EQ(value, 0.0f); // the new tween starts on the next update
    Step(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(made->IsActive());
}

TEST_F(TweenTest, ATargetLostInsideASequenceOnlyStopsThatTween)
{
    auto target = MakeObject<Target>();
    float other = 0.0f;
    auto linked = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    linked->SetTarget(target);
    auto sequence = Tweens::NewSequence();
    sequence->Insert(0.0f, linked).Insert(0.0f, TweenValue(1.0f, 1.0f));
    Step(2);
    float before = other;
    target->MarkDestroyed();
    Step(2);
    EXPECT_EQ(other, before);
    EXPECT_FALSE(linked->IsActive());
    EXPECT_TRUE(sequence->IsActive());
}

// A sequence drives its running float tweens from its own copy of their settings; a change made to one between
// frames must still reach the next frame, and the controls a nested tween ignores must stay ignored.
TEST_F(TweenTest, ChangesToANestedRunningTweenReachItsNextFrame)
{
    struct Case
    {
        const char* name;
        // Changes the tween, or with `inNestedSequence` the sequence between it and the root.
        std::function<void(FloatTweener&, Sequence&)> change;
        float expected; // two frames after the change
        bool inNestedSequence = false;
    };
    auto target = MakeObject<Target>();
    auto loseTarget = [&](Tween& t) {
        t.SetTarget(target);
        target->MarkDestroyed();
    };
    auto halfTime = [](float time, float, float, float) { return time * 0.5f; };
    const Case cases[] = {
        {"nothing", [](FloatTweener&, Sequence&) {}, 1.5f},
        {"time scale (ignored)", [](FloatTweener& t, Sequence&) { t.SetTimeScale(2.0f); }, 1.5f},
        {"pause (ignored)", [](FloatTweener& t, Sequence&) { t.Pause(); }, 1.5f},
        {"ease", [](FloatTweener& t, Sequence&) { t.SetEase(Ease::InQuad); }, 0.75f},
        {"custom ease", [&](FloatTweener& t, Sequence&) { t.SetEase(halfTime); }, 0.75f},
        {"snapping", [](FloatTweener& t, Sequence&) { t.SetSnapping(true); }, 2.0f},
        {"delay", [](FloatTweener& t, Sequence&) { t.SetDelay(0.2f); }, 0.9f},
        {"kill", [](FloatTweener& t, Sequence&) { t.Kill(); }, 0.9f},
        {"target lost", [&](FloatTweener& t, Sequence&) { loseTarget(t); }, 0.9f},
        {"nested sequence: nothing", [](FloatTweener&, Sequence&) {}, 1.5f, true},
        {"nested sequence: pause (ignored)", [](FloatTweener&, Sequence& s) { s.Pause(); }, 1.5f, true},
        {"nested sequence: ease", [](FloatTweener&, Sequence& s) { s.SetEase(Ease::InQuad); }, 0.75f, true},
        {"nested sequence: custom ease", [&](FloatTweener&, Sequence& s) { s.SetEase(halfTime); }, 0.75f, true},
        {"nested sequence: kill", [](FloatTweener&, Sequence& s) { s.Kill(); }, 0.9f, true},
        {"nested sequence: target lost", [&](FloatTweener&, Sequence& s) { loseTarget(s); }, 0.9f, true},
    };
    for (const Case& c : cases)
    {
        value = 0.0f;
        auto tween = TweenValue(3.0f, 1.0f);
        tween->SetEase(Ease::Linear);
        auto holder = Tweens::NewSequence();
        holder->Insert(0.0f, tween);
        if (c.inNestedSequence)
            Tweens::NewSequence()->Insert(0.0f, holder).AppendInterval(1.0f);
        Step(3);
        c.change(*tween, *holder);
        Step(2);
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.name;
        TweenManager::KillAll();
    }
}

TEST_F(TweenTest, ANestedSequenceKeptByTheCallerOutlivesItsDiscardedRoot)
{
    auto inner = Tweens::NewSequence();
    inner->Append(TweenValue(1.0f, 1.0f)).AppendCallback(Note("inner end"));
    auto middle = Tweens::NewSequence();
    middle->Append(inner).AppendCallback(Note("middle end"));
    auto root = Tweens::NewSequence();
    root->Append(middle).SetLoops(2, LoopType::Yoyo);
    Step(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner end", "middle end"}));
    root->Kill();
    root.reset();
    Step(1);
    EXPECT_FALSE(middle->IsActive());
    EXPECT_FALSE(inner->IsActive());
    EXPECT_EQ(middle->ChildCount(), 0);
    inner->Kill();
    Step(1);
}

TEST_F(TweenTest, ASetterKillingEverythingDuringAGotoFromOutsideTheFrameFreesNothingInUse)
{
    float other = 0.0f;
    auto sequence = Tweens::NewSequence();
    auto killer = Tweens::To([&] { return other; },
                             [&](float v) {
                                 other = v;
                                 if (v <= 0.5f)
                                     return;
                                 sequence->Kill();
                                 TweenManager::KillAll();
                             },
                             1.0f, 1.0f);
    killer->SetEase(Ease::Linear);
    sequence->Append(killer).Append(TweenValue(2.0f, 1.0f));
    Step(1);
    sequence->Goto(1.5f);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
    Step(2);
}

namespace
{
// The floats a test tree drives, its tweens and what its callbacks noted.
template <int Count> struct TreeFloats
{
    float values[Count] = {};
    std::vector<std::string> log;
    Ptr<FloatTweener> tweens[Count];
    // Called by every setter with the float's index and value.
    std::function<void(int, float)> onSet;

    Ptr<FloatTweener> Make(int k, float end, float duration, Ease ease)
    {
        tweens[k] = Tweens::To([this, k] { return values[k]; },
                               [this, k](float v) {
                                   values[k] = v;
                                   if (onSet)
                                       onSet(k, v);
                               },
                               end, duration);
        tweens[k]->SetEase(ease);
        return tweens[k];
    }
    void AddValues(std::string& state) const
    {
        for (float v : values)
        {
            char text[32];
            std::snprintf(text, sizeof(text), "%a ", static_cast<double>(v));
            state += text;
        }
    }
};

// Plays a tree built twice frame by frame: `replayed` runs as any tree does, `walked` has its root touched before
// every frame, so that it is walked in full each frame; both must agree on everything. `beforeFrame` is done to
// both trees before each frame; the tweens' state is compared every `stateEvery` frames (asking for it writes back
// what replays keep, which must also hold when nobody asks), the values and the log at every frame.
template <class Tree>
void ExpectReplayAsWalk(Tree& replayed, Tree& walked, const std::vector<float>& frames, int stateEvery,
                        const std::function<void(Tree&, size_t)>& beforeFrame)
{
    for (size_t frame = 0; frame < frames.size(); ++frame)
    {
        if (beforeFrame)
        {
            beforeFrame(replayed, frame);
            beforeFrame(walked, frame);
        }
        // A play state change of the root drops whatever it kept of its last walk.
        walked.root->SetTimeScale(1.0f);
        TweenManager::Update(frames[frame], frames[frame]);
        if (static_cast<int>(frame) % stateEvery == 0)
        {
            ASSERT_EQ(replayed.State(), walked.State()) << "frame " << frame;
        }
        ASSERT_TRUE(std::equal(std::begin(replayed.values), std::end(replayed.values), std::begin(walked.values)))
            << "frame " << frame;
        ASSERT_EQ(replayed.log, walked.log) << "frame " << frame;
    }
    // The walked tree never replays; the other must have, or the comparison proved nothing.
    EXPECT_EQ(walked.root->ReplayedFrames(), 0u);
    EXPECT_GT(replayed.root->ReplayedFrames(), 0u);
}

// A tree of nested sequences driving five floats.
struct NestedTree : TreeFloats<5>
{
    Ptr<Sequence> root;
    Ptr<Sequence> inner;
    Ptr<Sequence> deepest;
    Ptr<Sequence> looping;

    NestedTree()
    {
        auto make = [this](int k, float end, float duration, Ease ease) { return Make(k, end, duration, ease); };
        auto note = [this](std::string name) { return [this, name] { log.push_back(name); }; };
        deepest = Tweens::NewSequence();
        deepest->Append(make(0, 1.0f, 0.5f, Ease::OutQuad)).AppendCallback(note("deepest"));
        inner = Tweens::NewSequence();
        inner->Append(deepest).Join(make(1, 2.0f, 0.8f, Ease::InOutSine)).AppendCallback(note("inner"));
        looping = Tweens::NewSequence();
        looping->Append(make(4, 5.0f, 0.3f, Ease::Linear)).AppendCallback(note("loop")).SetLoops(3);
        root = Tweens::NewSequence();
        root->Append(inner)
            .Join(make(2, 3.0f, 0.7f, Ease::Linear))
            .Append(make(3, 4.0f, 1.3f, Ease::OutBack))
            .Append(looping)
            .InsertCallback(0.35f, note("root"));
        root->SetLoops(3, LoopType::Yoyo).OnComplete(note("done"));
    }

    // Everything one can ask of the tree's tweens, in one line.
    std::string State() const
    {
        std::string state;
        auto add = [&state](const Tween& tween) {
            char text[160];
            std::snprintf(text, sizeof(text), "%a %a %d %d %d %d|", static_cast<double>(tween.Elapsed()),
                          static_cast<double>(tween.Elapsed(false)), tween.CompletedLoops(), tween.IsComplete() ? 1 : 0,
                          tween.IsActive() ? 1 : 0, tween.IsStarted() ? 1 : 0);
            state += text;
        };
        for (const Tween* tween : {static_cast<const Tween*>(root.get()), static_cast<const Tween*>(inner.get()),
                                   static_cast<const Tween*>(deepest.get()), static_cast<const Tween*>(looping.get())})
            add(*tween);
        for (const auto& tween : tweens)
            add(*tween);
        AddValues(state);
        return state;
    }
};

// What happens to both trees at a frame before it is played.
using TreeAction = std::function<void(NestedTree&)>;

struct ReplayCase
{
    const char* name;
    // The frame lengths played, one after the other.
    std::vector<float> frames;
    // An action at a frame index, done to both trees.
    int actionFrame = -1;
    TreeAction action;
    // How often the tweens' state is compared (the values and the log at every frame): asking for it writes back
    // what replays keep, which must also hold when nobody asks.
    int stateEvery = 1;
};

// A setter of tween `k` that, once its value passes `above`, does `what` to the tree (once).
TreeAction OnceFromSetter(int k, float above, TreeAction what)
{
    return [k, above, what](NestedTree& tree) {
        tree.onSet = [&tree, k, above, what, done = false](int set, float v) mutable {
            if (set != k || !(v > above) || done)
                return;
            done = true;
            what(tree);
        };
    };
}

// Every setter logs what the tree and the manager answer at that moment.
void LogStateFromEverySetter(NestedTree& tree)
{
    tree.onSet = [&tree](int k, float) {
        tree.log.push_back(std::to_string(k) + " " + tree.State() + " " +
                           std::to_string(TweenManager::ActiveTweenCount()) + " " +
                           std::to_string(tree.inner->IsPlaying()) + std::to_string(tree.deepest->IsComplete()));
    };
}

std::vector<float> Frames(int count, float length) { return std::vector<float>(static_cast<size_t>(count), length); }

std::vector<float> Joined(std::initializer_list<std::vector<float>> parts)
{
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

TEST_F(TweenTest, ANestedTreeRunsAsItsFullWalkDoesFrameByFrame)
{
    const ReplayCase cases[] = {
        {"steady frames", Frames(260, 1.0f / 60.0f), -1, nullptr},
        {"uneven frames and jumps across nested loops",
         Joined({Frames(20, 0.02f),
                 {2.3f},
                 Frames(30, 0.013f),
                 {0.9f, 3.7f},
                 Frames(40, 0.05f),
                 {1.05f},
                 Frames(60, 0.017f)}),
         -1, nullptr},
        // The root's callback at 0.35: replayed frames come to a few tolerances short of it, then within one.
        {"frames that close in on a stop by less than its tolerance",
         Joined({Frames(10, 0.02f), {0.1499975f}, Frames(8, 4.0e-7f), Frames(40, 0.02f)}), -1, nullptr},
        {"a nested tween killed mid-run", Frames(120, 0.02f), 12, [](NestedTree& tree) { tree.tweens[0]->Kill(); }},
        {"a nested sequence killed mid-run", Frames(120, 0.02f), 12, [](NestedTree& tree) { tree.inner->Kill(); }},
        {"a nested tween's ease changed mid-run", Frames(120, 0.02f), 15,
         [](NestedTree& tree) { tree.tweens[1]->SetEase(Ease::InCubic); }},
        {"a setter that reads a nested tween and changes another", Frames(200, 0.02f), 0,
         [](NestedTree& tree) {
             tree.onSet = [&tree](int k, float v) {
                 if (k != 2)
                     return;
                 char text[64];
                 std::snprintf(text, sizeof(text), "read %a", static_cast<double>(tree.tweens[0]->Elapsed()));
                 tree.log.push_back(text);
                 if (v > 1.5f && tree.tweens[3]->GetEase() != Ease::InQuad)
                     tree.tweens[3]->SetEase(Ease::InQuad);
             };
         }},
        {"a setter that kills a nested tween walked after it", Frames(120, 0.02f), 0,
         [](NestedTree& tree) {
             tree.onSet = [&tree](int k, float v) {
                 if (k == 0 && v > 0.6f)
                     tree.tweens[2]->Kill();
             };
         }},
        {"a setter that kills the root", Frames(60, 0.02f), 0,
         [](NestedTree& tree) {
             tree.onSet = [&tree](int k, float v) {
                 if (k == 1 && v > 1.5f)
                     tree.root->Kill();
             };
         }},
        // Readers and controls from inside a replay, at every depth, walked before and after what they ask about.
        {"every setter reads every tween and the manager", Frames(200, 0.013f), 0, LogStateFromEverySetter},
        {"the state asked for only now and then", Frames(260, 1.0f / 60.0f), -1, nullptr, 37},
        // Frames of no time first: the nested sequences' walk is recorded standing on a stop, the replays move on.
        {"frames of no time on a stop, then steady frames", Joined({{0.0f, 0.0f, 0.0f}, Frames(300, 0.02f)}), -1,
         nullptr, 41},
        {"a deepest setter moves the root back", Frames(150, 0.02f), 0,
         OnceFromSetter(0, 0.5f, [](NestedTree& tree) { tree.root->Goto(0.1f, true); }), 11},
        {"a setter after the nested sequences moves the root ahead", Frames(150, 0.02f), 0,
         OnceFromSetter(2, 1.0f, [](NestedTree& tree) { tree.root->Goto(1.9f, true); }), 11},
        {"a deepest setter kills its own nested sequence", Frames(120, 0.02f), 0,
         OnceFromSetter(0, 0.4f, [](NestedTree& tree) { tree.inner->Kill(); }), 9},
        {"a setter completes the root", Frames(80, 0.02f), 0,
         OnceFromSetter(1, 1.0f, [](NestedTree& tree) { tree.root->Complete(); })},
        {"a setter pauses the root", Frames(120, 0.02f), 0,
         OnceFromSetter(2, 2.5f, [](NestedTree& tree) { tree.root->Pause(); }), 7},
        // Started with a setting that rules out plain frames, the tween keeps its setter; once the setting goes,
        // its frames are plain moves that its tree's replays leave to the walk.
        {"a nested tween snapping from the start until a setter stops it", Frames(200, 0.013f), 0,
         [](NestedTree& tree) {
             tree.tweens[1]->SetSnapping(true);
             tree.onSet = [&tree](int k, float v) {
                 if (k == 0 && v > 0.3f)
                     tree.tweens[1]->SetSnapping(false);
             };
         }},
    };
    for (const ReplayCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        TweenManager::KillAll();
        NestedTree replayed;
        NestedTree walked;
        ASSERT_NO_FATAL_FAILURE(ExpectReplayAsWalk<NestedTree>(
            replayed, walked, test.frames, test.stateEvery, [&test](NestedTree& tree, size_t frame) {
                if (test.action && static_cast<int>(frame) == test.actionFrame)
                    test.action(tree);
            }));
        EXPECT_FALSE(replayed.log.empty());
    }
}

namespace
{
// A tree small enough for the root to keep its record in itself: a nested sequence of a float and a callback,
// joined by a float, then another, looping back and forth; built twice as `NestedTree` is.
struct SmallTree : TreeFloats<3>
{
    Ptr<Sequence> root;
    Ptr<Sequence> inner;

    explicit SmallTree(Ease ease = Ease::OutQuad, Ease innerEase = Ease::Linear)
    {
        auto make = [this, ease](int k) { return Make(k, 1.0f + static_cast<float>(k), 1.0f, ease); };
        inner = Tweens::NewSequence();
        inner->Append(make(0)).AppendCallback([this] { log.push_back("inner"); });
        inner->SetEase(innerEase);
        root = Tweens::NewSequence();
        root->Append(inner).Join(make(1)).Append(make(2)).SetLoops(4, LoopType::Yoyo);
    }

    std::string State() const
    {
        std::string state;
        for (const Tween* tween :
             {static_cast<const Tween*>(root.get()), static_cast<const Tween*>(inner.get()),
              static_cast<const Tween*>(tweens[0].get()), static_cast<const Tween*>(tweens[1].get()),
              static_cast<const Tween*>(tweens[2].get())})
        {
            char text[160];
            std::snprintf(text, sizeof(text), "%a %d %d %d|", static_cast<double>(tween->Elapsed()),
                          tween->CompletedLoops(), tween->IsComplete() ? 1 : 0, tween->IsActive() ? 1 : 0);
            state += text;
        }
        AddValues(state);
        return state;
    }
};
} // namespace

TEST_F(TweenTest, ASmallNestedTreeRunsAsItsFullWalkDoesFrameByFrame)
{
    struct Case
    {
        const char* name;
        std::vector<float> frames;
        // Set on both trees before the first frame.
        std::function<void(SmallTree&)> setup;
        // How often the tweens' state is compared (the values and the log at every frame).
        int stateEvery = 1;
    };
    const Case cases[] = {
        {"steady frames through every loop", Frames(500, 1.0f / 60.0f), nullptr},
        {"the state asked for only now and then", Frames(500, 1.0f / 60.0f), nullptr, 43},
        {"uneven frames and jumps", Joined({Frames(30, 0.021f), {1.3f}, Frames(40, 0.013f), {2.9f}, Frames(90, 0.03f)}),
         nullptr},
        // Onto the stop at 1 exactly, then on by less than its tolerance: the walk after the stop is recorded where
        // the tween starting there still snaps to its start, and so are the first replays.
        {"frames of a fraction of a tolerance on from a stop",
         Joined({{0.5f, 0.5f}, Frames(8, 2.0e-7f), Frames(60, 0.02f)}), nullptr},
        {"every setter reads the tree", Frames(300, 0.017f),
         [](SmallTree& tree) {
             tree.onSet = [&tree](int k, float) { tree.log.push_back(std::to_string(k) + " " + tree.State()); };
         }},
        {"a setter kills the root", Frames(80, 0.02f),
         [](SmallTree& tree) {
             tree.onSet = [&tree](int k, float v) {
                 if (k != 1 || !(v > 1.6f) || !tree.root->IsActive())
                     return;
                 tree.log.push_back("kill");
                 tree.root->Kill();
             };
         }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        TweenManager::KillAll();
        SmallTree replayed;
        SmallTree walked;
        if (test.setup)
        {
            test.setup(replayed);
            test.setup(walked);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectReplayAsWalk<SmallTree>(replayed, walked, test.frames, test.stateEvery, nullptr));
        EXPECT_FALSE(replayed.log.empty());
    }
}

TEST_F(TweenTest, ASmallNestedTreeOfEveryEaseRunsAsItsFullWalkDoes)
{
    // Replays evaluate some eases inline and the rest through their functions: each must give the walk's values,
    // over steady and uneven frames and a jump; the nested sequence's own ease too (linear inline, any other
    // through its function).
    const std::vector<float> frames =
        Joined({Frames(200, 1.0f / 60.0f), Frames(150, 0.023f), {0.7f}, Frames(60, 0.011f)});
    for (bool easedInner : {false, true})
        for (int ease = static_cast<int>(EnumRange<Ease>::First); ease <= static_cast<int>(EnumRange<Ease>::Last);
             ++ease)
        {
            SCOPED_TRACE(std::to_string(ease) + (easedInner ? " (nested sequence too)" : ""));
            TweenManager::KillAll();
            const Ease innerEase = easedInner ? static_cast<Ease>(ease) : Ease::Linear;
            SmallTree replayed(static_cast<Ease>(ease), innerEase);
            SmallTree walked(static_cast<Ease>(ease), innerEase);
            ASSERT_NO_FATAL_FAILURE(ExpectReplayAsWalk<SmallTree>(replayed, walked, frames, 7, nullptr));
        }
}

TEST_F(TweenTest, ASmallNestedTreeTurnsAndCrossesAsOneWhoseTweensAllMoveInFull)
{
    // At its loop turns and crossings the tree's floats complete on the copy of their settings, and its renders
    // through stops keep the stops they end at; beside it, a tree whose tweens are all touched before every frame,
    // so that each moves through its own full move. Completions, loop counts and what setters and callbacks see
    // must agree.
    struct Case
    {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> frames;
        // Set on both trees before the first frame.
        std::function<void(SmallTree&)> setup;
        // The setup notes the turn it acts at.
        bool atTurn = false;
    };
    auto readEverything = [](SmallTree& tree) {
        tree.onSet = [&tree](int k, float) { tree.log.push_back(std::to_string(k) + " " + tree.State()); };
    };
    // Once the last float writes its end value, at the root's first turn at its end.
    auto atTheTurn = [](std::function<void(SmallTree&)> what) {
        return [what](SmallTree& tree) {
            tree.onSet = [&tree, what, done = false](int k, float v) mutable {
                if (k != 2 || v != 3.0f || done)
                    return;
                done = true;
                tree.log.push_back("turn " + tree.State());
                what(tree);
            };
        };
    };
    const Case cases[] = {
        {"endless yoyo loops", -1, LoopType::Yoyo, Frames(600, 1.0f / 60.0f), nullptr},
        {"endless yoyo loops read from every setter", -1, LoopType::Yoyo, Frames(600, 1.0f / 60.0f), readEverything},
        {"restart loops", 3, LoopType::Restart, Frames(400, 1.0f / 60.0f), readEverything},
        {"incremental loops", 3, LoopType::Incremental, Frames(400, 0.021f), readEverything},
        {"yoyo loops crossed by long frames now and then", 5, LoopType::Yoyo,
         Joined({Frames(100, 0.02f), {2.5f}, Frames(100, 0.02f), {4.1f}, Frames(100, 0.03f)}), readEverything},
        {"a setter at the turn kills the root", -1, LoopType::Yoyo, Frames(200, 1.0f / 60.0f),
         atTheTurn([](SmallTree& tree) { tree.root->Kill(); }), true},
        {"a setter at the turn pauses the root", -1, LoopType::Yoyo, Frames(200, 1.0f / 60.0f),
         atTheTurn([](SmallTree& tree) { tree.root->Pause(); }), true},
        {"a setter at the turn moves the root back", -1, LoopType::Yoyo, Frames(300, 1.0f / 60.0f),
         atTheTurn([](SmallTree& tree) { tree.root->Goto(0.5f, true); }), true},
        {"a setter at the turn changes the root's loops", -1, LoopType::Yoyo, Frames(300, 1.0f / 60.0f),
         atTheTurn([](SmallTree& tree) { tree.root->SetLoops(2, LoopType::Restart); }), true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        TweenManager::KillAll();
        SmallTree replayed;
        SmallTree walked;
        for (SmallTree* tree : {&replayed, &walked})
        {
            tree->root->SetLoops(test.loops, test.type);
            for (int k = 0; k < 3; ++k)
                tree->tweens[k]->OnComplete([tree, k] { tree->log.push_back("complete " + std::to_string(k)); });
            tree->inner->OnComplete([tree] { tree->log.push_back("inner complete " + tree->State()); });
            if (test.setup)
                test.setup(*tree);
        }
        ASSERT_NO_FATAL_FAILURE(
            ExpectReplayAsWalk<SmallTree>(replayed, walked, test.frames, 1, [&walked](SmallTree& tree, size_t) {
                if (&tree != &walked)
                    return;
                for (auto& tween : tree.tweens)
                    tween->SetTimeScale(1.0f);
                tree.inner->SetTimeScale(1.0f);
            }));
        EXPECT_FALSE(replayed.log.empty());
        if (test.atTurn)
        {
            EXPECT_TRUE(std::any_of(replayed.log.begin(), replayed.log.end(),
                                    [](const std::string& line) { return line.starts_with("turn "); }));
        }
    }
}

TEST_F(TweenTest, ATreeReplaysFromTheFrameAfterItsLoopTurns)
{
    // A turn renders the loop's end, a stop, then walks back from it: that walk is recorded, so the frame after a
    // turn replays, at either end.
    TweenManager::KillAll();
    SmallTree tree;
    tree.root->SetLoops(-1, LoopType::Yoyo);
    Step(1, 1.0f / 60.0f, 1.0f / 60.0f);
    int turns = 0;
    bool turned = false;
    for (int frame = 0; frame < 500; ++frame)
    {
        const uint32_t replayed = tree.root->ReplayedFrames();
        const int loops = tree.root->CompletedLoops();
        Step(1, 1.0f / 60.0f, 1.0f / 60.0f);
        if (turned)
        {
            EXPECT_EQ(tree.root->ReplayedFrames(), replayed + 1) << "frame " << frame << " after a turn";
        }
        turned = tree.root->CompletedLoops() != loops;
        turns += turned ? 1 : 0;
    }
    EXPECT_EQ(turns, 4);
}

TEST_F(TweenTest, ATreeReplaysAgainSoonAfterAChildsSettingsChange)
{
    // The change drops the tree's record and the copy of the child's settings: the next full move copies them
    // again, and the frames between the same stops replay once more, at every depth.
    const std::pair<const char*, std::function<void(SmallTree&)>> changes[] = {
        {"a nested float's ease", [](SmallTree& tree) { tree.tweens[0]->SetEase(Ease::InCubic); }},
        {"a root float's ease", [](SmallTree& tree) { tree.tweens[1]->SetEase(Ease::InCubic); }},
        {"the nested sequence's ease", [](SmallTree& tree) { tree.inner->SetEase(Ease::InQuad); }},
    };
    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE(name);
        TweenManager::KillAll();
        SmallTree tree;
        Step(10, 1.0f / 60.0f, 1.0f / 60.0f);
        change(tree);
        Step(3, 1.0f / 60.0f, 1.0f / 60.0f);
        const uint32_t before = tree.root->ReplayedFrames();
        // Still short of the stops at the nested sequence's end.
        Step(30, 1.0f / 60.0f, 1.0f / 60.0f);
        EXPECT_EQ(tree.root->ReplayedFrames() - before, 30u);
    }
}

namespace
{
// A setter with state of its own: it counts its calls and its copies, and holds a token while it exists.
struct CountingSetter
{
    float* value;
    int* copies;
    int* seen;
    std::shared_ptr<int> token;
    int calls = 0;

    CountingSetter(float* v, int* c, int* s, std::shared_ptr<int> t) : value(v), copies(c), seen(s), token(std::move(t))
    {
    }
    CountingSetter(const CountingSetter& other)
        : value(other.value), copies(other.copies), seen(other.seen), token(other.token), calls(other.calls)
    {
        ++*copies;
    }
    CountingSetter(CountingSetter&& other) = default;
    void operator()(float v)
    {
        *value = v;
        *seen = ++calls;
    }
};
} // namespace

TEST_F(TweenTest, ATreeDrivesEachFloatThroughTheOneSetterObjectItWasMadeWith)
{
    // Every call, from replays, walks, a jump or a completion, reaches the same setter: its count of its own calls
    // matches the calls seen, and it was never copied after the tween was made.
    constexpr int Floats = 3;
    float values[Floats] = {};
    int copies[Floats] = {};
    int seen[Floats] = {};
    int setterCalls[Floats] = {};
    auto token = std::make_shared<int>(0);
    Ptr<FloatTweener> tweens[Floats];
    for (int k = 0; k < Floats; ++k)
    {
        CountingSetter setter(&values[k], &copies[k], &seen[k], token);
        std::function<void(float)> counted = [setter, &setterCalls, k](float v) mutable {
            ++setterCalls[k];
            setter(v);
        };
        tweens[k] = Tweens::To([] { return 0.0f; }, std::move(counted), 1.0f + static_cast<float>(k), 1.0f);
        copies[k] = 0;
    }
    auto inner = Tweens::NewSequence();
    inner->Append(tweens[0]).AppendCallback(Note("inner"));
    auto root = Tweens::NewSequence();
    root->Append(inner).Join(tweens[1]).Append(tweens[2]).SetLoops(-1, LoopType::Yoyo);
    Step(80, 1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_GT(root->ReplayedFrames(), 60u);
    root->Goto(0.5f, true);
    Step(20, 1.0f / 60.0f, 1.0f / 60.0f);
    root->Complete();
    for (int k = 0; k < Floats; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_GT(setterCalls[k], 5);
        EXPECT_EQ(seen[k], setterCalls[k]);
        EXPECT_EQ(copies[k], 0);
    }
    EXPECT_EQ(values[1], 2.0f);
    // The tree's release drops the setters, also those of children the caller still holds.
    root.reset();
    inner.reset();
    Step(1);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(tweens[0]->IsActive());
}

TEST_F(TweenTest, AFloatOutlivingItsTreeFreesItsSetterOnce)
{
    // Trees of one, several and more floats than a root keeps in itself, each discarded while its floats are
    // held from outside.
    for (int floats : {1, 4, 9})
    {
        SCOPED_TRACE(floats);
        auto token = std::make_shared<int>(0);
        std::vector<Ptr<FloatTweener>> kept;
        auto root = Tweens::NewSequence();
        for (int k = 0; k < floats; ++k)
        {
            kept.push_back(Tweens::To([] { return 0.0f; }, [this, token](float v) { value = v; }, 1.0f, 0.5f));
            root->Join(kept.back());
        }
        Step(2);
        EXPECT_EQ(token.use_count(), floats + 1);
        root->Kill();
        root.reset();
        Step(1);
        EXPECT_EQ(token.use_count(), 1);
        for (const auto& tween : kept)
            tween->Kill();
    }
}
