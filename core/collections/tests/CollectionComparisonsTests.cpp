/*
 * Checks the ordering test and the order-independent content comparison on lists, lazy sequences
 * and custom types. Ordering accepts a two-argument comparison, a comparer object, a key selector
 * or null, and the tests record calls and reads to pin down where the walk stops. Content
 * comparison must respect how often each value occurs, and must settle differing sizes without
 * iterating, which CountingList makes visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/CollectionComparisons.h"
#include "core/collections/tests/CollectionTestSupport.h"
#include "platform/sequence/Seq.h"

namespace CollectionComparisonsTests
{

namespace CollectionUtils = Vesk::Core::Utils::CollectionUtils;
using ::testing::ElementsAre;
using namespace CollectionTests;

// A sized list that counts how often it is walked.
struct CountingList
{
    std::vector<int> values;
    // Mutable because begin is const, yet has to record the walk.
    mutable int walks = 0;

    std::size_t size() const { return values.size(); }
    std::vector<int>::const_iterator begin() const
    {
        // Counting in begin alone is enough, as a walk needs a begin iterator to start.
        ++walks;
        return values.begin();
    }
    std::vector<int>::const_iterator end() const { return values.end(); }
};

// ---- Ordering -------------------------------------------------------------------------------------------------

TEST(CollectionUtilsOrdering, NonDescendingListsAndSequencesAreOrdered)
{
    // The sign carries the answer: negative or zero keeps the pair in order, positive breaks it.
    const auto compare = [](int a, int b) { return a - b; };
    const std::vector<std::pair<std::vector<int>, bool>> cases = {
        {{}, true}, {{5}, true}, {{1, 1, 2}, true}, {{2, 1}, false}, {{1, 3, 2, 4}, false}};
    for (const auto& [values, expected] : cases)
    {
        EXPECT_EQ(CollectionUtils::IsOrdered(values, compare), expected);
        EXPECT_EQ(CollectionUtils::IsOrdered(Engine::Seq<int>::FromVector(values), compare), expected);
        // A null comparison falls back to the elements' own order, so the expected answers stay
        // the same.
        EXPECT_EQ(CollectionUtils::IsOrdered(values, nullptr), expected);
    }
}

TEST(CollectionUtilsOrdering, ComparisonGetsTheEarlierElementFirstAndStopsAtTheFirstViolation)
{
    std::vector<std::pair<int, int>> calls;
    const auto record = [&calls](int a, int b) {
        calls.emplace_back(a, b);
        return a - b;
    };
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::vector<int>{1, 2, 0, 5}, record));
    // The pair (1, 2) gives -1 and passes, then (2, 0) gives 2 and ends the check, so 5 is never
    // compared.
    EXPECT_THAT(calls, ElementsAre(std::pair(1, 2), std::pair(2, 0)));

    WalkProbe probe;
    calls.clear();
    EXPECT_FALSE(CollectionUtils::IsOrdered(Probed({1, 2, 0, 5}, probe), record));
    EXPECT_THAT(calls, ElementsAre(std::pair(1, 2), std::pair(2, 0)));
    // The violation needs the third element, and the fourth stays unread.
    EXPECT_EQ(probe.elementsRead, 3);
    EXPECT_TRUE(probe.LastPassReleased());
}

namespace
{
struct ByLength
{
    int Compare(const std::string& a, const std::string& b) const
    {
        // The sizes are cast to signed before subtracting, because 1 - 2 in an unsigned type would
        // wrap to a huge positive number instead of -1.
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    }
};
} // namespace

TEST(CollectionUtilsOrdering, ComparersAndKeySelectors)
{
    const std::vector<std::string> descendingText{"b", "a"};
    const ByLength* noComparer = nullptr;
    // ByLength would call these two equal and answer true, so false shows that a null comparer
    // means the natural text order.
    EXPECT_FALSE(CollectionUtils::IsOrdered(descendingText, noComparer));
    EXPECT_FALSE(CollectionUtils::IsOrdered(descendingText, nullptr));

    const std::vector<std::string> growing{"zz", "aaa", "b"};
    const ByLength byLength;
    // The lengths are 2, 3 and 1, so the second pair breaks the order.
    EXPECT_FALSE(CollectionUtils::IsOrdered(growing, byLength));
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::vector<std::string>{"zz", "a", "bbb"}, &byLength));
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<std::string>{"z", "aa", "bbb"}, std::make_shared<ByLength>()));

    int keyCalls = 0;
    // A callable with one parameter is taken as a key selector, and the returned lengths are
    // compared in place of the words.
    const auto length = [&keyCalls](const std::string& word) {
        ++keyCalls;
        return word.size();
    };
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<std::string>{"z", "aa", "bbb"}, length));
    EXPECT_EQ(keyCalls, 4); // the middle key is computed twice
}

// ---- Content comparison ---------------------------------------------------------------------------------------

TEST(CollectionUtilsContents, MultisetEqualityIgnoresOrder)
{
    struct Case
    {
        std::vector<int> first;
        std::vector<int> second;
        bool same;
    };
    // The pair {1, 1, 2} and {1, 2, 2} has equal sizes and the same distinct values, so only a
    // count per value can tell them apart.
    const Case cases[] = {
        {{1, 2, 2}, {2, 2, 1}, true},
        {{1, 2, 2}, {2, 1, 2}, true},
        {{1, 2}, {1, 2, 2}, false},
        {{1, 1, 2}, {1, 2, 2}, false},
        {{}, {}, true},
        {{3}, {4}, false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(CollectionUtils::HasSameContentsAs(item.first, item.second), item.same);
}

TEST(CollectionUtilsContents, DifferentCountsAnswerWithoutAWalk)
{
    // The sizes 2 and 3 already decide the answer, so neither begin may run.
    const CountingList first{{1, 2}};
    const CountingList second{{1, 2, 2}};
    EXPECT_FALSE(CollectionUtils::HasSameContentsAs(first, second));
    EXPECT_EQ(first.walks + second.walks, 0);
}

TEST(CollectionUtilsContents, NullElementsAreCounted)
{
    auto object = std::make_shared<Base>();
    const std::vector<std::shared_ptr<Base>> first{nullptr, object, nullptr};
    const std::vector<std::shared_ptr<Base>> same{object, nullptr, nullptr};
    // The size matches the first list, so the answer has to come from one null against two.
    const std::vector<std::shared_ptr<Base>> fewerNulls{object, object, nullptr};
    EXPECT_TRUE(CollectionUtils::HasSameContentsAs(first, same));
    EXPECT_FALSE(CollectionUtils::HasSameContentsAs(first, fewerNulls));

    // Types without hashing or ordering are counted by their equality.
    struct Point
    {
        int x;
        bool operator==(const Point&) const = default;
    };
    EXPECT_TRUE(
        CollectionUtils::HasSameContentsAs(std::vector<Point>{{1}, {2}, {1}}, std::vector<Point>{{1}, {1}, {2}}));
    // Both lists have two elements, and 1 occurs once in the first but twice in the second.
    EXPECT_FALSE(CollectionUtils::HasSameContentsAs(std::vector<Point>{{1}, {2}}, std::vector<Point>{{1}, {1}}));
}

} // namespace CollectionComparisonsTests
