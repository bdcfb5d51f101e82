/*
 * Checks the enum, array, list and collection helpers on small inputs whose results can be worked
 * out by hand. The enum tests depend on the EnumMembers specialisations, which supply the values
 * that stepping and sorting work on. The list tests change local lists in place, then compare what
 * is left with the returned count or the recorded calls. Each test builds its own data, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "utils/collections/ArrayHelper.h"
#include "utils/collections/BatchListFilter.h"
#include "utils/collections/CollectionHelper.h"
#include "utils/collections/EnumHelper.h"
#include "utils/collections/GenericListExtensions.h"
#include "utils/collections/ListExtensions.h"
#include "utils/collections/ListHelper.h"

namespace Tests
{
enum class Abc
{
    A = 0,
    B = 1,
    C = 2,
};
enum class Shared
{
    A = 0,
    B = 0,
    C = 1,
};
enum class Signed : int32_t
{
    Minus = -1,
    Zero = 0,
    One = 1,
};
} // namespace Tests

// C++ cannot list an enum's members by itself, so they are given here. The specialisation stands
// outside Tests because it must be declared in a namespace enclosing the template, and ahead of
// the tests that use it.
template <> struct Vesk::Utils::Helpers::EnumMembers<Tests::Abc>
{
    static constexpr Tests::Abc Values[] = {Tests::Abc::A, Tests::Abc::B, Tests::Abc::C};
};
template <> struct Vesk::Utils::Helpers::EnumMembers<Tests::Shared>
{
    static constexpr Tests::Shared Values[] = {Tests::Shared::A, Tests::Shared::B, Tests::Shared::C};
};
// Listed as -1, 0, 1 although GetValues is expected to give 0, 1, -1, so the test shows that the
// order comes from sorting and not from this list.
template <> struct Vesk::Utils::Helpers::EnumMembers<Tests::Signed>
{
    static constexpr Tests::Signed Values[] = {Tests::Signed::Minus, Tests::Signed::Zero, Tests::Signed::One};
};

namespace Tests
{
using namespace Vesk::Utils::Helpers;

TEST(EnumHelper, IsOneOfComparesTheCandidatesInOrder)
{
    EXPECT_TRUE(EnumHelper::IsOneOf(Abc::B, Abc::B));
    EXPECT_TRUE(EnumHelper::IsOneOf(Abc::C, Abc::A, Abc::B, Abc::A, Abc::C));
    EXPECT_FALSE(EnumHelper::IsOneOf(Abc::C, Abc::A, Abc::B));
    EXPECT_FALSE(EnumHelper::IsOneOf(Abc::A, std::vector<Abc>{}));
    EXPECT_TRUE(EnumHelper::IsOneOf(Abc::A, std::vector<Abc>{Abc::C, Abc::A}));
}

TEST(EnumHelper, NextAndPrevWrapAroundTheDeclaredValues)
{
    EXPECT_EQ(EnumHelper::Next(Abc::A), Abc::B);
    EXPECT_EQ(EnumHelper::Next(Abc::C), Abc::A);
    EXPECT_EQ(EnumHelper::Prev(Abc::A), Abc::C);
    // A value no member has steps from position -1.
    EXPECT_EQ(EnumHelper::Next(static_cast<Abc>(7)), Abc::A);
    // One step back from -1 is -2, which wraps over the three members to index 1, B.
    EXPECT_EQ(EnumHelper::Prev(static_cast<Abc>(7)), Abc::B);
    // Members sharing a value appear once each: the entry after A is B, equal to A.
    EXPECT_EQ(EnumHelper::Next(Shared::A), Shared::A);
    // B is found at the first entry equal to it, index 0, so the step lands on index 1, whose
    // value is again 0. Starting from index 1 would give C.
    EXPECT_EQ(EnumHelper::Next(Shared::B), Shared::A);
    // Negative values sort after all others, read as unsigned.
    EXPECT_EQ(EnumHelper::GetValues<Signed>(), (std::vector<Signed>{Signed::Zero, Signed::One, Signed::Minus}));
    EXPECT_EQ(EnumHelper::Next(Signed::Minus), Signed::Zero);
}

TEST(ArrayHelper, JoiningMakesNewArrays)
{
    const std::vector<int> empty;
    EXPECT_EQ(ArrayHelper::AppendToArray(empty, 5), std::vector<int>{5});
    EXPECT_TRUE(ArrayHelper::ConcatArrays(empty, empty).empty());
    EXPECT_EQ(ArrayHelper::ConcatArrays(std::vector<int>{1, 2}, std::vector<int>{3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayHelper::PrependToArray(std::vector<int>{2, 3}, 1), (std::vector<int>{1, 2, 3}));
}

TEST(ArrayHelper, ColumnsRunAlongTheSecondDimensionAndRowsAlongTheFirst)
{
    Array2D<int> m(2, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            m(i, j) = 10 * i + j;
    // The first index stays at 1 while the second runs from 0 to 2: 10 * 1 + 0, 1, 2.
    EXPECT_EQ(ArrayHelper::GetColumn(m, 1), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(ArrayHelper::GetRow(m, 2), (std::vector<int>{2, 12}));
    EXPECT_THROW(m(2, 0), Engine::IndexOutOfRangeException);
}

TEST(IndexTests, OnlyPresentListsAndIndicesInsideCount)
{
    const std::vector<int> three{1, 2, 3};
    // The typed pointer tells the call its element type, which a bare nullptr could not.
    const std::vector<int>* missing = nullptr;
    EXPECT_FALSE(ArrayHelper::IsIndexInRange(missing, 0));
    EXPECT_FALSE(ArrayHelper::IsIndexInRange(three, -1));
    EXPECT_FALSE(ArrayHelper::IsIndexInRange(three, 3));
    EXPECT_TRUE(ArrayHelper::IsIndexInRange(three, 2));
    EXPECT_FALSE(ListExtensions::IsIndexInRange(missing, 0));
    EXPECT_FALSE(ListExtensions::IsIndexInRange(three, 3));
    EXPECT_TRUE(ListExtensions::IsIndexInRange(&three, 0));
}

TEST(ListExtensions, SetCountCutsOrPadsWithDefaults)
{
    std::vector<int> list{1, 2, 3};
    ListExtensions::SetCount(list, 5);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0, 0}));
    ListExtensions::SetCount(list, 1);
    EXPECT_EQ(list, std::vector<int>{1});
    // A negative count acts as zero and empties the list.
    ListExtensions::SetCount(list, -4);
    EXPECT_TRUE(list.empty());
}

TEST(ListExtensions, SortOrdersVectorsAndOtherListsByTheComparison)
{
    // A positive result puts b first, so larger numbers lead; with values this small the
    // subtraction cannot overflow.
    auto descending = [](const int& a, const int& b) { return b - a; };
    std::vector<int> vector{2, 3, 1};
    ListExtensions::Sort(vector, descending);
    EXPECT_EQ(vector, (std::vector<int>{3, 2, 1}));
    std::deque<int> deque{2, 3, 1};
    ListExtensions::Sort(deque, descending);
    EXPECT_EQ(deque, (std::deque<int>{3, 2, 1}));
    // An inconsistent comparison gives some order, never a fault.
    std::vector<int> many(100, 1);
    // Each item claims to precede its equals, which breaks the strict ordering std::sort requires,
    // so only the size is checked.
    ListExtensions::Sort(many, [](const int&, const int&) { return -1; });
    EXPECT_EQ(many.size(), 100u);
}

TEST(ListHelper, RemoveUnionRemovesOneOccurrencePerItemOfAShorterList)
{
    // Shared pointers compare by address, so an item matches only the same object, whatever its
    // text.
    auto a = std::make_shared<std::string>("a");
    auto b = std::make_shared<std::string>("b");
    auto c = std::make_shared<std::string>("c");
    auto d = std::make_shared<std::string>("d");
    using List = std::vector<std::shared_ptr<std::string>>;

    List source{a, b, a, c};
    EXPECT_EQ(ListHelper::RemoveUnion(source, List{a}), 1);
    EXPECT_EQ(source, (List{b, a, c}));

    List twice{a, b, a, c};
    // Two entries against four items take the one-match-per-entry path: the first a removes index
    // 0, the second index 2.
    EXPECT_EQ(ListExtensions::RemoveUnion(twice, List{a, a}), 2);
    EXPECT_EQ(twice, (List{b, c}));

    List all{a, b, a, c};
    // Four entries are not fewer than four items, so membership decides: both a items go though a
    // is listed once, and d matches nothing.
    EXPECT_EQ(ListHelper::RemoveUnion(all, List{a, b, c, d}), 4);
    EXPECT_TRUE(all.empty());
}

TEST(ListHelper, RemoveUnionLeavesUnmatchedMissingItemsAlone)
{
    auto a = std::make_shared<std::string>("a");
    auto b = std::make_shared<std::string>("b");
    using List = std::vector<std::shared_ptr<std::string>>;
    List source{nullptr, a, b, nullptr};
    EXPECT_EQ(ListHelper::RemoveUnion(source, List{a}), 1);
    EXPECT_EQ(source, (List{nullptr, b, nullptr}));

    List empty;
    EXPECT_EQ(ListHelper::RemoveUnion(source, empty), 0);
    // The cast selects the pointer overload and fixes the item type.
    EXPECT_EQ(ListHelper::RemoveUnion(static_cast<List*>(nullptr), &source), 0);
    EXPECT_EQ(source.size(), 3u);
}

TEST(MathHelper, BatchListFilterAsksOncePerItemAndDoesNotKeepOrder)
{
    std::vector<int> list{1, 2, 3, 4, 5};
    std::vector<int> asked;
    MathHelper::BatchListFilter(list, [&asked](const int& value) {
        asked.push_back(value);
        return value % 2 == 1;
    });
    // 2 fails at index 1 and the last item, 5, takes its place; 5 is then asked at that same
    // index, before 3 and 4.
    EXPECT_EQ(list, (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 5, 3, 4}));
    std::vector<int>* missing = nullptr;
    MathHelper::BatchListFilter(missing, [](const int&) { return false; });
}

TEST(CollectionHelper, ClearOrCreateNewEmptiesPresentCollectionsAndMakesMissingOnes)
{
    auto dictionary = std::make_shared<std::unordered_map<std::string, int>>();
    (*dictionary)["a"] = 1;
    auto same = CollectionHelper::ClearOrCreateNew(dictionary);
    // Equal pointers prove that the collection was emptied in place, not replaced.
    EXPECT_EQ(same, dictionary);
    EXPECT_TRUE(same->empty());

    auto made = CollectionHelper::ClearOrCreateNew(std::shared_ptr<std::unordered_map<std::string, int>>());
    // ASSERT ends the test here on null, before the next line would dereference it.
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->empty());

    auto queue = std::make_shared<std::queue<int>>();
    // std::queue has no clear(), so this case cannot be emptied the way a map or vector can.
    queue->push(1);
    EXPECT_TRUE(CollectionHelper::ClearOrCreateNew(queue)->empty());
    auto list = std::make_shared<std::vector<int>>(3, 1);
    EXPECT_TRUE(CollectionHelper::ClearOrCreateNew(list)->empty());
}

TEST(ListExtensionsTest, InvokeAllCallsInOrderAndStopsAtAnError)
{
    std::vector<int> calls;
    // The nullptr becomes an empty std::function, which would throw std::bad_function_call if
    // called; InvokeAll passes over it.
    std::vector<std::function<void()>> actions = {[&] { calls.push_back(1); }, nullptr, [&] { calls.push_back(2); }};
    Vesk::Utils::Helpers::ListExtensions::InvokeAll(actions);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    Vesk::Utils::Helpers::ListExtensions::InvokeAll(nullptr);

    // The throwing action goes in at index 1, between the two recording ones, so 1 is recorded and
    // 2 is not reached.
    actions.insert(actions.begin() + 1, [] { throw Engine::InvalidOperationException("stop"); });
    calls.clear();
    EXPECT_THROW(Vesk::Utils::Helpers::ListExtensions::InvokeAll(actions), Engine::InvalidOperationException);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

} // namespace Tests
