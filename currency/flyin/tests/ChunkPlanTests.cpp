/*
 * Checks how the two chunk plans cut an amount into shares, by draining each plan through Next and
 * comparing the shares with a written list. The pocket rule leaves the remainder to the last
 * chunk, the group rule spreads it from the front.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "currency/flyin/ChunkPlans.h"

namespace ChunkPlanTests
{

using namespace Vesk::CurrencyFlyIn;

// The plan is taken by value, so the caller's own plan is not used up. T appears only in the
// return type, so calls must name it.
template <class Plan, class T> std::vector<T> Chunks(Plan plan)
{
    std::vector<T> chunks;
    T chunk{};
    while (plan.Next(chunk))
        chunks.push_back(chunk);
    return chunks;
}

// Parentheses select the count constructor; with braces, Repeat(7, 3) would be the two elements 7
// and 3.
template <class T> std::vector<T> Repeat(int count, T value) { return std::vector<T>(count, value); }
template <class T> std::vector<T> Join(std::vector<T> first, const std::vector<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(ChunkPlanTest, PocketRuleCutsWholeAmountsAndNeverDividesByAChunkCountBelowOne)
{
    struct Case
    {
        int32_t amount;
        int32_t desired;
        std::vector<int32_t> chunks;
    };
    // For 25 in 10 the size is 3, which fits eight times; the last chunk takes the remaining 1
    // along and becomes 4. A desired count below one gives a single chunk, an amount of 0 or less
    // none.
    const std::vector<Case> cases = {
        {1, 10, {1}},
        {7, 10, Repeat(7, 1)},
        {10, 10, Repeat(10, 1)},
        {25, 10, Join(Repeat(7, 3), {4})},
        {1000, 10, Repeat(10, 100)},
        {25, 0, {25}},
        {25, -3, {25}},
        {0, 10, {}},
        {-5, 10, {}},
        {std::numeric_limits<int32_t>::max(), 1, {std::numeric_limits<int32_t>::max()}},
    };
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    for (const Case& c : cases)
        EXPECT_EQ((Chunks<PocketChunkPlan<int32_t>, int32_t>(PocketChunkPlan<int32_t>(c.amount, c.desired))), c.chunks)
            << c.amount << " in " << c.desired;
}

TEST(ChunkPlanTest, PocketRuleCarriesTheFractionWithTheLastChunk)
{
    struct Case
    {
        double amount;
        std::vector<double> chunks;
    };
    const std::vector<Case> cases = {
        {2.5, {1.0, 1.5}},
        {0.4, {0.4}},
        {25.75, Join(Repeat(7, 3.0), {4.75})},
        // Above the 32-bit range the whole part is kept too.
        {5e9, Repeat(10, 5e8)},
    };
    for (const Case& c : cases)
    {
        PocketChunkPlan<double> plan(c.amount, 10);
        EXPECT_DOUBLE_EQ(plan.Rest(), c.amount);
        EXPECT_EQ((Chunks<PocketChunkPlan<double>, double>(plan)), c.chunks) << c.amount;
    }
}

TEST(ChunkPlanTest, GroupRuleSpreadsTheOverflowOverTheFirstChunks)
{
    // 25 over 10 chunks is 2 each with 5 left over, so the first five get 3.
    EXPECT_EQ((Chunks<GroupChunkPlan<int32_t>, int32_t>(GroupChunkPlan<int32_t>(25, 10))),
              Join(Repeat(5, 3), Repeat(5, 2)));
    EXPECT_EQ((Chunks<GroupChunkPlan<int32_t>, int32_t>(GroupChunkPlan<int32_t>(7, 10))), Repeat(7, 1));
    EXPECT_EQ((Chunks<GroupChunkPlan<int32_t>, int32_t>(GroupChunkPlan<int32_t>(1000, 10))), Repeat(10, 100));
    EXPECT_EQ((Chunks<GroupChunkPlan<int32_t>, int32_t>(GroupChunkPlan<int32_t>(25, 0))), std::vector<int32_t>{25});
    EXPECT_EQ((Chunks<GroupChunkPlan<int32_t>, int32_t>(GroupChunkPlan<int32_t>(25, -4))), std::vector<int32_t>{25});
    // The manager counts landings down from Count(), so it must equal the number of shares Next
    // hands out.
    EXPECT_EQ(GroupChunkPlan<int32_t>(25, 10).Count(), 10);
    EXPECT_EQ(GroupChunkPlan<int32_t>(0, 10).Count(), 0);

    struct Case
    {
        double amount;
        std::vector<double> chunks;
    };
    // The fraction rides on the first chunk here: 10.9 gives 1.9 and nine times 1.0.
    const std::vector<Case> cases = {
        {10.9, Join({1.9}, Repeat(9, 1.0))},
        {2.5, {1.5, 1.0}},
        {0.4, {0.4}},
    };
    for (const Case& c : cases)
    {
        GroupChunkPlan<double> plan(c.amount, 10);
        EXPECT_DOUBLE_EQ(plan.Rest(), c.amount);
        const std::vector<double> chunks = Chunks<GroupChunkPlan<double>, double>(plan);
        // Stops the test on a size mismatch, as the loop below indexes both lists.
        ASSERT_EQ(chunks.size(), c.chunks.size()) << c.amount;
        for (size_t index = 0; index < chunks.size(); ++index)
            EXPECT_DOUBLE_EQ(chunks[index], c.chunks[index]) << c.amount << " #" << index;
        EXPECT_DOUBLE_EQ(std::accumulate(chunks.begin(), chunks.end(), 0.0), c.amount);
    }
}

} // namespace ChunkPlanTests
