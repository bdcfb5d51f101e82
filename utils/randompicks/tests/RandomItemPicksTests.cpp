/*
 * Checks which positions the random picks, pops, shuffles and weighted picks choose when the
 * source's answers are fixed in advance. A test scripts the source's integers or floats, runs an
 * operation, then compares the result with the recorded bounds and draw counts. The bounds matter
 * as much as the result: one more or one fewer draw would shift what a seeded source gives every
 * later caller. Two sources are in play, one passed explicitly and one installed as the global, so
 * a count on each shows which of them an operation used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sequence/Seq.h"
#include "utils/random/RandomHelper.h"
#include "utils/randompicks/RandomItemPicks.h"
#include "utils/testing/ScriptedRandom.h"

namespace
{

namespace RandomHelper = Vesk::Utils::Helpers::Random::RandomHelper;
using Vesk::Utils::Testing::ScriptedRandom;
using Strings = std::vector<std::string>;
using Bounds = std::vector<std::pair<int32_t, int32_t>>;

// GoogleTest builds a new fixture for each test, so draw counts start afresh and a test may change
// `abc` freely.
class RandomPicks : public ::testing::Test
{
protected:
    // The global source is scripted too, so a test sees every draw whichever source an operation uses.
    void SetUp() override { RandomHelper::SetGlobalRng(global); }
    // Without this the scripted source would stay installed as the global one after the test ends.
    void TearDown() override { RandomHelper::SetGlobalRng(nullptr); }

    std::shared_ptr<ScriptedRandom> source = ScriptedRandom::MakeAsScripted();
    std::shared_ptr<ScriptedRandom> global = ScriptedRandom::MakeAsScripted();
    Strings abc{"a", "b", "c"};
};

TEST_F(RandomPicks, RandomItemPicksTheDrawnPositionAndSkipsEmptyInput)
{
    source->Ints = {2};
    EXPECT_EQ(RandomHelper::RandomItem(abc, source), "c");
    EXPECT_EQ(source->IntBounds, (Bounds{{0, 3}}));

    const Strings empty;
    EXPECT_EQ(RandomHelper::RandomItem(empty, source), "");
    EXPECT_EQ(RandomHelper::RandomItem(static_cast<const Strings*>(nullptr)), "");
    // Only the first pick drew; the empty and missing lists return before the source is touched.
    EXPECT_EQ(source->Draws, 1);
    EXPECT_EQ(global->Draws, 0);

    global->Ints = {1};
    EXPECT_EQ(RandomHelper::RandomItem(Engine::Seq<std::string>::FromVector(abc)), "b");
    EXPECT_EQ(RandomHelper::RandomItem(Engine::Seq<std::string>()), "");
    // The list must have items here, since an empty one returns the default value before the
    // source is checked.
    EXPECT_THROW(RandomHelper::RandomItem(abc, nullptr), Engine::NullReferenceException);
}

TEST_F(RandomPicks, TryPopRandomItemTakesTheItemOut)
{
    Strings one{"x"};
    std::string item;
    // With one item the only acceptable draw is 0, so no script is needed.
    EXPECT_TRUE(RandomHelper::TryPopRandomItem(one, item, source));
    EXPECT_EQ(item, "x");
    EXPECT_TRUE(one.empty());
    EXPECT_FALSE(RandomHelper::TryPopRandomItem(one, item, source));
    // A failed pop resets the result, so the "x" of the earlier pop does not linger.
    EXPECT_EQ(item, "");
    EXPECT_EQ(source->Draws, 1);

    global->Ints = {1};
    EXPECT_TRUE(RandomHelper::TryPopRandomItem(abc, item));
    EXPECT_EQ(item, "b");
    EXPECT_EQ(abc, (Strings{"a", "c"}));
}

TEST_F(RandomPicks, ShufflesFollowTheirOrderOfDraws)
{
    Strings shuffled = abc;
    RandomHelper::Shuffle(shuffled, source);
    // With both draws 0, a b c becomes c b a (swap 0 and 2), then b c a (swap 0 and 1).
    EXPECT_EQ(shuffled, (Strings{"b", "c", "a"}));
    EXPECT_EQ(source->IntBounds, (Bounds{{0, 3}, {0, 2}}));

    Strings listed = abc;
    RandomHelper::ShuffleList(listed);
    EXPECT_EQ(listed, (Strings{"b", "c", "a"}));
    // ShuffleList also draws for the last remaining position, hence the extra {0, 1}; that swap
    // changes nothing but still consumes a value.
    EXPECT_EQ(global->IntBounds, (Bounds{{0, 3}, {0, 2}, {0, 1}}));

    Strings single{"a"};
    RandomHelper::Shuffle(single, nullptr); // no draw, so no source needed
    RandomHelper::ShuffleList(single, source);
    EXPECT_EQ(source->Draws, 2);
    EXPECT_THROW(RandomHelper::Shuffle(shuffled, nullptr), Engine::NullReferenceException);
}

TEST_F(RandomPicks, RandomItemEnumerateWalksEveryItemOncePerWalk)
{
    auto walk = RandomHelper::RandomItemEnumerate(&abc, source);
    // Creating the sequence draws nothing; the draws happen while it is walked.
    EXPECT_EQ(source->Draws, 0);
    EXPECT_EQ(walk.ToVector(), (Strings{"a", "c", "b"}));
    EXPECT_EQ(source->Draws, 3);
    EXPECT_EQ(walk.ToVector().size(), 3u); // a new walk draws again
    EXPECT_EQ(source->Draws, 6);

    const Strings empty;
    EXPECT_TRUE(RandomHelper::RandomItemEnumerate(&empty, source).ToVector().empty());
    EXPECT_EQ(source->Draws, 6);
}

TEST_F(RandomPicks, RandomWeightedIndexGoesToTheLaterItemOnABoundary)
{
    const std::vector<float> weights{1.0f, 2.0f, 3.0f};
    auto weight = [](const float& value) { return value; };
    struct Case
    {
        float draw;
        int32_t index;
    };
    // The running totals are 1, 3 and 6, and a position wins only when the draw is strictly below
    // its total. So 1.0 passes item 0 and lands on 1, while 6.0 is below no total and falls back
    // to the last position.
    for (const Case& c : {Case{1.0f, 1}, Case{0.999f, 0}, Case{6.0f, 2}, Case{0.0f, 0}})
    {
        source->Floats = {c.draw};
        EXPECT_EQ(RandomHelper::RandomWeightedIndex(weights, weight, source), c.index) << c.draw;
    }
    EXPECT_EQ(RandomHelper::RandomWeightedIndex(static_cast<const std::vector<float>*>(nullptr), weight, source), 0);
    EXPECT_EQ(RandomHelper::RandomWeightedIndex(weights, nullptr, source), 0);
    // One draw for each of the four cases; the missing list and missing getter return 0 without
    // drawing.
    EXPECT_EQ(source->Draws, 4);

    // A total of 0 with a draw of 0 picks the last item.
    const std::vector<float> zeros{0.0f, 0.0f};
    EXPECT_EQ(RandomHelper::RandomWeightedIndex(zeros, weight), 1);
}

// Carries its own weight, so the overloads without a getter can be tested; the test holds it
// through shared pointers, which are weighed through the pointer.
class Weighted : public RandomHelper::IWeightedItem
{
public:
    explicit Weighted(float weight) : _weight(weight) {}
    float Weight() const override { return _weight; }

private:
    float _weight;
};

TEST_F(RandomPicks, RandomWeightedItemUsesTheGetterOrTheItemsOwnWeight)
{
    EXPECT_EQ(RandomHelper::RandomWeightedItem(abc, nullptr, source), "a");
    EXPECT_EQ(source->Draws, 0);
    const Strings empty;
    EXPECT_EQ(RandomHelper::RandomWeightedItem(empty, [](const std::string&) { return 1.0f; }, source), "");

    source->Floats = {2.5f};
    // Equal weights give totals 1, 2 and 3, so 2.5 falls to the third item.
    EXPECT_EQ(RandomHelper::RandomWeightedItem(abc, [](const std::string&) { return 1.0f; }, source), "c");

    std::vector<std::shared_ptr<Weighted>> items{std::make_shared<Weighted>(1.0f), std::make_shared<Weighted>(5.0f)};
    source->Floats = {1.5f};
    EXPECT_EQ(RandomHelper::RandomWeightedIndex(items, source), 1);
    source->Floats = {0.5f};
    // Compares pointers: the pick returns the same object, not an equal copy.
    EXPECT_EQ(RandomHelper::RandomWeightedItem(items, source), items[0]);
}

TEST_F(RandomPicks, RandomItemsPicksWithoutRepetitionFromTheRange)
{
    const Strings five{"p0", "p1", "p2", "p3", "p4"};
    source->Ints = {4, 0};
    EXPECT_EQ(RandomHelper::RandomItems(five, 2, 0, -1, source), (Strings{"p4", "p0"}));
    // The second bound shrinks to 4 because one position has left the pool.
    EXPECT_EQ(source->IntBounds, (Bounds{{0, 5}, {0, 4}}));

    // Slot 0 drawn twice: the pool's last position moved into it.
    source->Ints = {0, 0};
    EXPECT_EQ(RandomHelper::RandomItems(five, 2, 0, -1, source), (Strings{"p0", "p4"}));

    // Two picks from the two positions [2, 4) must take both; sorting keeps the check independent
    // of their order.
    Strings ranged = RandomHelper::RandomItems(five, 2, 2, 4, source);
    std::sort(ranged.begin(), ranged.end());
    EXPECT_EQ(ranged, (Strings{"p2", "p3"}));
}

TEST_F(RandomPicks, RandomItemsRefusesBadArgumentsBeforeDrawing)
{
    const Strings five{"p0", "p1", "p2", "p3", "p4"};
    struct Case
    {
        int32_t count;
        int32_t start;
        int32_t end;
    };
    // In order: more than the list holds, negative count, reversed range, range shorter than the
    // count, negative start, end beyond the list.
    for (const Case& c : {Case{6, 0, -1}, Case{-1, 0, -1}, Case{1, 3, 2}, Case{3, 2, 4}, Case{1, -1, 2}, Case{1, 0, 9}})
        EXPECT_THROW(RandomHelper::RandomItems(five, c.count, c.start, c.end, source), Engine::ArgumentException)
            << c.count << " " << c.start << " " << c.end;
    EXPECT_THROW(RandomHelper::RandomItems(static_cast<const Strings*>(nullptr), 1), Engine::ArgumentException);
    EXPECT_EQ(source->Draws, 0);
}

TEST_F(RandomPicks, TheDestinationFormAcceptsRoomForCountAndRefusesLess)
{
    const Strings five{"p0", "p1", "p2", "p3", "p4"};
    Strings destination(3, "-");
    source->Ints = {1, 1};
    RandomHelper::RandomItems(five, 2, destination, 1, 0, -1, source);
    // The first draw takes position 1 and moves position 4 into its slot, so the second draw of 1
    // yields p4. Writing starts at index 1, leaving index 0 untouched.
    EXPECT_EQ(destination, (Strings{"-", "p1", "p4"}));

    Strings small(2, "-");
    // One place is left from index 1, but two are needed.
    EXPECT_THROW(RandomHelper::RandomItems(five, 2, small, 1, 0, -1, source), Engine::ArgumentException);
    // A start beyond the end must be refused before the remaining room is computed, because that
    // unsigned subtraction would wrap to a huge value.
    EXPECT_THROW(RandomHelper::RandomItems(five, 1, small, 3, 0, -1, source), Engine::ArgumentException);
    EXPECT_THROW(RandomHelper::RandomItems(five, 1, small, -1, 0, -1, source), Engine::ArgumentException);
    EXPECT_THROW(RandomHelper::RandomItems(&five, 1, static_cast<Strings*>(nullptr), 0, 0, -1, source),
                 Engine::ArgumentNullException);
    EXPECT_EQ(small, (Strings{"-", "-"}));
    // Both draws belong to the successful call, so the refusals consumed nothing.
    EXPECT_EQ(source->Draws, 2);
}

} // namespace
