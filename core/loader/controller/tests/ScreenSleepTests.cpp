// Kept apart: the screen's header cannot share a file with the application's.
#include <gtest/gtest.h>

#include "core/loader/controller/tests/ControllerTestSupport.h"
#include "platform/render/Screen.h"

namespace ControllerTests
{
namespace
{

class ScreenSleepTest : public ControllerFixture
{
};

TEST_F(ScreenSleepTest, StartupKeepsTheScreenAwake)
{
    Engine::Screen::SetSleepTimeout(30);
    CreateController(Setup({Group("G", {Item("X", 1)})}));
    Step();
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
}

} // namespace
} // namespace ControllerTests
