/*
 * Checks that JSON objects keep their members in insertion order while lookup by key still reaches
 * each one, through Json and on OrderedHashMap directly. The helpers build objects whose keys and
 * values come from the same index, so order and content can be predicted from a count alone.
 * Several tests keep a plain vector of expected keys beside the object, apply the same change to
 * both and compare. Iteration and lookup are checked against each other as well, because an erase
 * or a move could leave one right and the other stale.
 */
#include "platform/json/Json.h"
#include "platform/json/OrderedHashMap.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// Returns copies of the keys in iteration order, so the result can still be compared after the
// object has been changed or moved from.
std::vector<std::string> KeysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// The index is not padded, so "member10" sorts before "member2" as text. From eleven members on, a
// container that sorted its keys would therefore fail the order checks.
std::string KeyName(int index) { return "member" + std::to_string(index); }

// Members member0..member(count-1) with their index as value.
Json MakeObject(int count)
{
    Json object = Json::object();
    for (int index = 0; index < count; ++index)
        object[KeyName(index)] = index;
    return object;
}

// Every member is found under its key with the value it was given.
void ExpectAllFound(const Json& object)
{
    for (const auto& [key, value] : object.items())
    {
        // Iteration supplies the key and find must lead back to the same member, which exposes a
        // lookup that went stale after an erase, copy or move.
        const auto found = object.find(key);
        // Must be fatal because the next lines dereference the iterator. It leaves only this
        // helper; the calling test carries on.
        ASSERT_NE(found, object.end()) << key;
        EXPECT_EQ(found.key(), key);
        EXPECT_EQ(*found, value) << key;
    }
}

// Sizes on both sides of the point where small objects switch from a scan to the hash index.
class JsonObjectSizeTest : public ::testing::TestWithParam<int>
{
};

// A count below 3 would break the insert test, which expects member2 to exist already.
INSTANTIATE_TEST_SUITE_P(Sizes, JsonObjectSizeTest, ::testing::Values(3, 8, 9, 17, 200));

} // namespace

TEST(JsonObjectOrderTest, MemberOrderSurvivesParseAndDump)
{
    // The texts are compact, as dump() writes them, so they can be compared byte for byte. The
    // last one holds an empty key, keys that are prefixes of others and a key with a NUL inside.
    const std::vector<std::string> texts = {
        R"({"$type":"Gear","zeta":1,"alpha":{"$type":"Cog","y":2,"b":[{"k":1,"c":2}]},"mid":null})",
        R"({"z":0,"y":1,"x":2,"w":3,"v":4,"u":5,"t":6,"s":7,"r":8,"q":9,"p":10,"o":11})",
        R"({"":1,"a":2,"ab":3,"a\u0000b":4})",
    };
    for (const std::string& text : texts)
    {
        const Json parsed = Json::parse(text);
        EXPECT_EQ(parsed.dump(), text);
        // Indented output must parse back to the same members in the same order, so the final
        // compact dump equals the text again.
        EXPECT_EQ(Json::parse(parsed.dump(2)).dump(), text);
    }
}

TEST_P(JsonObjectSizeTest, InsertOverwriteAndEraseKeepTheOrderOfTheRest)
{
    const int count = GetParam();
    Json object = MakeObject(count);
    std::vector<std::string> expected;
    for (int index = 0; index < count; ++index)
        expected.push_back(KeyName(index));

    object[KeyName(1)] = "overwritten"; // stays where it was
    // The key exists, so emplace reports false and must leave the stored 2 alone.
    EXPECT_FALSE(object.emplace(KeyName(2), "ignored").second);
    EXPECT_EQ(object[KeyName(2)], 2);
    EXPECT_EQ(KeysOf(object), expected);

    EXPECT_EQ(object.erase(KeyName(1)), 1u);
    EXPECT_EQ(object.erase(KeyName(1)), 0u);
    // Position 1 is member1, since the vector was filled in index order and the overwrite moved
    // nothing.
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(KeysOf(object), expected);
    EXPECT_FALSE(object.contains(KeyName(1)));

    object[KeyName(1)] = "again"; // an erased key comes back at the end
    expected.push_back(KeyName(1));
    object["extra"] = true;
    expected.push_back("extra");
    EXPECT_EQ(KeysOf(object), expected);
    ExpectAllFound(object);

    // With a count of 3 the order is now member0, member2, member1, extra. Erasing the first must
    // return an iterator to member2, which is still expected[1] because the vector is shortened
    // only afterwards.
    const auto next = object.erase(object.begin());
    EXPECT_EQ(next.key(), expected[1]);
    expected.erase(expected.begin());
    EXPECT_EQ(KeysOf(object), expected);
    ExpectAllFound(object);
}

