/*
 * Drives the simulated input through whole frames and checks what the queries answer. The tests
 * rely on the fixture's Step to run EndFrame, which moves phases on and drops lifted touches.
 * Refused calls are checked through the captured log as well as through the unchanged state.
 */
#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace
{
class InputTest : public EngineFixture
{
protected:
    std::vector<TouchPhase> Phases()
    {
        std::vector<TouchPhase> phases;
        for (int index = 0; index < Input::touchCount(); ++index)
            phases.push_back(Input::GetTouch(index).phase);
        return phases;
    }
};
} // namespace

TEST_F(InputTest, TouchPhasesMoveOnEachFrame)
{
    using testing::ElementsAre;
    Input::SimulateTouchBegin(1, {10, 10});
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Began));
    Step(1);
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Stationary));
    Input::SimulateTouchMove(1, {15, 10});
    Input::SimulateTouchBegin(2, {50, 50});
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Moved, TouchPhase::Began));
    // The finger went from x 10 to 15 after the last step, so the delta is 15 - 10 = 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Step(1);
    Input::SimulateTouchEnd(1);
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Ended, TouchPhase::Stationary));
    EXPECT_EQ(Input::touchCount(), 2) << "a lifted finger counts in the frame it was lifted";
    Step(1);
    // Erasing finger 1 shifts finger 2 to index 0, so an index does not identify a finger across
    // frames; fingerId does.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, MouseButtonsAreHeldUntilReleased)
{
    Input::SimulateMousePosition({3, 4});
    Input::SimulateMouseButton(0, true);
    // EndFrame changes touches only, so the button stays held over three frames.
    Step(3);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(3, 4, 0));
    Input::SimulateMouseButton(0, false);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, ImpossibleInputIsRefusedWithAnError)
{
    Input::SimulateMouseButton(5, true);
    Input::SimulateTouchMove(9, {1, 1});
    Input::SimulateTouchEnd(9);
    Input::SimulateTouchBegin(4, {1, 1});
    Input::SimulateTouchBegin(4, {2, 2});

    EXPECT_EQ(Input::touchCount(), 1);
    // The refused second touch-down must leave the first position in place, not move it to (2, 2).
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
    // Expects exactly these messages, in call order; the GetTouch call above adds none because it
    // throws instead of logging.
    EXPECT_THAT(log().Messages(), testing::ElementsAre(testing::HasSubstr("no mouse button 5"),
                                                       testing::HasSubstr("Finger 9 is not down"),
                                                       testing::HasSubstr("Finger 9 is not down"),
                                                       testing::HasSubstr("Finger 4 is already down")));
}
