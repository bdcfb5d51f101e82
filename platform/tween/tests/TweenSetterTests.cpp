// The setters of running float tweens, which the manager keeps beside its walk while their frames are plain: each
// stays the one object the tween was made with, whatever its own code does to the tweens while it runs.
#include "platform/tween/tests/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace TweenTesting;

namespace TweenSetterTestSupport
{
// One write a setter saw: its own count of calls, the value, and how many of its calls had returned before.
struct Write
{
    int call = 0;
    float value = 0.0f;
    int returned = 0;
    bool operator==(const Write&) const = default;
};
using Writes = std::vector<Write>;

// A linear tween from 0 to 1 over 1 s whose stateful setter logs each write into `log` and, on its third call,
// runs `act` (if any).
Ptr<FloatTweener> Logged(Writes* log, const std::function<void()>* act = nullptr)
{
    auto tween = Tweens::To([] { return 0.0f; },
                            [log, act, calls = 0, returned = 0](float v) mutable {
                                log->push_back({++calls, v, returned});
                                if (calls == 3 && act != nullptr && *act)
                                    (*act)();
                                ++returned;
                            },
                            1.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    return tween;
}
} // namespace TweenSetterTestSupport

using namespace TweenSetterTestSupport;

TEST_F(TweenTest, ASetterActingOnTweensWhileTheWalkHoldsItBehavesAsOneMovedTheFullWay)
{
    // Three tweens; on its third write the middle one's setter acts on itself or the others. Five frames, then
    // every tween still there plays three more. The run whose setters the walk holds shows what the run does
    // whose frames are dropped before every update (each moved the full way by the tween itself).
    struct Three
    {
        Ptr<FloatTweener> before, acting, after;
    };
    struct Case
    {
        const char* name;
        std::function<void(Three&)> act;
    };
    auto target = MakeObject<Target>();
    const Case cases[] = {
        {"kills its own tween", [](Three& t) { t.acting->Kill(); }},
        {"completes its own tween", [](Three& t) { t.acting->Complete(); }},
        {"pauses its own tween", [](Three& t) { t.acting->Pause(); }},
        {"sends its own tween on", [](Three& t) { t.acting->Goto(0.75f, true); }},
        {"doubles its own time scale", [](Three& t) { t.acting->SetTimeScale(2.0f); }},
        {"links its own tween to a target", [&](Three& t) { t.acting->SetTarget(target); }},
        {"moves its own tween to the late timing", [](Three& t) { t.acting->SetUpdate(UpdateTiming::Late); }},
        {"kills the tween after", [](Three& t) { t.after->Kill(); }},
        {"kills the tween before", [](Three& t) { t.before->Kill(); }},
        {"pauses the tween after", [](Three& t) { t.after->Pause(); }},
        {"sends the tween after on", [](Three& t) { t.after->Goto(0.75f, true); }},
        {"sends the tween before back", [](Three& t) { t.before->Goto(0.05f, true); }},
        {"completes the tween after", [](Three& t) { t.after->Complete(); }},
        {"kills every tween", [](Three&) { TweenManager::KillAll(); }},
        {"kills every tween, completing", [](Three&) { TweenManager::KillAll(true); }},
        {"pauses its own tween and throws",
         [](Three& t) {
             t.acting->Pause();
             throw std::runtime_error("broken setter");
         }},
    };
    struct Run
    {
        Writes writes[3];
        bool active[3] = {};
        bool playing[3] = {};
        float elapsed[3] = {};
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Run runs[2];
        for (int fullWay = 0; fullWay < 2; ++fullWay)
        {
            Run& run = runs[fullWay];
            Three t;
            const std::function<void()> act = [&] { c.act(t); };
            t.before = Logged(&run.writes[0]);
            t.acting = Logged(&run.writes[1], &act);
            t.after = Logged(&run.writes[2]);
            const Ptr<FloatTweener> all[3] = {t.before, t.acting, t.after};
            for (int frame = 0; frame < 8; ++frame)
            {
                if (frame == 5)
                    for (const auto& tween : all)
                        tween->Play();
                if (fullWay == 1)
                    for (const auto& tween : all)
                        tween->SetTimeScale(tween->TimeScale()); // drops its frame
                Step(1);
                TweenManager::LateUpdate(Frame, Frame);
            }
            for (int k = 0; k < 3; ++k)
            {
                run.active[k] = all[k]->IsActive();
                run.playing[k] = all[k]->IsPlaying();
                run.elapsed[k] = all[k]->Elapsed();
            }
            TweenManager::KillAll();
        }
        for (int k = 0; k < 3; ++k)
        {
            SCOPED_TRACE(k);
            EXPECT_EQ(runs[0].writes[k], runs[1].writes[k]);
            EXPECT_EQ(runs[0].active[k], runs[1].active[k]);
            EXPECT_EQ(runs[0].playing[k], runs[1].playing[k]);
            EXPECT_EQ(runs[0].elapsed[k], runs[1].elapsed[k]);
        }
        // The acting setter is the one object throughout: its calls count on without a gap or a repeat.
        const Writes& acting = runs[0].writes[1];
        ASSERT_GE(acting.size(), 3u);
        for (size_t n = 0; n < acting.size(); ++n)
            EXPECT_EQ(acting[n].call, static_cast<int>(n) + 1);
    }
}

TEST_F(TweenTest, HeldSettersStayTheSameObjectsWhileTheListGrowsAndCompacts)
{
    // Enough tweens for the walk to read ahead; half of them killed (the list compacts after the next update), then
    // as many made (it grows), some from inside a setter during a walk. Every setter counts its own calls.
    constexpr int Count = 1200;
    struct Seen
    {
        int calls = 0;
        float value = 0.0f;
    };
    std::vector<Seen> seen(3 * Count + 1);
    std::vector<Ptr<FloatTweener>> tweens;
    auto make = [&](size_t k) {
        tweens.push_back(Tweens::To([] { return 0.0f; },
                                    [slot = &seen[k], calls = 0](float v) mutable {
                                        slot->calls = ++calls;
                                        slot->value = v;
                                    },
                                    10.0f, 10.0f));
        tweens.back()->SetEase(Ease::Linear);
    };
    for (size_t k = 0; k < Count; ++k)
        make(k);
    Step(2);
    for (size_t k = 0; k < Count; k += 2)
        tweens[k]->Kill();
    Step(1); // compacts after the walk
    for (size_t k = Count; k < 2 * Count; ++k)
        make(k);
    // A setter that makes more while the walk holds it.
    std::function<void()> makeMore = [&] {
        for (size_t k = 2 * Count; k < 3 * Count; ++k)
            make(k);
    };
    Writes maker;
    auto makerTween = Logged(&maker, &makeMore);
    Step(4);
    for (size_t k = 0; k < Count; ++k)
    {
        const int frames = k % 2 == 0 ? 2 : 7;
        ASSERT_EQ(seen[k].calls, frames) << k;
        ASSERT_NEAR(seen[k].value, 0.1f * static_cast<float>(frames), 1e-4f) << k;
        if (k % 2 == 1)
        {
            ASSERT_NEAR(tweens[k]->Elapsed(), 0.7f, 1e-5f) << k;
        }
    }
    for (size_t k = Count; k < 2 * Count; ++k)
        ASSERT_EQ(seen[k].calls, 4) << k;
    // Made during the third of those updates: moved by the fourth.
    for (size_t k = 2 * Count; k < 3 * Count; ++k)
        ASSERT_EQ(seen[k].calls, 1) << k;
    EXPECT_EQ(maker.size(), 4u);
    EXPECT_EQ(TweenManager::ActiveTweenCount(), Count / 2 + 2 * Count + 1);
}

TEST_F(TweenTest, TheSetterOfAKilledTweenGoesWithItEvenWhenItHoldsTheTween)
{
    // A setter that holds its own tween: the cycle goes once the killed tween is dropped, whether it was killed from
    // outside or by the setter itself while the walk called it.
    for (bool fromItsSetter : {false, true})
    {
        SCOPED_TRACE(fromItsSetter);
        auto sentinel = std::make_shared<int>(0);
        std::weak_ptr<int> watched = sentinel;
        auto own = std::make_shared<Ptr<FloatTweener>>();
        *own = Tweens::To([] { return 0.0f; },
                          [own, calls = std::move(sentinel), fromItsSetter](float) {
                              if (++*calls == 3 && fromItsSetter)
                                  (*own)->Kill();
                          },
                          1.0f, 1.0f);
        Step(2);
        if (!fromItsSetter)
            (*own)->Kill();
        own.reset();
        Step(2);
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(TweenManager::ActiveTweenCount(), 0);
    }
}

TEST_F(TweenTest, AFloatTweenThatRanAloneStaysWithItsSetterWhenASequenceRefusesIt)
{
    Writes writes;
    auto tween = Logged(&writes);
    Step(2);
    auto sequence = Tweens::NewSequence();
    EXPECT_ANY_THROW(sequence->Append(tween));
    // A new tween placed in the sequence instead, its setter then kept by the sequence.
    Writes nestedWrites;
    sequence->Append(Logged(&nestedWrites));
    Step(3);
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes.back().call, 5);
    EXPECT_EQ(writes.back().returned, 4);
    EXPECT_NEAR(writes.back().value, 0.5f, 1e-6f);
    EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-6f);
    ASSERT_FALSE(nestedWrites.empty());
    EXPECT_EQ(nestedWrites.back().call, static_cast<int>(nestedWrites.size()));
    EXPECT_NEAR(nestedWrites.back().value, 0.3f, 1e-6f);
}