TEST_P(JsonObjectSizeTest, DuplicateKeysOnParseKeepTheFirstPlaceAndTheLastValue)
{
    const int count = GetParam();
    std::string text = "{";
    // Each member can end in a comma because the duplicate of member0 always follows. A count of 3
    // gives member0, member1, member2 and then member0 again with "last".
    for (int index = 0; index < count; ++index)
        text += "\"" + KeyName(index) + "\":" + std::to_string(index) + ",";
    text += "\"" + KeyName(0) + "\":\"last\"}";

    const Json parsed = Json::parse(text);
    ASSERT_EQ(parsed.size(), static_cast<size_t>(count));
    EXPECT_EQ(parsed.begin().key(), KeyName(0));
    EXPECT_EQ(parsed[KeyName(0)], "last");
    // The callback accepts every event, so nothing is filtered out. Equality includes member
    // order, so this also checks the place of the duplicate.
    const Json withCallback = Json::parse(text, [](int, Json::parse_event_t, Json&) { return true; });
    EXPECT_EQ(withCallback, parsed) << "the callback parser stores members its own way";
}

TEST(JsonObjectLookupTest, KeysOfEveryStringKindFindTheSameMember)
{
    Json object = Json::parse(R"({"a":1,"ab":2,"":3,"a\u0000b":4})");
    const std::string owned = "ab";
    const std::string_view view = "ab";
    const char* pointer = "ab";
    EXPECT_EQ(object[owned], 2);
    EXPECT_EQ(object.at(view), 2);
    EXPECT_EQ(object.at(pointer), 2);
    // The default 0 differs from the stored 2, so falling back to it would be noticed.
    EXPECT_EQ(object.value("ab", 0), 2);
    EXPECT_EQ(object.at(""), 3);
    // The explicit length keeps the NUL and the "b" in the key; built from the bare literal, the
    // view would end at "a" and find 1.
    EXPECT_EQ(object.at(std::string_view("a\0b", 3)), 4);
    EXPECT_EQ(object.count(std::string_view("a")), 1u);
    EXPECT_FALSE(object.contains("b"));
    // As a C string this equals "ab", but with its length of 3 it is a different key.
    EXPECT_FALSE(object.contains(std::string_view("ab\0", 3)));
    EXPECT_THROW(static_cast<void>(object.at("missing")), Json::out_of_range);
    EXPECT_EQ(object.find("missing"), object.end());
}

TEST(JsonObjectCopyTest, CopiesAndMovesKeepOrderAndIndex)
{
    for (const int count : {4, 50})
    {
        Json original = MakeObject(count);
        Json copy = original;
        // One insertion and one erasure on the copy; if the two shared storage, either would show
        // up in the original below.
        copy["added"] = 1;
        copy.erase(KeyName(0));
        EXPECT_EQ(original.size(), static_cast<size_t>(count));
        EXPECT_TRUE(original.contains(KeyName(0)));
        EXPECT_FALSE(original.contains("added"));
        ExpectAllFound(original);
        ExpectAllFound(copy);

        // Taken before the move, since the original can no longer serve as the reference
        // afterwards.
        const std::vector<std::string> keys = KeysOf(original);
        Json moved = std::move(original);
        EXPECT_EQ(KeysOf(moved), keys);
        ExpectAllFound(moved);

        copy = moved;
        EXPECT_EQ(copy, moved);
        // Assigns a smaller object over a larger one: leftover members would appear in the key
        // list, and "b" before "a" rules out sorting.
        copy = Json::parse(R"({"b":1,"a":2})");
        EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"b", "a"}));
    }
}

