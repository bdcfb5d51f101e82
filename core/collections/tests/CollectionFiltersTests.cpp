/*
 * Checks that filters over collections are lazy: building one reads nothing, and each walk goes
 * through the source again with its own position. The results are drained with ToVector or stepped
 * by hand through iterators, while call counters and a WalkProbe reveal when work happens.
 * Filtering by kind drops elements of other kinds, whereas FilterT converts for its predicate and
 * throws when an element does not fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/CollectionFilters.h"
#include "core/collections/tests/CollectionTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Any.h"
#include "platform/sequence/Seq.h"

namespace CollectionFiltersTests
{

namespace CollectionUtils = Vesk::Core::Utils::CollectionUtils;
using ::testing::ElementsAre;
using namespace CollectionTests;

// ---- Lazy filters ---------------------------------------------------------------------------------------------

TEST(CollectionUtilsFilters, FilterReadsNothingUntilWalkedAndRerunsOnEveryWalk)
{
    const std::vector<int> values{1, 2, 3, 4};
    int filterCalls = 0;
    const auto evens = CollectionUtils::Filter(values, [&filterCalls](int value) {
        ++filterCalls;
        return value % 2 == 0;
    });
    EXPECT_EQ(filterCalls, 0);
    EXPECT_THAT(evens.ToVector(), ElementsAre(2, 4));
    // One call for each of the four elements; the second walk below adds four more, so no results
    // are cached.
    EXPECT_EQ(filterCalls, 4);
    EXPECT_THAT(evens.ToVector(), ElementsAre(2, 4));
    EXPECT_EQ(filterCalls, 8);
}

TEST(CollectionUtilsFilters, FilterSeesTheSourceAsItIsWhenWalked)
{
    std::vector<int> values{1, 2};
    const auto all = CollectionUtils::Filter(values, nullptr);
    // Added after the filter was built but before the walk, so 3 must show up in the result.
    values.push_back(3);
    EXPECT_THAT(all.ToVector(), ElementsAre(1, 2, 3));
    // An empty std::function lets everything through, just as nullptr does.
    EXPECT_THAT(CollectionUtils::Filter(std::vector<int>{5, 6}, std::function<bool(int)>()).ToVector(),
                ElementsAre(5, 6));
}

TEST(CollectionUtilsFilters, ConcurrentWalksOfOneResultDoNotDisturbEachOther)
{
    WalkProbe probe;
    const auto odd = CollectionUtils::Filter(Probed({1, 2, 3, 5}, probe), IsOdd);
    auto first = odd.begin();
    auto second = odd.begin();
    EXPECT_EQ(*first, 1);
    // Moving the first iterator skips 2 and lands on 3, while the second must still stand on 1.
    ++first;
    EXPECT_EQ(*first, 3);
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(probe.passesStarted, 2);
}

TEST(CollectionUtilsFilters, FilterByKindKeepsOnlyThatKind)
{
    // The text and the empty Any are dropped without an error.
    const std::vector<Engine::Any> untyped{Engine::Any(1), Engine::Any("a text"), Engine::Any(), Engine::Any(2)};
    EXPECT_THAT(CollectionUtils::Filter<int>(untyped, nullptr).ToVector(), ElementsAre(1, 2));
    EXPECT_THAT(CollectionUtils::Filter<int>(untyped, [](int value) { return value > 1; }).ToVector(), ElementsAre(2));

    auto derived = std::make_shared<Derived>(3);
    const std::vector<std::shared_ptr<Base>> objects{std::make_shared<Base>(), nullptr, derived};
    EXPECT_THAT(CollectionUtils::Filter<std::shared_ptr<Derived>>(objects, nullptr).ToVector(), ElementsAre(derived));
}

TEST(CollectionUtilsFilters, FilterTConvertsForTheFilterAndFailsWhereTheWalkMeetsAnotherKind)
{
    auto first = std::make_shared<Derived>(1);
    auto second = std::make_shared<Derived>(2);
    const std::vector<std::shared_ptr<Base>> objects{first, second, std::make_shared<Base>()};

    const auto all = CollectionUtils::FilterT<std::shared_ptr<Derived>>(objects, nullptr);
    // Without a predicate, counting succeeds even though the third element is a plain Base.
    EXPECT_EQ(all.Count(), 3);

    const auto even = CollectionUtils::FilterT<std::shared_ptr<Derived>>(
        objects, [](const std::shared_ptr<Derived>& item) { return item->Value % 2 == 0; });
    auto walk = even.begin();
    EXPECT_EQ(*walk, second); // yielded before the failing element is reached
    try
    {
        // The next element is the plain Base, whose conversion for the predicate throws.
        ++walk;
        FAIL() << "expected an invalid-cast error";
    }
    catch (const Engine::InvalidCastException& error)
    {
        EXPECT_STREQ(error.what(), "Unable to cast object of type 'Base' to type 'Derived'.");
    }
}

TEST(CollectionUtilsFilters, FilterOfANullSourceFailsWhenWalked)
{
    const std::vector<int>* missing = nullptr;
    // Building the filter on null must not throw; the error waits for the walk.
    const auto filtered = CollectionUtils::Filter(missing, nullptr);
    EXPECT_THROW(filtered.ToVector(), Engine::NullReferenceException);
}

} // namespace CollectionFiltersTests
