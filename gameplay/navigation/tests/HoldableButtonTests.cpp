/*
 * Presses a HoldableButton with its default intervals, steps the engine's time and compares the
 * moments of its clicks with the expected ones. The fixture notes each click relative to the
 * latest press, so a test can press again and still use times counted from zero.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/navigation/HoldableButton.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/events/PointerEventData.h"

namespace Cogfront::HoldableButtonTests
{
namespace
{

// A held button on a fine fixed frame time (1/1024 s), its clicks noted in seconds since the press.
class HoldableButtonTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A power of two is exact in binary, so adding up frames brings no rounding drift into the
        // click times.
        SetFrameDelta(1.0f / 1024.0f);
        button = Engine::GameObject::Create("Hold")->AddComponent<HoldableButton>();
        Step();
        button->onClick().AddListener([this] { clicks.push_back(Engine::Time::timeAsDouble() - pressedAt); });
    }

    void Press()
    {
        Engine::PointerEventData pointer;
        pressedAt = Engine::Time::timeAsDouble();
        button->OnPointerDown(pointer);
    }

    void Release()
    {
        Engine::PointerEventData pointer;
        button->OnPointerUp(pointer);
    }

    // Expects the clicks at these seconds after the press, each within a few frames.
    void ExpectClicksAt(const std::vector<double>& expected) const
    {
        // A wrong count leaves the helper here, before the loop could index past the end of
        // `clicks`.
        ASSERT_EQ(clicks.size(), expected.size());
        for (size_t index = 0; index < expected.size(); ++index)
            EXPECT_NEAR(clicks[index], expected[index], 0.01) << "click " << index;
    }

    Engine::Ptr<HoldableButton> button;
    std::vector<double> clicks;
    double pressedAt = 0.0;
};

TEST_F(HoldableButtonTest, AHeldButtonClicksFasterAndFasterDownToTheShortestInterval)
{
    Press();
    // Ends midway between the repeat at 1.8 s and the one due at 1.9 s, so a few frames of delay
    // cannot change the count.
    StepSeconds(1.85);
    ExpectClicksAt({0.5, 0.9, 1.2, 1.4, 1.5, 1.6, 1.7, 1.8});
    Release();
    StepSeconds(1.0);
    EXPECT_EQ(clicks.size(), 8u) << "the release stops the repeats";
}

TEST_F(HoldableButtonTest, TheRepeatsStopWhenReleasedEarlyOrNoLongerInteractable)
{
    Press();
    StepSeconds(0.45);
    Release();
    StepSeconds(1.0);
    EXPECT_TRUE(clicks.empty()) << "released before the first repeat";

    // The interval starts again at its longest, so the first click comes 0.5 s after this press.
    Press();
    StepSeconds(1.0);
    // At 1.0 s the wait begun at 0.9 s is still running; it ends in the click at 1.2 s, and the
    // check before the next wait then stops the routine.
    button->SetInteractable(false);
    StepSeconds(2.0);
    ExpectClicksAt({0.5, 0.9, 1.2});
}

} // namespace
} // namespace Cogfront::HoldableButtonTests