TEST(JsonObjectCopyTest, MovedFromMapIsEmptyAndUsable)
{
    OrderedHashMap<std::string, int> map;
    for (int index = 0; index < 20; ++index)
        map[KeyName(index)] = index;
    OrderedHashMap<std::string, int> target = std::move(map);
    EXPECT_EQ(target.size(), 20u);
    EXPECT_EQ(target.find(KeyName(19))->second, 19);
    EXPECT_TRUE(map.empty()); // NOLINT(bugprone-use-after-move): the moved-from state is what is tested
    // Looks up a key as well as testing for emptiness, because a lookup structure left behind by
    // the move could still find member19.
    EXPECT_EQ(map.count(KeyName(19)), 0u);
    map["fresh"] = 1;
    EXPECT_EQ(map.find("fresh")->second, 1);
}

TEST(JsonObjectCompareTest, ObjectsCompareMemberByMemberInOrder)
{
    struct Case
    {
        const char* Left;
        const char* Right;
        std::partial_ordering Expected;
    };
    // The first difference decides: "a" against "b" in the second row, 2 against 1 in the fourth,
    // although that left side has fewer members. Only when one object is a prefix of the other
    // does the shorter count as less.
    const std::vector<Case> cases = {
        {R"({"a":1,"b":2})", R"({"a":1,"b":2})", std::partial_ordering::equivalent},
        {R"({"a":1,"b":2})", R"({"b":2,"a":1})", std::partial_ordering::less}, // order is part of the value
        {R"({"a":1})", R"({"a":1,"b":0})", std::partial_ordering::less},
        {R"({"a":2})", R"({"a":1,"b":0})", std::partial_ordering::greater},
        {R"({"a":{"x":[1]}})", R"({"a":{"x":[1]}})", std::partial_ordering::equivalent},
        {R"({})", R"({})", std::partial_ordering::equivalent},
    };
    for (const Case& test : cases)
    {
        const Json left = Json::parse(test.Left);
        const Json right = Json::parse(test.Right);
        EXPECT_EQ(left <=> right, test.Expected) << test.Left << " vs " << test.Right;
        // The == and < operators must agree with <=>; for the "greater" row both are expected to
        // be false.
        EXPECT_EQ(left == right, test.Expected == std::partial_ordering::equivalent) << test.Left;
        EXPECT_EQ(left < right, test.Expected == std::partial_ordering::less) << test.Left;
    }
}

TEST(JsonObjectLargeTest, TenThousandMembersRoundTripInOrderAndAreAllFound)
{
    constexpr int count = 10000;
    const Json object = MakeObject(count);
    const Json parsed = Json::parse(object.dump());
    EXPECT_EQ(parsed, object); // equality is member by member in order
    ExpectAllFound(parsed);
    // On a const object operator[] cannot insert, so it is used for a key that must exist, while
    // the first index past the end goes through contains.
    EXPECT_EQ(parsed[KeyName(count - 1)], count - 1);
    EXPECT_FALSE(parsed.contains(KeyName(count)));
}

TEST(JsonObjectLargeTest, ManyErasuresKeepTheRestOrderedAndReachable)
{
    constexpr int count = 2000;
    Json object = MakeObject(count);

    // Every odd member, one by one: each must still be found after the erasures before it.
    for (int index = 1; index < count; index += 2)
        ASSERT_EQ(object.erase(KeyName(index)), 1u) << index;
    // The 1000 even members remain, so the loop below must see 0, 2, 4 and so on up to 1998.
    ASSERT_EQ(object.size(), static_cast<size_t>(count / 2));
    int expectedValue = 0;
    for (const auto& [key, value] : object.items())
    {
        ASSERT_EQ(value, expectedValue);
        expectedValue += 2;
    }
    object["late"] = -1;
    ExpectAllFound(object);

    // All but the last three at once: small enough again to be scanned.
    object.erase(object.begin(), std::prev(object.end(), 3));
    // Of the 1001 members, 998 were erased; member1996, member1998 and "late" remain.
    EXPECT_EQ(KeysOf(object), (std::vector<std::string>{KeyName(count - 4), KeyName(count - 2), "late"}));
    ExpectAllFound(object);
    EXPECT_FALSE(object.contains(KeyName(0)));
}

