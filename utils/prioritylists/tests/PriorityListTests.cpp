/*
 * Checks the order, argument checks and walk rules of the priority lists, then the pool behind the
 * temporary lists. Small item types supply opposite orders: Effect puts the higher priority first,
 * Weight the lower, so the tests can tell an element's own order from the list type's Compare. The
 * pool tests run once per temporary list type and follow single lists by instance ID through
 * lending and giving back. Pools are static and outlive a test, so the fixture empties them before
 * each one.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/prioritylists/AFloatPriorityItem.h"
#include "utils/prioritylists/AIntPriorityItem.h"
#include "utils/prioritylists/IPriorityItem.h"
#include "utils/prioritylists/IntPriorityList.h"
#include "utils/prioritylists/IntPriorityListT.h"
#include "utils/prioritylists/TempFloatPriorityListT.h"
#include "utils/prioritylists/TempPriorityList.h"

namespace PriorityListTestSupport
{

using namespace Vesk::DataStructures::PriorityCollections;

/// An effect-like item: higher priority first.
class Effect final : public Engine::Object, public AIntPriorityItem<Effect>
{
public:
    explicit Effect(int32_t priority) : _priority(priority) {}
    int32_t ItemPriority() const override { return _priority; }

private:
    int32_t _priority;
};

/// A float item: lower priority first.
class Weight final : public Engine::Object, public AFloatPriorityItem<Weight>
{
public:
    explicit Weight(float priority) : _priority(priority) {}
    float ItemPriority() const override { return _priority; }

private:
    float _priority;
};

// Reads the priorities in walk order, so one vector comparison checks both content and order.
// Fractions are cut off by the cast, so float lists need another check.
template <class TList> std::vector<int32_t> Priorities(const TList& list)
{
    std::vector<int32_t> priorities;
    for (const auto& item : list)
    {
        // Chosen at compile time: elements that are references are read through ->, paired values
        // directly.
        if constexpr (requires { item->ItemPriority(); })
            priorities.push_back(static_cast<int32_t>(item->ItemPriority()));
        else
            priorities.push_back(static_cast<int32_t>(item.ItemPriority()));
    }
    return priorities;
}

TEST(PriorityList, IntPriorityItemsComeOutHigherFirstAndPairedValuesLowerFirst)
{
    PriorityList<Engine::Ptr<Effect>> effects;
    IntPriorityListT<std::string> pairs;
    for (int32_t priority : {1, 5, 3})
    {
        effects.Add(Engine::MakeObject<Effect>(priority));
        pairs.Add(IntPriorityItemT<std::string>("p" + std::to_string(priority), priority));
    }
    // Both lists got 1, 5, 3; only the items' own CompareTo makes the results run in opposite
    // directions.
    EXPECT_EQ(Priorities(effects), (std::vector<int32_t>{5, 3, 1}));
    EXPECT_EQ(Priorities(pairs), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(pairs[0].Item, "p1");
}

TEST(PriorityList, InsertsAtTheBinarySearchPlace)
{
    IntPriorityListT<std::string> list;
    for (int32_t priority : {1, 3, 5, 7})
        list.Add({"", priority});
    list.Add({"four", 4});
    // Searching 1, 3, 5, 7 for 4 meets 3 (lo becomes 2), then 5 (hi becomes 1), and so inserts at
    // index 2.
    EXPECT_EQ(list[2].Item, "four");

    // Among equal elements the new one goes in front of the one the search meets first.
    IntPriorityListT<std::string> equal;
    equal.Add({"first", 2});
    equal.Add({"second", 2});
    equal.Add({"third", 2});
    // With two equal elements the search starts at mid = 0 and stops there, so the third goes in
    // front of both.
    EXPECT_EQ(equal[0].Item, "third");
}

TEST(PriorityList, FloatItemsOrderNotANumberFirst)
{
    PriorityList<Engine::Ptr<Weight>> weights;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float priority : {2.5f, nan, -1.0f, nan, 0.0f})
        weights.Add(Engine::MakeObject<Weight>(priority));
    ASSERT_EQ(weights.Count(), 5);
    // Both not-a-numbers compare as equal to each other and below -1, so they fill indexes 0 and
    // 1. isnan is needed because a not-a-number never equals itself.
    EXPECT_TRUE(std::isnan(weights[0]->ItemPriority()));
    EXPECT_TRUE(std::isnan(weights[1]->ItemPriority()));
    EXPECT_EQ(weights[2]->ItemPriority(), -1.0f);
    EXPECT_EQ(weights[4]->ItemPriority(), 2.5f);
}

TEST(PriorityList, AbsentElementsAreLeftOutByAddRangeAndKeptFirstByConstruction)
{
    const std::vector<Engine::Ptr<Effect>> source{Engine::MakeObject<Effect>(1), nullptr,
                                                  Engine::MakeObject<Effect>(9)};
    PriorityList<Engine::Ptr<Effect>> ranged;
    ranged.AddRange(source);
    EXPECT_EQ(Priorities(ranged), (std::vector<int32_t>{9, 1}));

    // Adding 1, none, 9 gives [1], then [none, 1], then [none, 9, 1]: the absent reference sorts
    // first whatever direction the items use.
    PriorityList<Engine::Ptr<Effect>> constructed(source);
    ASSERT_EQ(constructed.Count(), 3);
    EXPECT_EQ(constructed[0], nullptr);
    EXPECT_EQ(constructed[1]->ItemPriority(), 9);
}

TEST(PriorityList, InsertingAtAnIndexIsRefusedAndChangesNothing)
{
    IntPriorityListT<int> list;
    list.Add({1, 1});
    try
    {
        list.Insert(0, {2, 2});
        FAIL() << "Insert did not throw";
    }
    catch (const Engine::Exception& error)
    {
        EXPECT_STREQ(error.what(), "Insert not allowed in PriorityList!");
    }
    EXPECT_THROW(list.InsertRange(0, std::vector<IntPriorityItemT<int>>{{3, 3}}), Engine::Exception);
    EXPECT_EQ(list.Count(), 1);
}

TEST(PriorityList, ChangingTheListDuringAWalkFailsAtTheNextStep)
{
    IntPriorityListT<int> list;
    list.Add({1, 1});
    list.Add({2, 2});
    // The version check runs in the iterator's ++, before the comparison with end, so a change
    // made at the last element is noticed too.
    const auto walkWhile = [&](auto change) {
        for ([[maybe_unused]] const auto& item : list)
            change();
    };
    EXPECT_THROW(walkWhile([&] { list.Add({3, 3}); }), Engine::InvalidOperationException);
    EXPECT_THROW(walkWhile([&] { list.RemoveAt(0); }), Engine::InvalidOperationException);
    // Clear comes last because a walk needs at least one element for its body to run and change
    // the list.
    EXPECT_THROW(walkWhile([&] { list.Clear(); }), Engine::InvalidOperationException);
}

TEST(PriorityList, ListOperationsCheckTheirArguments)
{
    IntPriorityListT<int> list;
    EXPECT_THROW(list[0], Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(IntPriorityListT<int>(-1), Engine::ArgumentOutOfRangeException);
    list.Add({7, 1});
    EXPECT_TRUE(list.Contains({7, 1}));
    // Equality covers value and priority, so the same value 7 with priority 2 is not found.
    EXPECT_FALSE(list.Remove({7, 2}));
    EXPECT_TRUE(list.Remove({7, 1}));
    EXPECT_TRUE(list.Empty());
}

TEST(PriorityList, IntPriorityListComparesByPriorityLowerFirst)
{
    IntPriorityList<Engine::Ptr<Effect>> list;
    const auto low = Engine::MakeObject<Effect>(1);
    const auto high = Engine::MakeObject<Effect>(8);
    EXPECT_LT(list.Compare(low, high), 0);
    list.Add(low);
    list.Add(high);
    EXPECT_EQ(Priorities(list), (std::vector<int32_t>{8, 1})); // Add still uses the items' own order
    // Compare reads the priority through the reference and throws for an absent one, whereas Add
    // would sort it first.
    EXPECT_THROW(list.Compare(nullptr, high), Engine::NullReferenceException);
}

TEST(PriorityItem, ComparesWithAnyValue)
{
    const Effect effect(3);
    // Higher goes first, so 3 against 1 is computed as CompareInts(1, 3) = -1.
    EXPECT_LT(effect.CompareTo(Engine::Any(Engine::MakeObject<Effect>(1))), 0);
    EXPECT_EQ(effect.CompareTo(Engine::Any(42)), 0);
    const IntPriorityItemT<int> pair(0, 3);
    EXPECT_GT(pair.CompareTo(Engine::Any(IntPriorityItemT<int>(0, 1))), 0);
    // The boxed Effect is not the pair's own type, so it is reached through the shared
    // int-priority interface and the pair's lower-first rule decides: 3 against 1 gives 1.
    EXPECT_GT(pair.CompareTo(Engine::Any(Engine::MakeObject<Effect>(1))), 0);
    EXPECT_EQ(pair.CompareTo(Engine::Any(std::string("none"))), 0);
    EXPECT_EQ(pair.CompareTo(static_cast<const IIntPriorityItem<>*>(nullptr)), 0);
}

/// The temporary lists share one pool per element type; each test first takes out what earlier ones left idle.
template <class TList> class TempListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lists taken must stay referenced: dropped at once, each would return to the pool and
        // the loop would never end. They go back when the fixture is destroyed.
        while (TList::IdleCount() > 0)
            _drained.push_back(TList::GetList());
    }

    // IDs can be kept after the lists are released; holding the references instead would stop them
    // from going back.
    static std::set<int64_t> IdsOf(const std::vector<Engine::Ptr<TList>>& lists)
    {
        std::set<int64_t> ids;
        for (const auto& list : lists)
            ids.insert(list->GetInstanceID());
        return ids;
    }

private:
    std::vector<Engine::Ptr<TList>> _drained;
};

using TempIntList = TempPriorityList<IntPriorityItemT<int>>;
using TempFloatList = TempFloatPriorityListT<int>;
using TempListTypes = ::testing::Types<TempIntList, TempFloatList>;
TYPED_TEST_SUITE(TempListTest, TempListTypes);

TYPED_TEST(TempListTest, ThePoolKeepsAtMostTenIdleLists)
{
    std::vector<Engine::Ptr<TypeParam>> taken;
    for (int i = 0; i < 11; ++i)
        taken.push_back(TypeParam::GetList());
    const std::set<int64_t> firstTen = this->IdsOf({taken.begin(), taken.begin() + 10});
    const int64_t eleventh = taken.back()->GetInstanceID();
    taken.clear(); // gives back the first ten, drops the eleventh
    EXPECT_EQ(TypeParam::IdleCount(), 10);

    std::vector<Engine::Ptr<TypeParam>> again;
    for (int i = 0; i < 11; ++i)
        again.push_back(TypeParam::GetList());
    // Compared as sets because the pool hands out the list returned last first, which changes the
    // order.
    EXPECT_EQ(this->IdsOf({again.begin(), again.begin() + 10}), firstTen);
    EXPECT_FALSE(firstTen.contains(again.back()->GetInstanceID()));
    EXPECT_NE(again.back()->GetInstanceID(), eleventh);
}

TYPED_TEST(TempListTest, OnlyListsOfAtMostMaxCapacityGoBack)
{
    static_assert(TypeParam::MaxCapacity == 512);
    int64_t kept = 0;
    {
        auto list = TypeParam::GetList(512);
        kept = list->GetInstanceID();
    }
    {
        auto grown = TypeParam::GetList(0); // the kept list
        EXPECT_EQ(grown->GetInstanceID(), kept);
        // One above the limit, so the release at the end of this block drops the list instead of
        // keeping it.
        grown->EnsureCapacity(513);
    }
    EXPECT_EQ(TypeParam::IdleCount(), 0);
}

TYPED_TEST(TempListTest, AGivenBackListIsEmptyAndGrowsToTheAskedCapacity)
{
    using Item = typename TypeParam::value_type;
    int64_t id = 0;
    {
        auto list = TypeParam::GetList(16);
        id = list->GetInstanceID();
        list->Add(Item(1, 1));
        list->Add(Item(2, 2));
    }
    auto again = TypeParam::GetList(100);
    EXPECT_EQ(again->GetInstanceID(), id);
    EXPECT_EQ(again->Count(), 0);
    EXPECT_GE(again->Capacity(), 100);

    // A negative count asks for nothing.
    auto other = TypeParam::GetList(-5);
    EXPECT_EQ(other->Count(), 0);
}

TYPED_TEST(TempListTest, FillsFromACollectionAndDisposeEmptiesAtOnce)
{
    using Item = typename TypeParam::value_type;
    const std::vector<Item> source{Item(1, 3), Item(2, 1), Item(3, 2)};
    auto list = TypeParam::GetList(source);
    ASSERT_EQ(list->Count(), 3);
    // Priorities 3, 1, 2 sort to 1, 2, 3, and the value paired with priority 1 is 2.
    EXPECT_EQ((*list)[0].Item, 2);
    list->Dispose();
    EXPECT_EQ(list->Count(), 0);
}

/// An item that orders itself by its rank, against another rank or against a boxed one.
class Rank final : public IPriorityItem<Rank>
{
public:
    explicit Rank(int32_t rank) : value(rank) {}
    int32_t CompareTo(const Rank& other) const override { return value < other.value ? -1 : value > other.value; }
    int32_t CompareTo(const Engine::Any& obj) const override
    {
        int32_t other = 0;
        // An int taken from `obj` is wrapped as a Rank and compared; when there is none, the
        // result is 0.
        return obj.TryGet(other) ? CompareTo(Rank(other)) : 0;
    }

    int32_t value;
};

TEST(PriorityItemTest, AnItemComparesWithItsOwnTypeAndThroughTheMarkerWithAnyValue)
{
    const Rank second(2);
    EXPECT_LT(second.CompareTo(Rank(3)), 0);
    EXPECT_EQ(second.CompareTo(Rank(2)), 0);
    // Through the marker type only the overload for any value is visible.
    const IPriorityItem<>& marker = second;
    EXPECT_GT(marker.CompareTo(Engine::Any(int32_t{1})), 0);
    EXPECT_EQ(marker.CompareTo(Engine::Any(std::string("first"))), 0);
}

} // namespace PriorityListTestSupport
