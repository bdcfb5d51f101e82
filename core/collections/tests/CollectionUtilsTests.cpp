/*
 * Exercises the CollectionUtils helpers through one type: emptiness, look-ups, clamped indexing,
 * ordering, lazy filters, iteration, list building and content comparison. The helpers in the
 * unnamed namespace make hidden behaviour countable: Probed feeds a sequence whose passes and
 * reads are recorded in a WalkProbe, and CountingList counts calls to begin. Base and Derived
 * supply runtime kinds for the typed searches and filters. Each test builds its own data and
 * probe, so no order between tests is needed. A probe must outlive the sequences made with it,
 * because they write to it by reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/CollectionUtils.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Delegate.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vesk::Core::Utils::CollectionUtils;

namespace
{

// Watches the walks of a sequence: passes started, elements read and whether the last pass was released.
struct WalkProbe
{
    // Goes up when a cursor is created, even if no element is read from it afterwards.
    int passesStarted = 0;
    // Counts delivered elements; reaching the end of the values does not add to it.
    int elementsRead = 0;
    // Weak, so that watching a pass does not keep it alive. A new pass replaces it, so just the
    // latest one can be checked.
    std::weak_ptr<int> lastPass;

    // Also true before any pass has started, because an unset weak pointer counts as expired.
    // Tests therefore pair it with a check on reads or passes.
    bool LastPassReleased() const { return lastPass.expired(); }
};

// Builds a lazy sequence from a factory that makes a fresh cursor for each pass. Values are copied
// into the factory and again into each cursor, so passes keep separate positions. The probe is
// held by reference and has to live longer than the sequence.
Engine::Seq<int> Probed(std::vector<int> values, WalkProbe& probe)
{
    return Engine::Seq<int>([values, &probe]() -> Engine::Seq<int>::Cursor {
        ++probe.passesStarted;
        // The token's value is never read; its lifetime stands for the lifetime of the cursor.
        auto token = std::make_shared<int>(0);
        probe.lastPass = token;
        std::size_t index = 0;
        // The cursor owns a copy of the token, so the token expires once the cursor and its copies
        // are gone. The lambda is mutable because it advances its own index.
        return [values, &probe, token, index]() mutable -> std::optional<int> {
            // An empty optional marks the end, and asking again after it gives the same answer.
            if (index >= values.size())
                return std::nullopt;
            ++probe.elementsRead;
            // The index moves on after the read, so the first call returns element 0.
            return values[index++];
        };
    });
}

// Adds nothing to Engine::Object, but its distinct runtime type lets the typed helpers tell it
// from Derived.
class Base : public Engine::Object
{
};
// The kind that typed searches and filters look for among Base pointers.
class Derived : public Base
{
public:
    explicit Derived(int value) : Value(value) {}
    // Read by the test predicates to tell one instance from another.
    int Value;
};

// Compares with 0 and not with 1, because the remainder of a negative odd number is -1.
bool IsOdd(int value) { return value % 2 != 0; }

// A sized list that counts how often it is walked.
struct CountingList
{
    std::vector<int> values;
    // Has to be mutable, since the helpers see the list through a const reference and begin is
    // const.
    mutable int walks = 0;

    // Gives the count without touching walks, which lets a test detect a comparison settled by
    // size alone.
    std::size_t size() const { return values.size(); }
    std::vector<int>::const_iterator begin() const
    {
        // Every request for a begin iterator counts as one walk.
        ++walks;
        return values.begin();
    }
    std::vector<int>::const_iterator end() const { return values.end(); }
};

} // namespace

// ---- Emptiness ------------------------------------------------------------------------------------------------

TEST(CollectionUtilsEmptiness, NullAndEmptySourcesAreEmpty)
{
    // Null is tried as a raw pointer and as a shared pointer, since both are accepted as sources.
    const std::vector<int>* missing = nullptr;
    std::shared_ptr<std::vector<int>> missingPtr;
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(missingPtr));
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionUtils::IsNullOrEmpty(std::vector<int>{1}));
}

TEST(CollectionUtilsEmptiness, LazySourceIsReadOneElementAtMost)
{
    WalkProbe probe;
    const auto sequence = Probed({1, 2, 3}, probe);
    EXPECT_FALSE(CollectionUtils::IsNullOrEmpty(sequence));
    // A single read is enough to know that the sequence has something in it.
    EXPECT_EQ(probe.elementsRead, 1);
    // The pass was given up after one of three elements, and its cursor must still be destroyed.
    EXPECT_TRUE(probe.LastPassReleased());
}

TEST(CollectionUtilsEmptiness, EmptyIfNullGivesAnEmptyContainerForNull)
{
    const std::vector<int>* missing = nullptr;
    EXPECT_THAT(CollectionUtils::EmptyIfNull(missing), IsEmpty());
    const std::vector<int> values{1, 2};
    // Equal addresses mean that the caller's own vector is returned, for the pointer form and the
    // reference form alike.
    EXPECT_EQ(&CollectionUtils::EmptyIfNull(&values), &values);
    EXPECT_EQ(&CollectionUtils::EmptyIfNull(values), &values);

    auto shared = std::make_shared<std::vector<int>>(std::vector<int>{4});
    // Shared pointers compare by address, so this proves that the same list comes back.
    EXPECT_EQ(CollectionUtils::EmptyIfNull(shared), shared);
    auto made = CollectionUtils::EmptyIfNull(std::shared_ptr<std::vector<int>>());
    // Stops the test before the dereference below if no list was made.
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(*made, IsEmpty());
}

// ---- Look-ups -------------------------------------------------------------------------------------------------

TEST(CollectionUtilsLookups, IndexOfFindsTheFirstEqualElement)
{
    const std::vector<int> values{4, 7, 7};
    // Both index 1 and index 2 hold 7, and the first one is expected.
    EXPECT_EQ(CollectionUtils::IndexOf(values, 7), 1);
    EXPECT_EQ(CollectionUtils::IndexOf(values, 9), -1);
    EXPECT_EQ(CollectionUtils::IndexOf(std::vector<int>{}, 9), -1);

    // The odd starting value makes sure that -1 was written by the call.
    int index = 42;
    EXPECT_FALSE(CollectionUtils::TryGetIndexOf(values, 9, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(CollectionUtils::TryGetIndexOf(values, 4, index));
    EXPECT_EQ(index, 0);
    const std::vector<int>* missing = nullptr;
    // The Try form treats a null source like a missing value, whereas IndexOf at the end of this
    // test throws for it.
    EXPECT_FALSE(CollectionUtils::TryGetIndexOf(missing, 4, index));
    EXPECT_EQ(index, -1);
    EXPECT_THROW(CollectionUtils::IndexOf(missing, 4), Engine::NullReferenceException);
}

TEST(CollectionUtilsLookups, TryGetFirstAndLastFindTheFirstMatchFromTheirEnd)
{
    const std::vector<int> values{3, 5, 8};
    int result = -1;
    EXPECT_TRUE(CollectionUtils::TryGetFirst(values, IsOdd, result));
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(CollectionUtils::TryGetLast(values, IsOdd, result));
    // From the back, 8 is even and gets skipped, which leaves 5.
    EXPECT_EQ(result, 5);

    result = -1;
    EXPECT_FALSE(CollectionUtils::TryGetFirst(values, [](int value) { return value > 10; }, result));
    EXPECT_EQ(result, 0);
    // Moved away from the default 0, so that the reset can be seen.
    result = -1;
    EXPECT_FALSE(CollectionUtils::TryGetLast(values, [](int value) { return value > 10; }, result));
    EXPECT_EQ(result, 0);
}

TEST(CollectionUtilsLookups, MissingArgumentsAnswerFalseWithTheDefault)
{
    const std::vector<std::string> words{"a", "b"};
    const std::vector<std::string>* missing = nullptr;
    // Each block below puts the stale text back first, because the call before it has cleared the
    // string.
    std::string result = "stale";
    EXPECT_FALSE(CollectionUtils::TryGetFirst(missing, [](const std::string&) { return true; }, result));
    EXPECT_EQ(result, "");
    result = "stale";
    // A literal nullptr and an empty std::function are both accepted as a missing predicate.
    EXPECT_FALSE(CollectionUtils::TryGetFirst(words, nullptr, result));
    EXPECT_EQ(result, "");
    result = "stale";
    EXPECT_FALSE(CollectionUtils::TryGetFirst(words, std::function<bool(const std::string&)>(), result));
    EXPECT_EQ(result, "");
    result = "stale";
    EXPECT_FALSE(CollectionUtils::TryGetLast(missing, [](const std::string&) { return true; }, result));
    EXPECT_EQ(result, "");
    result = "stale";
    EXPECT_FALSE(CollectionUtils::TryGetLast(words, nullptr, result));
    EXPECT_EQ(result, "");

    int number = 5;
    // The list does hold an odd number, so the false answer comes from the unbound delegate.
    EXPECT_FALSE(CollectionUtils::TryGetFirst(std::vector<int>{1}, Engine::Delegate<bool(int)>(), number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(CollectionUtils::TryGetFirst(std::vector<int>{1, 3}, Engine::Delegate<bool(int)>(IsOdd), number));
    EXPECT_EQ(number, 1);

    std::size_t length = 9;
    // Here the source and predicate are fine and the getter is empty, which is enough to fail and
    // reset the length to 0.
    EXPECT_FALSE(CollectionUtils::TryGetFirst(
        words, [](const std::string&) { return true; }, std::function<std::size_t(const std::string&)>(), length));
    EXPECT_EQ(length, 0u);
}

TEST(CollectionUtilsLookups, NullPredicateStartsNoWalk)
{
    WalkProbe probe;
    const auto sequence = Probed({1, 2, 3}, probe);
    int result = -1;
    EXPECT_FALSE(CollectionUtils::TryGetFirst(sequence, std::function<bool(int)>(), result));
    EXPECT_FALSE(CollectionUtils::TryGetFirst(sequence, nullptr, result));
    // With no predicate to run, the sequence must not be opened at all.
    EXPECT_EQ(probe.passesStarted, 0);
    EXPECT_EQ(result, 0);
}

TEST(CollectionUtilsLookups, TryGetFirstStopsAtTheMatchAndReleasesTheWalk)
{
    WalkProbe probe;
    const auto sequence = Probed({2, 4, 5, 7}, probe);
    int result = 0;
    EXPECT_TRUE(CollectionUtils::TryGetFirst(sequence, IsOdd, result));
    EXPECT_EQ(result, 5);
    // Reads 2, 4 and 5; the match ends the walk before 7.
    EXPECT_EQ(probe.elementsRead, 3);
    EXPECT_TRUE(probe.LastPassReleased());
}

TEST(CollectionUtilsLookups, PredicateErrorReachesTheCallerAfterTheWalkIsReleased)
{
    WalkProbe probe;
    const auto sequence = Probed({1, 2, 3}, probe);
    int result = 7;
    EXPECT_THROW(CollectionUtils::TryGetFirst(
                     sequence,
                     [](int value) {
                         // Throws on the second element, so the pass is already under way when the
                         // error occurs.
                         if (value == 2)
                             throw std::runtime_error("predicate failed");
                         return false;
                     },
                     result),
                 std::runtime_error);
    // The out argument moves from 7 to 0 although the call never returns normally, so it is reset
    // before the predicate fails.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(probe.passesStarted, 1);
    // The cursor has to be gone by the time the caller sees the exception.
    EXPECT_TRUE(probe.LastPassReleased());
}

TEST(CollectionUtilsLookups, GetterRunsOnceOnTheMatchOnly)
{
    const std::vector<std::string> words{"ab", "abc", "abcd"};
    int getterCalls = 0;
    // Counts its calls, so that running it on rejected words would be noticed.
    auto length = [&getterCalls](const std::string& word) {
        ++getterCalls;
        return static_cast<int>(word.size());
    };
    int result = 0;
    EXPECT_TRUE(
        CollectionUtils::TryGetFirst(words, [](const std::string& word) { return word.size() > 2; }, length, result));
    // The word "ab" has length 2 and fails, and "abc" is the first to pass.
    EXPECT_EQ(result, 3);
    EXPECT_EQ(getterCalls, 1);

    EXPECT_TRUE(
        CollectionUtils::TryGetLast(words, [](const std::string& word) { return word.size() < 4; }, length, result));
    // "abcd" is tried first and rejected, so the result is the length of "abc".
    EXPECT_EQ(result, 3);
    EXPECT_EQ(getterCalls, 2);

    EXPECT_FALSE(
        CollectionUtils::TryGetLast(words, [](const std::string& word) { return word.empty(); }, length, result));
    EXPECT_EQ(result, 0);
    // No word is empty, so the getter is not called a third time.
    EXPECT_EQ(getterCalls, 2);
}

TEST(CollectionUtilsLookups, TryGetFirstTSkipsOtherKindsAndNulls)
{
    auto failing = std::make_shared<Derived>(1);
    auto passing = std::make_shared<Derived>(2);
    // Puts a plain Base and a null ahead of the candidates; the predicate dereferences its
    // argument and would fail on a null.
    const std::vector<std::shared_ptr<Base>> objects{std::make_shared<Base>(), nullptr, failing, passing};
    int predicateCalls = 0;
    std::shared_ptr<Derived> found;
    EXPECT_TRUE(CollectionUtils::TryGetFirstT(
        objects,
        [&predicateCalls](const std::shared_ptr<Derived>& candidate) {
            ++predicateCalls;
            return candidate->Value == 2;
        },
        found));
    // Value 1 is rejected and value 2 accepted, so the second Derived is the one returned.
    EXPECT_EQ(found, passing);
    EXPECT_EQ(predicateCalls, 2); // once per element of the derived kind

    // Just the last element holds an int; the double 1.5 is not converted to one.
    const std::vector<Engine::Any> untyped{Engine::Any(1.5), Engine::Any(), Engine::Any(std::string("x")),
                                           Engine::Any(8)};
    int number = -1;
    EXPECT_TRUE(CollectionUtils::TryGetFirstT(untyped, [](int) { return true; }, number));
    EXPECT_EQ(number, 8);
    // The value 8 is not greater than 8, so nothing is found and the number falls back to 0.
    EXPECT_FALSE(CollectionUtils::TryGetFirstT(untyped, [](int value) { return value > 8; }, number));
    EXPECT_EQ(number, 0);
}

// ---- Clamped and checked index access -------------------------------------------------------------------------

TEST(CollectionUtilsIndexing, GetClampClampsTheIndexIntoTheList)
{
    const std::vector<int> values{10, 20, 30};
    // Covers both sides of the range 0 to 2. Index 3 is the nearest one past the end and gives 30,
    // as 99 does.
    const std::pair<int, int> cases[] = {{-5, 10}, {0, 10}, {1, 20}, {2, 30}, {3, 30}, {99, 30}};
    for (const auto& [index, expected] : cases)
    {
        EXPECT_EQ(CollectionUtils::GetClamp(values, index), expected) << "index " << index;
        int value = 0;
        // TryGetClamp must agree with GetClamp for every index, and it succeeds even where the
        // index had to be moved.
        EXPECT_TRUE(CollectionUtils::TryGetClamp(values, index, value));
        EXPECT_EQ(value, expected) << "index " << index;
    }
}

TEST(CollectionUtilsIndexing, TryGetClampOnAnEmptyOrNullListAnswersFalseWithTheDefault)
{
    const std::vector<std::string> empty;
    const std::vector<std::string>* missing = nullptr;
    // Tries an index below, at and above zero, since none of them can be valid without elements.
    for (int index : {-1, 0, 5})
    {
        std::string value = "stale";
        EXPECT_FALSE(CollectionUtils::TryGetClamp(empty, index, value));
        EXPECT_EQ(value, "");
        value = "stale";
        EXPECT_FALSE(CollectionUtils::TryGetClamp(missing, index, value));
        EXPECT_EQ(value, "");
    }
    // A null list gives the default value, while the empty list below throws whatever the index
    // is.
    EXPECT_EQ(CollectionUtils::GetClamp(missing, 3), "");
    EXPECT_THROW(CollectionUtils::GetClamp(empty, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CollectionUtils::GetClamp(empty, -1), Engine::ArgumentOutOfRangeException);
}

TEST(CollectionUtilsIndexing, TrySetValueWritesOnlyInsideTheArray)
{
    std::array<int, 3> values{1, 2, 3};
    // With three elements the last valid index is 2. Writes are refused outside the range and not
    // clamped to the nearest slot.
    EXPECT_FALSE(CollectionUtils::TrySetValue(values, 3, 9));
    EXPECT_FALSE(CollectionUtils::TrySetValue(values, -1, 9));
    // Confirms that neither refused call changed an element, notably the last or the first.
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
    EXPECT_TRUE(CollectionUtils::TrySetValue(values, 2, 9));
    EXPECT_THAT(values, ElementsAre(1, 2, 9));

    std::vector<int>* missing = nullptr;
    // A null target is reported as false, like an index that is out of range.
    EXPECT_FALSE(CollectionUtils::TrySetValue(missing, 0, 1));
}

// ---- Ordering -------------------------------------------------------------------------------------------------

TEST(CollectionUtilsOrdering, NonDescendingListsAndSequencesAreOrdered)
{
    // Returns below zero, zero or above zero, and just a result above zero breaks the order. That
    // is why the equal pair in {1, 1, 2} passes.
    const auto compare = [](int a, int b) { return a - b; };
    // Empty and single-element lists have no pair to compare and count as ordered. In {1, 3, 2, 4}
    // the break lies in the middle, so checking the ends would miss it.
    const std::vector<std::pair<std::vector<int>, bool>> cases = {
        {{}, true}, {{5}, true}, {{1, 1, 2}, true}, {{2, 1}, false}, {{1, 3, 2, 4}, false}};
    for (const auto& [values, expected] : cases)
    {
        EXPECT_EQ(CollectionUtils::IsOrdered(values, compare), expected);
        EXPECT_EQ(CollectionUtils::IsOrdered(Engine::Seq<int>::FromVector(values), compare), expected);
        // Null selects the natural order of int, which agrees with the comparison above.
        EXPECT_EQ(CollectionUtils::IsOrdered(values, nullptr), expected);
    }
}

TEST(CollectionUtilsOrdering, ComparisonGetsTheEarlierElementFirstAndStopsAtTheFirstViolation)
{
    std::vector<std::pair<int, int>> calls;
    // Records the arguments in the order given, so swapped operands would show up as (2, 1).
    const auto record = [&calls](int a, int b) {
        calls.emplace_back(a, b);
        return a - b;
    };
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::vector<int>{1, 2, 0, 5}, record));
    // The comparison of 2 with 0 returns 2 and ends the walk, so (0, 5) is missing from the
    // record.
    EXPECT_THAT(calls, ElementsAre(std::pair(1, 2), std::pair(2, 0)));

    WalkProbe probe;
    // Drops the calls made for the vector, so that the sequence is checked from a clean record.
    calls.clear();
    EXPECT_FALSE(CollectionUtils::IsOrdered(Probed({1, 2, 0, 5}, probe), record));
    EXPECT_THAT(calls, ElementsAre(std::pair(1, 2), std::pair(2, 0)));
    // Finding the break at 0 takes three reads, and 5 is not fetched ahead.
    EXPECT_EQ(probe.elementsRead, 3);
    EXPECT_TRUE(probe.LastPassReleased());
}

namespace
{
struct ByLength
{
    int Compare(const std::string& a, const std::string& b) const
    {
        // Casting first keeps the difference signed; subtracting size_t values would turn 1 - 2
        // into a large positive number.
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    }
};
} // namespace

TEST(CollectionUtilsOrdering, ComparersAndKeySelectors)
{
    const std::vector<std::string> descendingText{"b", "a"};
    const ByLength* noComparer = nullptr;
    // The two words have equal length, so a length comparison would accept them. Getting false
    // proves that the null comparer is replaced by the natural order.
    EXPECT_FALSE(CollectionUtils::IsOrdered(descendingText, noComparer));
    EXPECT_FALSE(CollectionUtils::IsOrdered(descendingText, nullptr));

    const std::vector<std::string> growing{"zz", "aaa", "b"};
    const ByLength byLength;
    // A comparer may be passed by reference, by pointer or by shared pointer. Here the lengths 2,
    // 3, 1 fail at the last pair.
    EXPECT_FALSE(CollectionUtils::IsOrdered(growing, byLength));
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::vector<std::string>{"zz", "a", "bbb"}, &byLength));
    // The lengths 1, 2, 3 rise, so this form of comparer answers true.
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<std::string>{"z", "aa", "bbb"}, std::make_shared<ByLength>()));

    int keyCalls = 0;
    // Takes one word and returns its length, so it is used as a key selector and not as a
    // comparison.
    const auto length = [&keyCalls](const std::string& word) {
        ++keyCalls;
        return word.size();
    };
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<std::string>{"z", "aa", "bbb"}, length));
    EXPECT_EQ(keyCalls, 4); // the middle key is computed twice
}

// ---- Lazy filters ---------------------------------------------------------------------------------------------

TEST(CollectionUtilsFilters, FilterReadsNothingUntilWalkedAndRerunsOnEveryWalk)
{
    const std::vector<int> values{1, 2, 3, 4};
    int filterCalls = 0;
    const auto evens = CollectionUtils::Filter(values, [&filterCalls](int value) {
        ++filterCalls;
        return value % 2 == 0;
    });
    // Building the filter must not call the predicate.
    EXPECT_EQ(filterCalls, 0);
    EXPECT_THAT(evens.ToVector(), ElementsAre(2, 4));
    // The predicate ran once for each element, including the two it rejected.
    EXPECT_EQ(filterCalls, 4);
    EXPECT_THAT(evens.ToVector(), ElementsAre(2, 4));
    // A second walk doubles the count, since results are computed again and not stored.
    EXPECT_EQ(filterCalls, 8);
}

TEST(CollectionUtilsFilters, FilterSeesTheSourceAsItIsWhenWalked)
{
    std::vector<int> values{1, 2};
    // The filter refers to the caller's vector, so that vector must stay alive for as long as the
    // filter is walked.
    const auto all = CollectionUtils::Filter(values, nullptr);
    values.push_back(3);
    EXPECT_THAT(all.ToVector(), ElementsAre(1, 2, 3));
    // An empty std::function behaves like nullptr here and keeps every element.
    EXPECT_THAT(CollectionUtils::Filter(std::vector<int>{5, 6}, std::function<bool(int)>()).ToVector(),
                ElementsAre(5, 6));
}

TEST(CollectionUtilsFilters, ConcurrentWalksOfOneResultDoNotDisturbEachOther)
{
    WalkProbe probe;
    const auto odd = CollectionUtils::Filter(Probed({1, 2, 3, 5}, probe), IsOdd);
    // Two iterators over one result are open at the same time, and each has its own pass over the
    // source.
    auto first = odd.begin();
    auto second = odd.begin();
    EXPECT_EQ(*first, 1);
    // Steps past 2, which is even, to 3. The second iterator is checked afterwards to show that it
    // did not move.
    ++first;
    EXPECT_EQ(*first, 3);
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(probe.passesStarted, 2);
}

TEST(CollectionUtilsFilters, FilterByKindKeepsOnlyThatKind)
{
    const std::vector<Engine::Any> untyped{Engine::Any(1), Engine::Any("a text"), Engine::Any(), Engine::Any(2)};
    // With a null predicate the kind alone decides, so both ints survive and the text and the
    // empty Any drop out.
    EXPECT_THAT(CollectionUtils::Filter<int>(untyped, nullptr).ToVector(), ElementsAre(1, 2));
    EXPECT_THAT(CollectionUtils::Filter<int>(untyped, [](int value) { return value > 1; }).ToVector(), ElementsAre(2));

    auto derived = std::make_shared<Derived>(3);
    const std::vector<std::shared_ptr<Base>> objects{std::make_shared<Base>(), nullptr, derived};
    // Neither the plain Base nor the null pointer counts as a Derived.
    EXPECT_THAT(CollectionUtils::Filter<std::shared_ptr<Derived>>(objects, nullptr).ToVector(), ElementsAre(derived));
}

TEST(CollectionUtilsFilters, FilterTConvertsForTheFilterAndFailsWhereTheWalkMeetsAnotherKind)
{
    auto first = std::make_shared<Derived>(1);
    auto second = std::make_shared<Derived>(2);
    const std::vector<std::shared_ptr<Base>> objects{first, second, std::make_shared<Base>()};

    const auto all = CollectionUtils::FilterT<std::shared_ptr<Derived>>(objects, nullptr);
    // Counting without a predicate needs no conversion, so the plain Base at the end does no harm.
    EXPECT_EQ(all.Count(), 3);

    const auto even = CollectionUtils::FilterT<std::shared_ptr<Derived>>(
        objects, [](const std::shared_ptr<Derived>& item) { return item->Value % 2 == 0; });
    // The first element has the odd value 1, so the walk settles on the second.
    auto walk = even.begin();
    EXPECT_EQ(*walk, second); // yielded before the failing element is reached
    // Uses try and catch instead of EXPECT_THROW because the message is checked as well.
    try
    {
        ++walk;
        FAIL() << "expected an invalid-cast error";
    }
    catch (const Engine::InvalidCastException& error)
    {
        // The message names the runtime type Base, although the list declares its elements as Base
        // pointers anyway, and the requested type Derived.
        EXPECT_STREQ(error.what(), "Unable to cast object of type 'Base' to type 'Derived'.");
    }
}

TEST(CollectionUtilsFilters, FilterOfANullSourceFailsWhenWalked)
{
    const std::vector<int>* missing = nullptr;
    // Creation succeeds with a null source, in line with reading nothing before a walk.
    const auto filtered = CollectionUtils::Filter(missing, nullptr);
    EXPECT_THROW(filtered.ToVector(), Engine::NullReferenceException);
}

// ---- Iteration and list building ------------------------------------------------------------------------------

TEST(CollectionUtilsIteration, ForEachPassesElementsAndIndicesInOrder)
{
    const std::vector<std::string> letters{"a", "b", "c"};
    std::vector<std::string> seen;
    CollectionUtils::ForEach(
        letters, [&seen](const std::string& letter, int index) { seen.push_back(letter + std::to_string(index)); });
    // Indices start at 0 and follow the order of the list.
    EXPECT_THAT(seen, ElementsAre("a0", "b1", "c2"));

    seen.clear();
    // The same call accepts a callback without an index and a lazy source.
    CollectionUtils::ForEach(Engine::Seq<std::string>::FromVector(letters),
                             [&seen](const std::string& letter) { seen.push_back(letter); });
    EXPECT_THAT(seen, ElementsAre("a", "b", "c"));

    const std::vector<std::string>* missing = nullptr;
    // A null source is an error here, even with a callback that does nothing.
    EXPECT_THROW(CollectionUtils::ForEach(missing, [](const std::string&) {}), Engine::NullReferenceException);
}

TEST(CollectionUtilsLists, PadCopiesAndExtendsOrReturnsTheSameList)
{
    auto shortList = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto padded = CollectionUtils::Pad(shortList, 4, 0);
    // A different pointer shows that padding went into a new list.
    EXPECT_NE(padded, shortList);
    EXPECT_THAT(*padded, ElementsAre(1, 2, 0, 0));
    // Exactly 4, so the copy is allocated for its final length and not left to grow step by step.
    EXPECT_EQ(padded->capacity(), 4u);
    EXPECT_THAT(*shortList, ElementsAre(1, 2));

    auto longList = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    // The target 2 is below the length 3, so the list is neither shortened nor copied.
    EXPECT_EQ(CollectionUtils::Pad(longList, 2, 0), longList);
    // Null stays null; no list of fillers is created in its place.
    EXPECT_EQ(CollectionUtils::Pad(std::shared_ptr<std::vector<int>>(), 2, 0), nullptr);
    EXPECT_THAT(CollectionUtils::Pad(std::vector<double>{0.5}, 3, 1), ElementsAre(0.5, 1.0, 1.0));
}

TEST(CollectionUtilsLists, PackPairsByIndexAndUnpackSplits)
{
    const std::vector<std::string> names{"a", "b"};
    const std::vector<int> numbers{1, 2, 3};
    // The first list decides the length, so the number 3 has no partner and is ignored.
    EXPECT_THAT(CollectionUtils::Pack(names, numbers),
                ElementsAre(std::pair<std::string, int>("a", 1), std::pair<std::string, int>("b", 2)));
    // With the numbers first, index 2 has no name to go with it, and the call throws instead of
    // cutting the result short.
    EXPECT_THROW(CollectionUtils::Pack(numbers, names), Engine::ArgumentOutOfRangeException);

    const std::vector<std::pair<std::string, double>> weights{{"x", 0.5}, {"y", 1.5}};
    // Each output list keeps the order of the pairs, so items and values still match by index.
    const auto [items, values] = CollectionUtils::Unpack(weights);
    EXPECT_THAT(items, ElementsAre("x", "y"));
    EXPECT_THAT(values, ElementsAre(0.5, 1.5));

    const std::vector<std::shared_ptr<std::pair<std::string, double>>> shared{
        std::make_shared<std::pair<std::string, double>>("x", 0.5)};
    // Elements held by shared pointer give a result that is itself accessed through a pointer.
    const auto lists = CollectionUtils::Unpack(shared);
    EXPECT_THAT(lists->first, ElementsAre("x"));
    EXPECT_THAT(lists->second, ElementsAre(0.5));
    const std::vector<std::shared_ptr<std::pair<std::string, double>>> withNull{nullptr};
    // Null entries are not skipped, as that would silently shorten both lists.
    EXPECT_THROW(CollectionUtils::Unpack(withNull), Engine::NullReferenceException);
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
    // The fourth case is the telling one: {1, 1, 2} and {1, 2, 2} agree in size and distinct
    // values but not in how often each occurs.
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
    const CountingList first{{1, 2}};
    const CountingList second{{1, 2, 2}};
    EXPECT_FALSE(CollectionUtils::HasSameContentsAs(first, second));
    // The sizes 2 and 3 rule out equality, so both walk counters must stay at 0.
    EXPECT_EQ(first.walks + second.walks, 0);
}

TEST(CollectionUtilsContents, NullElementsAreCounted)
{
    auto object = std::make_shared<Base>();
    // Null is a value like any other here: this list holds it twice and the object once.
    const std::vector<std::shared_ptr<Base>> first{nullptr, object, nullptr};
    const std::vector<std::shared_ptr<Base>> same{object, nullptr, nullptr};
    const std::vector<std::shared_ptr<Base>> fewerNulls{object, object, nullptr};
    EXPECT_TRUE(CollectionUtils::HasSameContentsAs(first, same));
    // Sizes are equal, so the mismatch is found in the counts: two nulls here against one there.
    EXPECT_FALSE(CollectionUtils::HasSameContentsAs(first, fewerNulls));

    // Types without hashing or ordering are counted by their equality.
    struct Point
    {
        int x;
        // Equality is the sole comparison offered, so the helper cannot rely on a hash or a sort
        // for this type.
        bool operator==(const Point&) const = default;
    };
    EXPECT_TRUE(
        CollectionUtils::HasSameContentsAs(std::vector<Point>{{1}, {2}, {1}}, std::vector<Point>{{1}, {1}, {2}}));
    // The first element matches in both lists, but 2 has no partner and 1 occurs once too often on
    // the right.
    EXPECT_FALSE(CollectionUtils::HasSameContentsAs(std::vector<Point>{{1}, {2}}, std::vector<Point>{{1}, {1}}));
}