TEST(JsonObjectLargeTest, DeeplyNestedObjectIsDestroyedWithoutRecursion)
{
    Json root = Json::object();
    // Indexing a null value turns it into an object and adds a null child, so each step goes one
    // level deeper without copying the tree.
    Json* innermost = &root;
    for (int depth = 0; depth < 100000; ++depth)
        innermost = &(*innermost)["child"];
    *innermost = 1;
    root = nullptr; // nlohmann unwinds children through the map's mutable iteration and clear()
    EXPECT_TRUE(root.is_null());
}

TEST(JsonObjectStorageTest, MembersStayInPlaceWhileOthersComeAndGo)
{
    // Small objects keep their first members inside the object itself; later ones and replacements live apart.
    Json object = MakeObject(2);
    // Records each value's address right after insertion. Pointers to members must survive later
    // insertions and the erasure of other members.
    std::vector<const Json*> places;
    for (int index = 0; index < 2; ++index)
        places.push_back(&object[KeyName(index)]);
    for (int index = 2; index < 40; ++index)
    {
        object[KeyName(index)] = index;
        places.push_back(&object[KeyName(index)]);
    }
    object.erase(KeyName(1));
    object.erase(KeyName(3));
    object["a key long enough to live on the heap"] = -1;
    object["b"] = -2;
    // The entries for 1 and 3 stay in the vector so that index and position match, but they are
    // skipped because their members are gone.
    for (int index = 0; index < 40; ++index)
        if (index != 1 && index != 3)
        {
            ASSERT_EQ(&object[KeyName(index)], places[static_cast<size_t>(index)]) << index;
            ASSERT_EQ(object[KeyName(index)], index);
        }
    std::vector<std::string> expected;
    for (int index = 0; index < 40; ++index)
        if (index != 1 && index != 3)
            expected.push_back(KeyName(index));
    expected.push_back("a key long enough to live on the heap");
    expected.push_back("b");
    EXPECT_EQ(KeysOf(object), expected);
    ExpectAllFound(object);
}

TEST(JsonObjectStorageTest, CopiesAndMovesOfSmallMapsKeepEveryKey)
{
    using Map = OrderedHashMap<std::string, std::string>;
    const std::string longKey = "a key long enough to live on the heap";
    // With a count of 1 the only member is erased before "z" is added, so the map passes through
    // an empty state. The larger counts mix long and short keys.
    for (const int count : {1, 3, 4, 5, 9})
    {
        SCOPED_TRACE(count);
        Map map;
        for (int index = 0; index < count; ++index)
            map[index % 2 == 0 ? longKey + KeyName(index) : KeyName(index)] = std::string(40, 'v') + KeyName(index);
        map.erase(map.begin());
        map["z"] = "last";
        // Copied before the move, so that it can stand as the reference for the moved and assigned
        // maps.
        const Map copy = map;
        Map moved = std::move(map);
        EXPECT_TRUE(map.empty()); // NOLINT(bugprone-use-after-move): the moved-from state is what is tested
        EXPECT_TRUE(moved == copy);
        Map assigned;
        // Gives the target a member of its own, which the move assignment must drop.
        assigned["old"] = "gone";
        assigned = std::move(moved);
        EXPECT_TRUE(assigned == copy);
        EXPECT_EQ(assigned.find("z")->second, "last");
        EXPECT_EQ(assigned.count("old"), 0u);
        assigned = copy;
        EXPECT_TRUE(assigned == copy);
    }
}