TEST_F(TweenTest, ATweenLeavingTheWalksHeldFrameKeepsTheLoopsItPlayedThere)
{
    // Loops of 0.25 s crossed inside the walk's held frame; the frame goes (pause, time scale, goto) after 1.15 s:
    // the tween tells the loops and the time it reached there, and plays on from them as its twin moved the full
    // way every frame does.
    struct Case
    {
        const char* name;
        std::function<void(FloatTweener&)> leave;
    };
    const Case cases[] = {
        {"pause", [](FloatTweener& t) { t.Pause(); }},
        {"time scale", [](FloatTweener& t) { t.SetTimeScale(1.0f); }},
        {"goto where it is", [](FloatTweener& t) { t.Goto(t.Elapsed(), true); }},
    };
    for (const Case& c : cases)
        for (const int loops : {-1, 7})
            for (const LoopType type : {LoopType::Yoyo, LoopType::Restart})
            {
                SCOPED_TRACE(testing::Message() << c.name << " loops " << loops << " type " << static_cast<int>(type));
                float values[2] = {};
                Ptr<FloatTweener> tweens[2];
                for (int k = 0; k < 2; ++k)
                {
                    tweens[k] = Tweens::To([] { return 0.0f; }, [&values, k](float v) { values[k] = v; }, 4.0f, 0.25f);
                    tweens[k]->SetEase(Ease::OutQuad).SetLoops(loops, type);
                }
                for (int frame = 0; frame < 20; ++frame)
                {
                    if (frame == 11)
                        for (const auto& tween : tweens)
                            c.leave(*tween);
                    if (frame == 13)
                        for (const auto& tween : tweens)
                            tween->Play();
                    tweens[1]->SetTimeScale(1.0f); // its frame is dropped: moved the full way
                    Step(1);
                    ASSERT_EQ(values[0], values[1]) << "frame " << frame;
                    ASSERT_EQ(tweens[0]->CompletedLoops(), tweens[1]->CompletedLoops()) << "frame " << frame;
                    ASSERT_EQ(tweens[0]->Elapsed(false), tweens[1]->Elapsed(false)) << "frame " << frame;
                    ASSERT_EQ(tweens[0]->Elapsed(), tweens[1]->Elapsed()) << "frame " << frame;
                }
                EXPECT_GE(tweens[0]->CompletedLoops(), 7);
                TweenManager::KillAll();
            }
}
