/*
 * Exercises a hash index that stores only positions, while the keys stay in a list owned by the
 * caller. A small wrapper pairs the two: a lookup passes a hash and a predicate that compares the
 * key at a candidate position, so list and index must agree whenever one runs. The tests drive the
 * pair through total collisions, growth mixed with erasure, renumbering and clearing.
 */
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/PositionIndex.h"

namespace PositionIndexTests
{

using Vesk::Core::GlobalManager::PositionIndex;
using Position = PositionIndex::Position;

/// A caller's list of keys, indexed by a chosen hash (a constant one makes every key collide).
class IndexedKeys
{
public:
    explicit IndexedKeys(std::size_t (*hash)(int)) : _hash(hash) {}

    Position* Find(int key)
    {
        return index.Find(_hash(key), [this, key](Position position) { return keys[position] == key; });
    }
    // Appends `key` unless it is indexed; answers whether it was appended.
    bool Add(int key)
    {
        // The position the key will have once appended. The index stores it when it finds no equal
        // key, so the push_back has to follow before another lookup reads keys there.
        const auto position = static_cast<Position>(keys.size());
        if (index.FindOrInsert(_hash(key), [this, key](Position stored) { return keys[stored] == key; }, position))
            return false;
        keys.push_back(key);
        return true;
    }
    bool Erase(int key)
    {
        Position* found = Find(key);
        if (found == nullptr)
            return false;
        // Only the index forgets the key. Its entry in keys stays, so the other positions remain
        // valid and a key added again gets a new one at the end.
        index.Erase(found);
        return true;
    }

    std::vector<int> keys;
    PositionIndex index;

private:
    std::size_t (*_hash)(int);
};

std::size_t Colliding(int) { return 7; }
std::size_t Spread(int key) { return static_cast<std::size_t>(key) * 64; } // aligned, like addresses

TEST(PositionIndexTest, KeysSharingOneHashStayFindableAroundErasedOnes)
{
    IndexedKeys keys(&Colliding);
    for (int key = 0; key < 40; ++key)
        EXPECT_TRUE(keys.Add(key));
    for (int key = 0; key < 40; key += 2)
        EXPECT_TRUE(keys.Erase(key));

    for (int key = 0; key < 40; ++key)
        EXPECT_EQ(keys.Find(key) != nullptr, key % 2 == 1) << key;
    EXPECT_FALSE(keys.Add(39)) << "found behind the erased ones";
    EXPECT_TRUE(keys.Add(0)) << "an erased key can come back";
    // The first 40 keys took positions 0 to 39 and the refused Add(39) appended nothing, so key 0
    // returns at 40. The count below is 20 odd keys plus this one.
    EXPECT_EQ(*keys.Find(0), 40u);
    EXPECT_EQ(keys.index.Count(), 21u);
}

TEST(PositionIndexTest, GrowingWithErasedBucketsKeepsExactlyTheStoredKeys)
{
    IndexedKeys keys(&Spread);
    std::vector<bool> stored(16000, false);
    for (int round = 0; round < 5; ++round)
    {
        // Rounds start 3000 keys apart but span 4000, so they overlap: round 1 adds 3000 to 6999
        // and must be refused for 3000 to 3999, still stored from round 0.
        for (int key = round * 3000; key < round * 3000 + 4000; ++key)
            EXPECT_EQ(keys.Add(key), !stored[key]) << key;
        for (int key = round * 3000; key < round * 3000 + 4000; ++key)
            stored[key] = true;
        for (int key = round * 3000; key < round * 3000 + 2000; key += 1 + round % 2)
        {
            EXPECT_TRUE(keys.Erase(key)) << key;
            stored[key] = false;
        }
    }

    std::size_t present = 0;
    for (int key = 0; key < 16000; ++key)
    {
        Position* found = keys.Find(key);
        ASSERT_EQ(found != nullptr, stored[key]) << key;
        if (found != nullptr)
        {
            EXPECT_EQ(keys.keys[*found], key);
            ++present;
        }
    }
    EXPECT_EQ(keys.index.Count(), present);
}

TEST(PositionIndexTest, RemapAndClearActOnEveryStoredPosition)
{
    IndexedKeys keys(&Spread);
    for (int key = 0; key < 1000; ++key)
        keys.Add(key);
    for (int key = 0; key < 1000; key += 2)
        keys.Erase(key);

    // Remapping and the insertion below both move each key up one place, e.g. key 5 from position
    // 5 to 6. Between the two steps index and list disagree, so no lookup may run there.
    keys.index.Remap([](Position position) { return position + 1; });
    keys.keys.insert(keys.keys.begin(), -1);
    for (int key = 0; key < 1000; ++key)
    {
        Position* found = keys.Find(key);
        ASSERT_EQ(found != nullptr, key % 2 == 1) << key;
        if (found != nullptr)
        {
            EXPECT_EQ(keys.keys[*found], key);
        }
    }

    keys.index.Clear();
    keys.keys.clear();
    EXPECT_EQ(keys.index.Count(), 0u);
    EXPECT_TRUE(keys.index.IsOversized()) << "the table keeps its memory";
    EXPECT_EQ(keys.Find(5), nullptr);
    EXPECT_TRUE(keys.Add(5));
    EXPECT_EQ(*keys.Find(5), 0u);
}

} // namespace PositionIndexTests
