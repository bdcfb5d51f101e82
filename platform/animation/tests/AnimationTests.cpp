/*
 * Plays named clips on an `Animation` component frame by frame and checks the time, weight and
 * playing flag of their states. The fixture gives each test a new player with a clip "Long" of 1 s
 * and a clip "Short" of 0.5 s; a test starts one, calls `Step` for a number of frames and compares
 * exact values. The last test runs a coroutine beside the player, which polls the clip's state and
 * leaves what it saw in an `ExitSeen` shared with the test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/testing/EngineFixture.h"

namespace AnimationTestSupport
{

using namespace Engine;

// Steps are 1/64 s, so clip times below are exact.
class AnimationTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        player = GameObject::Create("Animated")->AddComponent<Animation>();
        player->AddClip(MakeObject<AnimationClip>("Long", 1.0f), "Long");
        player->AddClip(MakeObject<AnimationClip>("Short", 0.5f), "Short");
    }

    Ptr<Animation> player;
};

TEST_F(AnimationTest, ACrossFadeRunsTheNewClipFromItsStartWhileTheOldFadesOutAndStops)
{
    player->Play("Long");
    Step(16);
    ASSERT_TRUE(player->CrossFade("Short", 0.25f));
    const auto fadingOut = player->GetState("Long");
    const auto fadingIn = player->GetState("Short");

    // The fade of 0.25 s takes 16 frames, so 8 frames are half of it and both weights are 0.5.
    // "Short" stands at 8/64 = 0.125 s, a quarter of its length, and "Long", which goes on
    // playing, at 24/64 = 0.375 s.
    Step(8);
    EXPECT_EQ(fadingIn->time(), 0.125f);
    EXPECT_EQ(fadingIn->normalizedTime(), 0.25f);
    EXPECT_EQ(fadingIn->weight(), 0.5f);
    EXPECT_TRUE(player->IsPlaying("Long"));
    EXPECT_EQ(fadingOut->time(), 0.375f);
    EXPECT_EQ(fadingOut->weight(), 0.5f);

    Step(8);
    EXPECT_FALSE(player->IsPlaying("Long"));
    EXPECT_EQ(fadingOut->time(), 0.0f);
    EXPECT_EQ(fadingIn->normalizedTime(), 0.5f);
    EXPECT_EQ(fadingIn->weight(), 1.0f);
}

TEST_F(AnimationTest, OnceStopsAtTheEndAndRewindsWhileLoopWrapsAndClampHolds)
{
    struct Case
    {
        WrapMode mode;
        int frames;
        bool playing;
        float time;
    };
    // `Once` is tried on both sides of the end: 31 frames are 31/64 s, below 0.5 s, and the 32nd
    // reaches it. 40 frames overrun the end by 8, which `Loop` wraps to 8/64 s and `ClampForever`
    // drops.
    const Case cases[] = {
        {WrapMode::Once, 31, true, 31.0f / 64.0f}, {WrapMode::Once, 32, false, 0.0f},
        {WrapMode::Default, 32, false, 0.0f},      {WrapMode::Loop, 40, true, 8.0f / 64.0f},
        {WrapMode::ClampForever, 40, true, 0.5f},
    };
    for (const Case& item : cases)
    {
        player->Stop();
        player->SetWrapMode(item.mode);
        player->Play("Short");
        Step(item.frames);
        EXPECT_EQ(player->IsPlaying("Short"), item.playing) << static_cast<int>(item.mode) << " " << item.frames;
        EXPECT_EQ(player->GetState("Short")->time(), item.time) << static_cast<int>(item.mode) << " " << item.frames;
    }
}

TEST_F(AnimationTest, SpeedScalesTheAdvanceAndUnknownNamesAreRefused)
{
    player->GetState("Long")->SetSpeed(2.0f);
    player->Play("Long");
    Step(8);
    EXPECT_EQ(player->GetState("Long")->time(), 0.25f);
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_FALSE(player->CrossFade("Missing", 0.2f));
    // Each refused call logs one warning, and "Long" plays on.
    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(player->IsPlaying("Long"));
}

TEST_F(AnimationTest, ADisabledPlayerHoldsItsStates)
{
    player->Play("Long");
    Step(4);
    player->SetEnabled(false);
    Step(4);
    EXPECT_EQ(player->GetState("Long")->time(), 4.0f / 64.0f);
}

// What an end-of-clip wait saw when it ended.
struct ExitSeen
{
    int frame = -1;
    float normalizedTime = -1.0f;
};

// The end-of-clip wait of the simple animators: two frames, then each frame until the clip reaches the exit time
// or has stopped and rewound.
Task<> AwaitClipExit(Ptr<Animation> player, std::string name, float exitTime, std::shared_ptr<ExitSeen> seen)
{
    // Right after `Play` the time is 0, which the loop below takes for a rewound clip; without
    // these frames the wait would end at once.
    Task<> settle = Tasks::DelayFrame(2);
    co_await settle;
    for (;;)
    {
        const Ptr<AnimationState> state = player->GetState(name);
        // The time test is needed for an exit time of 1: a clip that rewinds at its end is back at
        // 0 and never shows 1, so the first test alone would go on waiting.
        if (state->normalizedTime() < exitTime && state->time() > 0.0f)
        {
            Task<> next = Tasks::NextFrame();
            co_await next;
            continue;
        }
        seen->frame = Time::frameCount();
        seen->normalizedTime = state->normalizedTime();
        co_return;
    }
}

TEST_F(AnimationTest, AnEndOfClipWaitSeesTheExitTimeOrTheRewoundEnd)
{
    struct Case
    {
        float exitTime;
        float speed;
        int frame;
        float normalizedTime;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 32, 0.5f},
        {0.5f, 2.0f, 16, 0.5f},
        {1.0f, 1.0f, 64, 0.0f}, // a once clip has stopped and gone back to 0 when it reaches its end
    };
    for (const Case& item : cases)
    {
        player->Stop();
        player->GetState("Long")->SetSpeed(item.speed);
        const int start = Time::frameCount();
        player->Play("Long");
        auto seen = std::make_shared<ExitSeen>();
        Task<> wait = AwaitClipExit(player, "Long", item.exitTime, seen);
        // 80 frames outlast the slowest case, which ends at frame 64.
        Step(80);
        ASSERT_TRUE(wait.IsCompletedSuccessfully());
        EXPECT_EQ(seen->frame - start, item.frame) << item.exitTime << " " << item.speed;
        EXPECT_EQ(seen->normalizedTime, item.normalizedTime) << item.exitTime << " " << item.speed;
    }
}

} // namespace AnimationTestSupport
