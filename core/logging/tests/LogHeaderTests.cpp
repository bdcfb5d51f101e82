/*
 * Checks the bracketed class name header made from a given name, from a compile-time type and from
 * an object's run-time type.
 */
#include "core/logging/LogHeader.h"

#include <gtest/gtest.h>

namespace Game::Screens
{
class BaseScreen
{
public:
    // Makes the class polymorphic; without a virtual member, typeid on a BaseScreen reference
    // would give BaseScreen, not ShopScreen.
    virtual ~BaseScreen() = default;
};
class ShopScreen : public BaseScreen
{
};
} // namespace Game::Screens

TEST(LogHeaderTest, BracketsTheClassName)
{
    using namespace Game::Screens;
    EXPECT_EQ(Vesk::Core::LogHeader::Make("AGame"), "[AGame] ");
    EXPECT_EQ(Vesk::Core::LogHeader::For<ShopScreen>(), "[ShopScreen] ");

    ShopScreen shop;
    const BaseScreen& asBase = shop;
    EXPECT_EQ(Vesk::Core::LogHeader::Of(asBase), "[ShopScreen] ");
}
