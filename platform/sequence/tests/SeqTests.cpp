/*
 * Checks that sequences are lazy and can be walked again, by counting side effects as well as
 * comparing elements. Two coroutine generators serve as sources: one bumps a shared counter when
 * its body runs, the other throws after its last value.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/sequence/Seq.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// Both inputs are taken by value, so the suspended coroutine keeps its own share of the counter.
Generator<int> CountUpTo(int last, std::shared_ptr<int> started)
{
    ++*started;
    for (int value = 1; value <= last; ++value)
        co_yield value;
}

// FailsAfter(2) yields 0 and 1, then throws on the third pull.
Generator<int> FailsAfter(int good)
{
    for (int value = 0; value < good; ++value)
        co_yield value;
    throw InvalidOperationException("broken source");
}

} // namespace

TEST(SeqTest, MakingASequenceReadsNothingAndEveryWalkIsAFreshPass)
{
    auto started = std::make_shared<int>(0);
    Seq<int> numbers = Seq<int>::FromGenerator([started] { return CountUpTo(3, started); });
    int predicateCalls = 0;
    Seq<int> odd = numbers.Where([&](int value) {
        ++predicateCalls;
        return value % 2 == 1;
    });
    EXPECT_EQ(*started, 0);
    EXPECT_EQ(predicateCalls, 0);

    std::vector<int> walked;
    for (int value : odd)
        walked.push_back(value);
    EXPECT_EQ(walked, (std::vector<int>{1, 3}));
    EXPECT_EQ(odd.ToVector(), (std::vector<int>{1, 3}));

    EXPECT_EQ(*started, 2);
    // Both walks test 1, 2 and 3, so 2 * 3 = 6 calls.
    EXPECT_EQ(predicateCalls, 6);
}

TEST(SeqTest, AViewSeesTheContainerAsItIsWhenTheWalkStarts)
{
    std::vector<std::string> names{"a"};
    Seq<std::string> view = Seq<std::string>::FromView(names);
    names.push_back("b");
    EXPECT_EQ(view.ToVector(), (std::vector<std::string>{"a", "b"}));
    // The view takes begin() anew for each pass, so no iterator from the earlier walk is reused
    // after the clear.
    names.clear();
    EXPECT_FALSE(view.Any());
}

TEST(SeqTest, HelpersComposeLazily)
{
    Seq<int> numbers = Seq<int>::Of({1, 2, 3, 4});
    Seq<std::string> labels =
        numbers.Where([](int v) { return v > 2; }).Select([](int v) { return "#" + std::to_string(v); });
    EXPECT_EQ(labels.ToVector(), (std::vector<std::string>{"#3", "#4"}));
    EXPECT_EQ(numbers.Concat(Seq<int>::Of({9})).ToVector(), (std::vector<int>{1, 2, 3, 4, 9}));
    // A default Seq has no factory: its pass ends at once and Concat moves on to `numbers`.
    EXPECT_EQ(Seq<int>().Concat(numbers).Count(), 4);
    EXPECT_EQ(numbers.Count(), 4);
    EXPECT_TRUE(numbers.Any([](int v) { return v == 4; }));
    EXPECT_FALSE(numbers.Any([](int v) { return v == 5; }));
    EXPECT_EQ(numbers.First(), 1);
    EXPECT_EQ(numbers.Where([](int v) { return v > 9; }).FirstOrDefault(-1), -1);
    EXPECT_THROW(Seq<int>().First(), InvalidOperationException);
    EXPECT_FALSE(Seq<int>().Any());
}

TEST(SeqTest, AnyAndFirstStopAtTheFirstElement)
{
    auto started = std::make_shared<int>(0);
    int pulled = 0;
    Seq<int> counted = Seq<int>::FromGenerator([started] { return CountUpTo(1000, started); }).Select([&](int v) {
        ++pulled;
        return v;
    });
    EXPECT_TRUE(counted.Any());
    EXPECT_EQ(counted.First(), 1);
    // Any maps one element, then First maps one more in a fresh pass.
    EXPECT_EQ(pulled, 2);
}

TEST(SeqTest, AnExceptionOfTheSourceReachesTheWalk)
{
    Seq<int> failing = Seq<int>::FromGenerator([] { return FailsAfter(2); });
    // First stops at 0, before the throw is reached.
    EXPECT_EQ(failing.First(), 0);
    EXPECT_THROW(failing.ToVector(), InvalidOperationException);
}
