#include "platform/signals/IdentityIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace IdentityIndexTests
{

using Engine::IdentityIndex;

// The index beside a plain model of it: per hash, the positions still stored.
class IdentityIndexTest : public testing::TestWithParam<std::size_t>
{
protected:
    void Insert(std::size_t hash, uint32_t position)
    {
        index.Insert(hash, position);
        model[hash].push_back(position);
    }
    void Erase(std::size_t hash, uint32_t position)
    {
        index.Erase(hash, position);
        std::erase(model[hash], position);
    }
    // Every hash finds its greatest stored position, and only stored ones match.
    void ExpectAgreesWithModel() const
    {
        for (const auto& [hash, positions] : model)
        {
            const uint32_t expected = positions.empty() ? IdentityIndex::None : positions.back();
            EXPECT_EQ(index.FindLast(hash, [](uint32_t) { return true; }), expected) << "hash " << hash;
        }
    }

    IdentityIndex index;
    std::map<std::size_t, std::vector<uint32_t>> model;
};

// Few hashes make long chains; many make long probe runs, which erasing must keep intact.
INSTANTIATE_TEST_SUITE_P(DistinctHashes, IdentityIndexTest, testing::Values(1, 3, 200, 5000));

TEST_P(IdentityIndexTest, FindsTheGreatestPositionOfAHashThroughInsertsAndErasesInAnyOrder)
{
    const std::size_t hashes = GetParam();
    constexpr uint32_t count = 6000;
    std::mt19937_64 random(7);
    // Random values aligned like addresses: unlike evenly spaced ones, they share home buckets.
    std::vector<std::size_t> values(hashes);
    for (std::size_t& value : values)
        value = random() & ~std::size_t{15};
    for (uint32_t position = 0; position < count; ++position)
        Insert(values[random() % hashes], position);
    ExpectAgreesWithModel();

    std::vector<std::pair<std::size_t, uint32_t>> stored;
    for (const auto& [hash, positions] : model)
        for (uint32_t position : positions)
            stored.emplace_back(hash, position);
    std::shuffle(stored.begin(), stored.end(), random);
    for (std::size_t erased = 0; erased < stored.size(); ++erased)
    {
        Erase(stored[erased].first, stored[erased].second);
        if (erased % 97 == 0)
            ExpectAgreesWithModel();
    }
    ExpectAgreesWithModel();
    EXPECT_EQ(index.Size(), 0u);
}

TEST(IdentityIndexMatchTest, TheMatchPicksAmongPositionsOfOneHash)
{
    IdentityIndex index;
    for (uint32_t position = 0; position < 10; ++position)
        index.Insert(42, position);
    index.Erase(42, 7);

    EXPECT_EQ(index.FindLast(42, [](uint32_t position) { return position % 7 == 0; }), 0u) << "7 was erased";
    EXPECT_EQ(index.FindLast(42, [](uint32_t position) { return position < 9; }), 8u);
    EXPECT_EQ(index.FindLast(43, [](uint32_t) { return true; }), IdentityIndex::None);
}

} // namespace IdentityIndexTests
