/*
 * Checks the ordering of elements by index, first between pairs and then by sorting a list that
 * contains a null.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "utils/rangeindexlist/ARangeIndexListElement.h"

namespace RangeIndexListTestSupport
{

using Vesk::Utils::RangeIndexList::ARangeIndexListElement;

/// A chance table for a wave range.
class WaveRange final : public ARangeIndexListElement
{
public:
    explicit WaveRange(int32_t index) { SetIndex(index); }
};

TEST(RangeIndexListElementTest, OrdersByIndexWithMissingElementsFirst)
{
    const auto a = Engine::MakeObject<WaveRange>(10);
    const auto b = Engine::MakeObject<WaveRange>(-3);
    // Same index as a but another object, so the 0 comes from the indexes and not from the
    // identity shortcut.
    const auto c = Engine::MakeObject<WaveRange>(10);
    EXPECT_EQ(a->CompareTo(a.get()), 0);
    EXPECT_EQ(a->CompareTo(c.get()), 0);
    EXPECT_GT(a->CompareTo(b.get()), 0);
    EXPECT_GT(b->CompareTo(nullptr), 0);

    // Sorted, this reads null, -3, 0, 10.
    std::vector<Engine::Ptr<ARangeIndexListElement>> list{a, nullptr, b, Engine::MakeObject<WaveRange>(0)};
    std::sort(list.begin(), list.end(), &ARangeIndexListElement::Precedes);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[1], b);
    EXPECT_EQ(list[2]->Index(), 0);
    EXPECT_EQ(list[3], a);
}

} // namespace RangeIndexListTestSupport
