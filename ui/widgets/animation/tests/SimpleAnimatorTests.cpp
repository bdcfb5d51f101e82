/*
 * Pins down when an ASimpleAnimator runs its end callback, by stepping one frame at a time and
 * recording the frame in which the callback ran. The fixture puts an Animation and a
 * RecordingAnimator on one object; Define registers clips, Recorder makes the callback, and
 * StepCounting moves the frame counter and the engine together. Expected numbers follow from start
 * frame + clip frames * exit time / speed. The tests then vary what ends or replaces a wait: a
 * newer clip, a loop, an outside stop, disabling, and bad input.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "ui/widgets/animation/ASimpleAnimator.h"

namespace SimpleAnimatorTestSupport
{

using namespace Engine;
using Vesk::Animations::AnimationClipDefinition;
using Clip = Ptr<AnimationClipDefinition>;

// An animator that records its start and stop hooks as "start <clip>" and "stop <clip>".
class RecordingAnimator final : public Vesk::Animations::ASimpleAnimator<AnimationClipDefinition>
{
public:
    // Filled in call order, so a test can compare the whole sequence and catch extra or missing
    // calls.
    std::vector<std::string> hooks;

protected:
    void OnAnimClipStartedPlaying(const Clip& anim) override { hooks.push_back("start " + anim->Name()); }
    void OnAnimClipStopPlaying(const Clip& anim) override { hooks.push_back("stop " + anim->Name()); }
};

// Steps are 1/64 s: a clip of 0.5 s lasts 32 frames.
class SimpleAnimatorTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto object = GameObject::Create("Animated");
        player = object->AddComponent<Animation>();
        animator = object->AddComponent<RecordingAnimator>();
        animator->SetAnimationComponent(player);
    }

    // Builds a 0.5 s clip and registers it, because playing an unregistered clip ends its wait
    // after two frames.
    Clip Define(const std::string& name, float exitTime = 1.0f, float speed = 1.0f)
    {
        auto anim = MakeObject<AnimationClipDefinition>(MakeObject<AnimationClip>(name, 0.5f), speed, exitTime);
        animator->RegisterAnimation(anim);
        return anim;
    }
    // A callback that records the frame it ran in.
    std::function<void()> Recorder(std::vector<int>& frames)
    {
        // The vector is captured by reference and must outlive the wait; the frame is read when
        // the callback runs, not when it is made.
        return [this, &frames] { frames.push_back(frame); };
    }
    void StepCounting(int frames)
    {
        for (int index = 0; index < frames; ++index)
        {
            // Counted before the step, so a callback during the first step records 1, not 0.
            ++frame;
            Step(1);
        }
    }

    Ptr<Animation> player;
    Ptr<RecordingAnimator> animator;
    int frame = 0;
};

TEST_F(SimpleAnimatorTest, TheEndCallbackComesAtTheExitTime)
{
    struct Case
    {
        float exitTime;
        float speed;
        int expectedFrame;
    } cases[] = {
        {1.0f, 1.0f, 32}, // the end: the clip stops and rewinds
        {0.5f, 1.0f, 16}, // half way, for chaining before the end
        {1.0f, 2.0f, 16}, // the registered speed counts
        {0.0f, 1.0f, 2},  // at once after the two frames the clip state needs
    };
    for (const Case& test : cases)
    {
        const Clip anim = Define("Wave", test.exitTime, test.speed);
        std::vector<int> called;
        // The counter restarts for each case, and 40 frames outlast the slowest one (32), so no
        // wait carries over into the next case.
        frame = 0;
        animator->PlayAnimation(anim, Recorder(called));
        StepCounting(40);
        EXPECT_EQ(called, std::vector<int>{test.expectedFrame}) << test.exitTime << " " << test.speed;
        EXPECT_FALSE(animator->IsAwaitingClipFinish());
    }
}

TEST_F(SimpleAnimatorTest, ANewerClipCancelsTheCallbackOfTheOneBefore)
{
    const Clip first = Define("First");
    const Clip second = Define("Second", 0.5f);
    std::vector<int> firstCalled;
    std::vector<int> secondCalled;
    animator->PlayAnimation(first, Recorder(firstCalled));
    StepCounting(10);
    animator->PlayAnimation(second, Recorder(secondCalled));
    StepCounting(60);

    EXPECT_TRUE(firstCalled.empty());
    // Second starts after frame 10 and exits half way through its 32 frames: 10 + 16 = 26.
    EXPECT_EQ(secondCalled, std::vector<int>{26});
    // Replacing First triggers its stop hook; Second running out by itself at frame 42 records
    // none and stays current.
    EXPECT_EQ(animator->hooks, (std::vector<std::string>{"start First", "stop First", "start Second"}));
    EXPECT_EQ(animator->CurrentAnimation(), second);
}

TEST_F(SimpleAnimatorTest, ACrossFadedClipCallsBackAtItsOwnExitTime)
{
    const Clip first = Define("First");
    const Clip second = Define("Second");
    animator->PlayAnimation(first);
    StepCounting(8);
    std::vector<int> called;
    animator->PlayAnimation(second, 0.25f, Recorder(called));
    // The 0.25 s fade takes 16 frames, so it is complete at frame 24, just when the weights are
    // checked.
    StepCounting(16);
    EXPECT_FALSE(player->IsPlaying("First")) << "faded out";
    EXPECT_EQ(player->GetState("Second")->weight(), 1.0f);
    StepCounting(30);
    // Counted from the start of the fade, not from its end: 8 + 32 = 40.
    EXPECT_EQ(called, std::vector<int>{40});
}

TEST_F(SimpleAnimatorTest, ALoopedClipWrapsAndNeverCallsBack)
{
    const Clip first = Define("First");
    animator->PlayAnimation(first, [] { FAIL() << "replaced before its end"; });
    animator->PlayAnimationLooped(Define("Loop"), 0.0f);
    // The loop drops the pending callback of First at once, before any frame has run.
    EXPECT_FALSE(animator->IsAwaitingClipFinish());
    StepCounting(40);
    EXPECT_TRUE(player->IsPlaying("Loop"));
    // 40 frames are one pass of 32 plus 8; multiples of 1/64 are exact in binary, so plain
    // equality holds.
    EXPECT_EQ(player->GetState("Loop")->time(), 8.0f / 64.0f);
}

TEST_F(SimpleAnimatorTest, AClipStoppedFromElsewhereCallsBack)
{
    const Clip anim = Define("Wave");
    std::vector<int> called;
    animator->PlayAnimation(anim, Recorder(called));
    StepCounting(5);
    player->Stop();
    StepCounting(1);
    // The stop comes after frame 5 and the wait notices it in the next step, long before the
    // regular end at 32.
    EXPECT_EQ(called, std::vector<int>{6});
}

TEST_F(SimpleAnimatorTest, ACallbackCanChainTheNextClipWithItsOwnCallback)
{
    const Clip first = Define("First", 0.5f);
    const Clip second = Define("Second");
    std::vector<int> secondCalled;
    // The new wait begins inside the callback of the old one, so ending the old wait must not
    // clear the new one.
    animator->PlayAnimation(first, [&] { animator->PlayAnimation(second, Recorder(secondCalled)); });
    StepCounting(16);
    EXPECT_TRUE(animator->IsAwaitingClipFinish()) << "the chained wait is not dropped by the one that ended";
    StepCounting(40);
    // First exits at frame 16 and Second needs its full 32 from there: 16 + 32 = 48.
    EXPECT_EQ(secondCalled, std::vector<int>{48});
}

TEST_F(SimpleAnimatorTest, ACurrentClipSetByHandKeepsTheRunningExitTime)
{
    const Clip slow = Define("Slow");
    std::vector<int> called;
    animator->PlayAnimation(slow, Recorder(called));
    animator->SetCurrentAnimation(Define("Early", 0.1f));
    StepCounting(40);
    // The exit time of Early would fall at 0.1 * 32 = 3.2, so in frame 4; 32 shows that the wait
    // kept the value of Slow.
    EXPECT_EQ(called, std::vector<int>{32});
}

TEST_F(SimpleAnimatorTest, TheWaitStopsWithTheComponent)
{
    std::vector<int> called;
    animator->PlayAnimation(Define("Wave"), Recorder(called));
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->IsAwaitingClipFinish());
    // Runs past frame 32, where the callback would have come had the wait survived.
    StepCounting(40);
    EXPECT_TRUE(called.empty());
}

TEST_F(SimpleAnimatorTest, MissingPiecesAreLoggedAndPlayNothing)
{
    std::vector<int> called;
    animator->PlayAnimation(nullptr, Recorder(called));
    animator->PlayAnimation(MakeObject<AnimationClipDefinition>(), Recorder(called));
    animator->RegisterAnimation(MakeObject<AnimationClipDefinition>());
    EXPECT_EQ(log().Count(LogLevel::Error, "[RecordingAnimator] PlayAnimation - animation is null"), 1);
    EXPECT_EQ(log().Count(LogLevel::Error, "[RecordingAnimator] PlayAnimation - animation has no clip"), 1);
    EXPECT_EQ(log().Count(LogLevel::Error, "[RecordingAnimator] RegisterAnimation - animation has no clip"), 1);

    // Defined while the player is still set, so PlayAnimation is the only call made without one.
    const Clip anim = Define("Wave");
    animator->SetAnimationComponent(nullptr);
    animator->PlayAnimation(anim, Recorder(called));
    EXPECT_EQ(log().Count(LogLevel::Error, "[RecordingAnimator] PlayAnimation - AnimationComponent is not set"), 1);
    StepCounting(4);
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(animator->hooks.empty());
    EXPECT_EQ(animator->CurrentAnimation(), nullptr);
}

TEST_F(SimpleAnimatorTest, AClipThatWasNeverRegisteredEndsTheWaitAtOnce)
{
    auto unknown = MakeObject<AnimationClipDefinition>(MakeObject<AnimationClip>("Unknown", 0.5f));
    std::vector<int> called;
    animator->PlayAnimation(unknown, Recorder(called));
    StepCounting(4);
    // Frame 2, as with an exit time of 0: the wait ends by running the callback instead of
    // hanging.
    EXPECT_EQ(called, std::vector<int>{2});
}

} // namespace SimpleAnimatorTestSupport
