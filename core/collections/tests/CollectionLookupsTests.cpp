/*
 * Checks the searches by value, by predicate and by runtime kind. The Try forms return false and
 * reset the out argument when nothing matches or when a source, predicate or getter is missing,
 * while plain IndexOf throws for a null source. Probed sequences show that a search stops at its
 * match, starts no pass without a predicate, and releases its cursor even when the predicate
 * throws. Counters captured by the lambdas confirm how often predicates and getters run.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/CollectionLookups.h"
#include "core/collections/tests/CollectionTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Any.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Delegate.h"

namespace CollectionLookupsTests
{

namespace CollectionUtils = Vesk::Core::Utils::CollectionUtils;
using namespace CollectionTests;

// ---- Look-ups -------------------------------------------------------------------------------------------------

TEST(CollectionUtilsLookups, IndexOfFindsTheFirstEqualElement)
{
    const std::vector<int> values{4, 7, 7};
    // The value 7 sits at 1 and 2, and the lower index wins.
    EXPECT_EQ(CollectionUtils::IndexOf(values, 7), 1);
    EXPECT_EQ(CollectionUtils::IndexOf(values, 9), -1);
    EXPECT_EQ(CollectionUtils::IndexOf(std::vector<int>{}, 9), -1);

    // Starts at 42 so that the -1 below can only come from the failed call.
    int index = 42;
    EXPECT_FALSE(CollectionUtils::TryGetIndexOf(values, 9, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(CollectionUtils::TryGetIndexOf(values, 4, index));
    EXPECT_EQ(index, 0);
    const std::vector<int>* missing = nullptr;
    EXPECT_FALSE(CollectionUtils::TryGetIndexOf(missing, 4, index));
    EXPECT_EQ(index, -1);
    // IndexOf keeps -1 for a value that is absent, so a null source is reported by an exception.
    EXPECT_THROW(CollectionUtils::IndexOf(missing, 4), Engine::NullReferenceException);
}

TEST(CollectionUtilsLookups, TryGetFirstAndLastFindTheFirstMatchFromTheirEnd)
{
    const std::vector<int> values{3, 5, 8};
    int result = -1;
    EXPECT_TRUE(CollectionUtils::TryGetFirst(values, IsOdd, result));
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(CollectionUtils::TryGetLast(values, IsOdd, result));
    // Searching from the end rejects 8 and stops at 5, whereas the search from the front stopped
    // at 3.
    EXPECT_EQ(result, 5);

    // Set to -1 again because the expected default is 0, which must differ from the starting
    // value.
    result = -1;
    EXPECT_FALSE(CollectionUtils::TryGetFirst(values, [](int value) { return value > 10; }, result));
    EXPECT_EQ(result, 0);
    result = -1;
    EXPECT_FALSE(CollectionUtils::TryGetLast(values, [](int value) { return value > 10; }, result));
    EXPECT_EQ(result, 0);
}

TEST(CollectionUtilsLookups, MissingArgumentsAnswerFalseWithTheDefault)
{
    const std::vector<std::string> words{"a", "b"};
    const std::vector<std::string>* missing = nullptr;
    // Refilled before each call, since every failure is expected to clear it to the empty string.
    std::string result = "stale";
    EXPECT_FALSE(CollectionUtils::TryGetFirst(missing, [](const std::string&) { return true; }, result));
    EXPECT_EQ(result, "");
    result = "stale";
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
    // A delegate with no target counts as a missing predicate, so the element 1 is not matched
    // even though it is there.
    EXPECT_FALSE(CollectionUtils::TryGetFirst(std::vector<int>{1}, Engine::Delegate<bool(int)>(), number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(CollectionUtils::TryGetFirst(std::vector<int>{1, 3}, Engine::Delegate<bool(int)>(IsOdd), number));
    EXPECT_EQ(number, 1);

    std::size_t length = 9;
    // The predicate accepts every word, so the failure comes from the empty getter alone.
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
    // The predicate is checked before the source, so not even a pass is started.
    EXPECT_EQ(probe.passesStarted, 0);
    // The out argument is still reset from -1, although nothing was walked.
    EXPECT_EQ(result, 0);
}

TEST(CollectionUtilsLookups, TryGetFirstStopsAtTheMatchAndReleasesTheWalk)
{
    WalkProbe probe;
    const auto sequence = Probed({2, 4, 5, 7}, probe);
    int result = 0;
    EXPECT_TRUE(CollectionUtils::TryGetFirst(sequence, IsOdd, result));
    EXPECT_EQ(result, 5);
    // The search reads 2, 4 and 5, and leaves 7 unread.
    EXPECT_EQ(probe.elementsRead, 3);
    EXPECT_TRUE(probe.LastPassReleased());
}

TEST(CollectionUtilsLookups, PredicateErrorReachesTheCallerAfterTheWalkIsReleased)
{
    WalkProbe probe;
    const auto sequence = Probed({1, 2, 3}, probe);
    // Any value but 0 would do here; it shows that the out argument is reset even when the call
    // ends in an exception.
    int result = 7;
    EXPECT_THROW(CollectionUtils::TryGetFirst(
                     sequence,
                     [](int value) {
                         // The first element is rejected normally, so the error strikes in the
                         // middle of an open pass.
                         if (value == 2)
                             throw std::runtime_error("predicate failed");
                         return false;
                     },
                     result),
                 std::runtime_error);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(probe.passesStarted, 1);
    // Unwinding must destroy the cursor, otherwise the token would still be alive.
    EXPECT_TRUE(probe.LastPassReleased());
}

TEST(CollectionUtilsLookups, GetterRunsOnceOnTheMatchOnly)
{
    const std::vector<std::string> words{"ab", "abc", "abcd"};
    int getterCalls = 0;
    auto length = [&getterCalls](const std::string& word) {
        ++getterCalls;
        return static_cast<int>(word.size());
    };
    int result = 0;
    EXPECT_TRUE(
        CollectionUtils::TryGetFirst(words, [](const std::string& word) { return word.size() > 2; }, length, result));
    // "ab" is too short, so the match is "abc", and the getter turns it into its length 3.
    EXPECT_EQ(result, 3);
    EXPECT_EQ(getterCalls, 1);

    EXPECT_TRUE(
        CollectionUtils::TryGetLast(words, [](const std::string& word) { return word.size() < 4; }, length, result));
    // From the end, "abcd" fails the test and "abc" is the match, so the result is 3 again.
    EXPECT_EQ(result, 3);
    EXPECT_EQ(getterCalls, 2);

    EXPECT_FALSE(
        CollectionUtils::TryGetLast(words, [](const std::string& word) { return word.empty(); }, length, result));
    EXPECT_EQ(result, 0);
    // The count stays at 2, because without a match there is nothing to pass to the getter.
    EXPECT_EQ(getterCalls, 2);
}

TEST(CollectionUtilsLookups, TryGetFirstTSkipsOtherKindsAndNulls)
{
    auto failing = std::make_shared<Derived>(1);
    auto passing = std::make_shared<Derived>(2);
    // The plain Base and the null come first, so the search has to pass over both before it
    // reaches a candidate.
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
    EXPECT_EQ(found, passing);
    EXPECT_EQ(predicateCalls, 2); // once per element of the derived kind

    // The double, the empty Any and the string are not int, so the predicate first sees 8.
    const std::vector<Engine::Any> untyped{Engine::Any(1.5), Engine::Any(), Engine::Any(std::string("x")),
                                           Engine::Any(8)};
    int number = -1;
    EXPECT_TRUE(CollectionUtils::TryGetFirstT(untyped, [](int) { return true; }, number));
    EXPECT_EQ(number, 8);
    // The one int fails the test, so the search ends with the default 0 instead of the earlier 8.
    EXPECT_FALSE(CollectionUtils::TryGetFirstT(untyped, [](int value) { return value > 8; }, number));
    EXPECT_EQ(number, 0);
}

} // namespace CollectionLookupsTests
