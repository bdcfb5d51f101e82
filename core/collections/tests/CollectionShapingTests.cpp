/*
 * Checks the helpers that build new lists out of existing ones: padding to a length, pairing two
 * lists by index and splitting pairs again. Pad works on shared lists, where identity shows
 * whether a copy was made, and on plain values. Pack takes its length from the first list, and
 * Unpack accepts pairs held by value or through shared pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/CollectionShaping.h"
#include "platform/diagnostics/Exceptions.h"

namespace CollectionShapingTests
{

namespace CollectionUtils = Vesk::Core::Utils::CollectionUtils;
using ::testing::ElementsAre;

// ---- List shaping ---------------------------------------------------------------------------------------------

TEST(CollectionUtilsLists, PadCopiesAndExtendsOrReturnsTheSameList)
{
    auto shortList = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto padded = CollectionUtils::Pad(shortList, 4, 0);
    EXPECT_NE(padded, shortList);
    EXPECT_THAT(*padded, ElementsAre(1, 2, 0, 0));
    // The copy gets room for exactly the target length.
    EXPECT_EQ(padded->capacity(), 4u);
    // The source must stay untouched, since other owners may share it.
    EXPECT_THAT(*shortList, ElementsAre(1, 2));

    auto longList = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    // Three elements already exceed the target 2, so nothing is cut and the same pointer returns.
    EXPECT_EQ(CollectionUtils::Pad(longList, 2, 0), longList);
    EXPECT_EQ(CollectionUtils::Pad(std::shared_ptr<std::vector<int>>(), 2, 0), nullptr);
    // The int filler 1 is converted to the element type double.
    EXPECT_THAT(CollectionUtils::Pad(std::vector<double>{0.5}, 3, 1), ElementsAre(0.5, 1.0, 1.0));
}

TEST(CollectionUtilsLists, PackPairsByIndexAndUnpackSplits)
{
    const std::vector<std::string> names{"a", "b"};
    const std::vector<int> numbers{1, 2, 3};
    // Two names set the length, so the third number is left out.
    EXPECT_THAT(CollectionUtils::Pack(names, numbers),
                ElementsAre(std::pair<std::string, int>("a", 1), std::pair<std::string, int>("b", 2)));
    // Swapped, the three numbers ask for a third name, which does not exist.
    EXPECT_THROW(CollectionUtils::Pack(numbers, names), Engine::ArgumentOutOfRangeException);

    const std::vector<std::pair<std::string, double>> weights{{"x", 0.5}, {"y", 1.5}};
    const auto [items, values] = CollectionUtils::Unpack(weights);
    EXPECT_THAT(items, ElementsAre("x", "y"));
    EXPECT_THAT(values, ElementsAre(0.5, 1.5));

    const std::vector<std::shared_ptr<std::pair<std::string, double>>> shared{
        std::make_shared<std::pair<std::string, double>>("x", 0.5)};
    // For shared pairs the result is reached through a pointer, unlike the plain pair above.
    const auto lists = CollectionUtils::Unpack(shared);
    EXPECT_THAT(lists->first, ElementsAre("x"));
    EXPECT_THAT(lists->second, ElementsAre(0.5));
    const std::vector<std::shared_ptr<std::pair<std::string, double>>> withNull{nullptr};
    // A null pair has no halves to split, so it throws instead of being skipped.
    EXPECT_THROW(CollectionUtils::Unpack(withNull), Engine::NullReferenceException);
}

} // namespace CollectionShapingTests
