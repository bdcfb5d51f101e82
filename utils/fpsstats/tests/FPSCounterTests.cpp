/*
 * Runs an FPSCounter through stepped frames and checks the rates it reports. Each test gets a new
 * counter from the fixture, sets a frame range, steps and then reads the average and extremes.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "utils/fpsstats/FPSCounter.h"

namespace FPSCounterTestSupport
{

using Vesk::External::FPS_Stats::FPSCounter;

class FPSCounterTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        counter = Engine::GameObject::Create("FPS")->AddComponent<FPSCounter>();
    }

    Engine::Ptr<FPSCounter> counter;
};

TEST_F(FPSCounterTest, TheZeroFilledBufferPullsTheAverageDownUntilItIsFull)
{
    counter->SetFrameRange(4);
    Step(2); // 64 frames per second
    // Two frames of 64 and two slots still zero: (64 + 64 + 0 + 0) / 4 = 32.
    EXPECT_EQ(counter->AverageFPS(), 32);
    EXPECT_EQ(counter->HighestFPS(), 64);
    EXPECT_EQ(counter->LowestFPS(), 0);
    Step(2);
    EXPECT_EQ(counter->AverageFPS(), 64);
    EXPECT_EQ(counter->LowestFPS(), 64);

    SetFrameDelta(1.0f / 32.0f);
    Step(1);
    // The new frame replaces one of the four: (3 x 64 + 32) / 4 = 56.
    EXPECT_EQ(counter->AverageFPS(), 56);
    EXPECT_EQ(counter->LowestFPS(), 32);
}

TEST_F(FPSCounterTest, ChangingTheRangeRebuildsTheBufferAndZeroBecomesOne)
{
    Step(3);
    counter->SetFrameRange(0);
    Step(1);
    EXPECT_EQ(counter->FrameRange(), 1);
    // One frame fills a buffer of one, so no zero slot is left to lower the results.
    EXPECT_EQ(counter->AverageFPS(), 64);
    EXPECT_EQ(counter->LowestFPS(), 64);
}

TEST_F(FPSCounterTest, AFrameOfZeroUnscaledTimeIsSkipped)
{
    counter->SetFrameRange(2);
    Step(2);
    SetFrameDelta(0.0f);
    Step(3);
    // Had the three empty frames been stored, they would have pushed both samples of 64 out.
    EXPECT_EQ(counter->AverageFPS(), 64);
    EXPECT_EQ(counter->HighestFPS(), 64);
}

} // namespace FPSCounterTestSupport
