/*
 * Checks a weighted bag of items against random sources whose draws are scripted, so each pick can
 * be worked out by hand. The expected picks follow one rule: the draw times the total weight gives
 * a threshold, and the first entry, in order of adding, whose running total reaches it wins. Bag
 * and test share the source, so a case can queue draws before picking and count them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "utils/randompicks/WeightedRandomBag.h"
#include "utils/testing/ScriptedRandom.h"

namespace
{

using Vesk::Utils::Helpers::Random::WeightedRandomBag;
using Vesk::Utils::Testing::ScriptedRandom;
using Bag = WeightedRandomBag<std::string>;

struct BagWithSource
{
    // Declared before the bag because the bag's initializer uses it; in the other order the bag
    // would get a pointer not yet built.
    std::shared_ptr<ScriptedRandom> source = ScriptedRandom::MakeAsScripted();
    std::shared_ptr<Bag> bag = std::make_shared<Bag>(source);
};

// The running totals are 1, 3 and 6, the numbers that the thresholds are compared with.
BagWithSource AbcBag()
{
    BagWithSource result;
    result.bag->AddEntry("a", 1.0f);
    result.bag->AddEntry("b", 2.0f);
    result.bag->AddEntry("c", 3.0f);
    return result;
}

TEST(WeightedRandomBag, RunningTotalsDecideThePick)
{
    struct Case
    {
        float draw;
        const char* picked;
    };
    // Times the total of 6, the draws give thresholds 0, 3, 5.94 and about 1. A threshold equal to
    // a running total still picks that entry: 3 takes b and 1 takes a.
    for (const Case& c : {Case{0.0f, "a"}, Case{0.5f, "b"}, Case{0.99f, "c"}, Case{1.0f / 6.0f, "a"}})
    {
        auto [source, bag] = AbcBag();
        source->Floats = {c.draw};
        EXPECT_EQ(bag->GetRandom(), c.picked) << c.draw;
        EXPECT_EQ(bag->Count(), 3);
    }
    auto [source, bag] = AbcBag();
    ASSERT_EQ(bag->Entries().size(), 3u);
    EXPECT_EQ(bag->Entries()[1].AccumulatedWeight, 3.0f);
    EXPECT_EQ(bag->AccumulatedWeight(), 6.0f);
}

TEST(WeightedRandomBag, PicksWithoutReplacementExhaustTheBag)
{
    auto [source, bag] = AbcBag();
    // 5.94 of 6 takes c, 0 takes a, and 1 of the remaining 2 takes b; the last draw meets an empty
    // bag and ends the loop.
    source->Floats = {0.99f, 0.0f, 0.5f, 0.5f};
    std::vector<std::string> picked;
    std::string item;
    while (bag->TryGetRandomAndRemove(item))
        picked.push_back(item);
    EXPECT_EQ(picked, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(bag->Count(), 0);
    EXPECT_EQ(bag->AccumulatedWeight(), 0.0f);
    EXPECT_EQ(item, "");
    EXPECT_EQ(source->Draws, 4); // the failing pick drew too
}

TEST(WeightedRandomBag, RemoveEntryRecomputesTheRunningTotals)
{
    auto [source, bag] = AbcBag();
    // Without b's weight of 2, c's running total falls from 6 to 4 while a's stays at 1.
    bag->RemoveEntry(bag->Entries()[1]);
    ASSERT_EQ(bag->Count(), 2);
    EXPECT_EQ(bag->Entries()[0].AccumulatedWeight, 1.0f);
    EXPECT_EQ(bag->Entries()[1].Weight, 3.0f);
    EXPECT_EQ(bag->Entries()[1].AccumulatedWeight, 4.0f);
    EXPECT_EQ(bag->AccumulatedWeight(), 4.0f);
    bag->RemoveEntry(Bag::Entry{9.0f, 9.0f, "zz"});
    EXPECT_EQ(bag->Count(), 2);
}

TEST(WeightedRandomBag, AnEmptyBagGivesDefaultsAndStillDraws)
{
    BagWithSource empty;
    std::string item = "x";
    EXPECT_FALSE(empty.bag->TryGetRandom(item));
    EXPECT_EQ(item, "");
    EXPECT_EQ(empty.bag->GetRandom(), "");
    EXPECT_EQ(empty.bag->GetRandomAndRemove(), "");
    EXPECT_EQ(empty.source->Draws, 3);
}

TEST(WeightedRandomBag, ZeroWeightsOnlyWinAtTheFront)
{
    BagWithSource zeros;
    zeros.bag->AddEntry("a", 0.0f);
    zeros.bag->AddEntry("b", 0.0f);
    // With a total of 0 each draw gives threshold 0, which the front entry's running total of 0
    // already reaches; b wins only once a is gone.
    zeros.source->Floats = {0.7f, 0.3f, 0.9f};
    EXPECT_EQ(zeros.bag->GetRandom(), "a");
    EXPECT_EQ(zeros.bag->GetRandomAndRemove(), "a");
    EXPECT_EQ(zeros.bag->GetRandomAndRemove(), "b");

    BagWithSource leading;
    leading.bag->AddEntry("a", 0.0f);
    leading.bag->AddEntry("b", 1.0f);
    // Only a threshold of exactly 0 stops at a; 0.0001 already passes its running total of 0 and
    // goes on to b.
    leading.source->Floats = {0.0f, 0.0001f, 1.0f};
    EXPECT_EQ(leading.bag->GetRandom(), "a");
    EXPECT_EQ(leading.bag->GetRandom(), "b");
    EXPECT_EQ(leading.bag->GetRandom(), "b");
}

TEST(WeightedRandomBag, NegativeAndNaNWeightsCanLeaveNoWinner)
{
    BagWithSource negative;
    negative.bag->AddEntry("a", -1.0f);
    negative.source->Floats = {0.5f}; // threshold -0.5 lies above the only running total, -1
    std::string none;
    EXPECT_FALSE(negative.bag->TryGetRandom(none));
    BagWithSource nan;
    // The total becomes NaN too, and an ordering comparison with NaN is false, so no entry reaches
    // the threshold.
    nan.bag->AddEntry("a", std::nanf(""));
    std::string item;
    EXPECT_FALSE(nan.bag->TryGetRandom(item));
    // An entry of NaN weight equals itself, so it can be removed.
    nan.bag->RemoveEntry(nan.bag->Entries()[0]);
    EXPECT_EQ(nan.bag->Count(), 0);
}

TEST(WeightedRandomBag, TryRemoveEntryRemovesTheEarlierOfTwo)
{
    BagWithSource twice;
    twice.bag->AddEntry("a", 1.0f);
    twice.bag->AddEntry("b", 2.0f);
    twice.bag->AddEntry("a", 4.0f);
    EXPECT_TRUE(twice.bag->TryRemoveEntry("a"));
    ASSERT_EQ(twice.bag->Count(), 2);
    EXPECT_EQ(twice.bag->Entries()[0].Item, "b");
    // 2 + 4: the a of weight 1 went, the one of weight 4 stayed.
    EXPECT_EQ(twice.bag->Entries()[1].AccumulatedWeight, 6.0f);
    EXPECT_FALSE(twice.bag->TryRemoveEntry("zz"));
    EXPECT_EQ(twice.bag->Count(), 2);

    WeightedRandomBag<std::shared_ptr<int>> pointers(ScriptedRandom::MakeAsScripted());
    pointers.AddEntry(nullptr, 1.0f);
    EXPECT_TRUE(pointers.TryRemoveEntry(nullptr));
}

TEST(WeightedRandomBag, AMissingSourceIsMadeAtTheFirstPickAndKept)
{
    Bag local{std::shared_ptr<Vesk::Utils::Helpers::Random::IRandom>()};
    local.AddEntry("a", 1.0f);
    EXPECT_EQ(local.GetRandom(), "a");
    auto made = local.RandomGenerator();
    ASSERT_NE(made, nullptr);
    local.GetRandom();
    EXPECT_EQ(local.RandomGenerator(), made);
}

TEST(WeightedRandomBag, ConstructorsAndRangesAddInOrder)
{
    auto source = ScriptedRandom::MakeAsScripted();
    std::vector<int> values{1, 2, 3, 4};
    // The filter drops 3, which leaves 1 + 2 + 4 = 7.
    WeightedRandomBag<int> local(
        source, values, [](const int& v) { return static_cast<float>(v); }, [](const int& v) { return v != 3; });
    ASSERT_EQ(local.Count(), 3);
    EXPECT_EQ(local.AccumulatedWeight(), 7.0f);

    local.Clear();
    EXPECT_EQ(local.RandomGenerator(), source);
    // The shorter list sets the count: 7 has no weight and is left out.
    local.AddRange(std::vector<int>{5, 6, 7}, std::vector<float>{1.0f, 2.0f});
    EXPECT_EQ(local.Count(), 2);
    local.AddRange(std::vector<int>{8}, [](const int&) { return 0.5f; });
    EXPECT_EQ(local.AccumulatedWeight(), 3.5f);
}

TEST(WeightedRandomBag, GenerateFromSkipsMissingWrappersAndFilteredItems)
{
    struct Record
    {
        std::string id;
        float frequency;
    };
    std::vector<std::shared_ptr<Record>> records{std::make_shared<Record>(Record{"x", 1.0f}), nullptr,
                                                 std::make_shared<Record>(Record{"locked", 5.0f}),
                                                 std::make_shared<Record>(Record{"y", 2.0f})};
    auto source = ScriptedRandom::MakeAsScripted();
    // The null record must be skipped before the selectors run, as they dereference it; the filter
    // sees the selected id, not the record.
    auto bag = Bag::GenerateFrom<std::shared_ptr<Record>>(
        source, records, [](const std::shared_ptr<Record>& r) { return r->id; },
        [](const std::shared_ptr<Record>& r) { return r->frequency; },
        [](const std::string& id) { return id != "locked"; });
    ASSERT_EQ(bag->Count(), 2);
    EXPECT_EQ(bag->Entries()[0].Item, "x");
    EXPECT_EQ(bag->Entries()[1].Weight, 2.0f);
    EXPECT_EQ(bag->RandomGenerator(), source);
}

} // namespace
