/*
 * Checks that creating a root supplies the global event aggregator: the accessor gives null
 * before, and afterwards the same object as the service lookup.
 */
#include "core/events/IGlobalEventAggregator.h"
#include "core/testing/GameTestSupport.h"

namespace GameTests
{
namespace
{
class GlobalAggregatorTest : public GameFixture
{
};
} // namespace

TEST_F(GlobalAggregatorTest, RootCreatesAndRegistersTheGlobalEventAggregator)
{
    EXPECT_EQ(AGame::GlobalEventAggregator(), nullptr);
    CreateGame();

    auto registered = AGame::Service<Vesk::Core::Events::IGlobalEventAggregator>();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered, AGame::GlobalEventAggregator());
}
} // namespace GameTests
