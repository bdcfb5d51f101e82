/*
 * Exercises a dictionary that keeps an ordered list of pairs next to a lookup, with an index from
 * each looked-up key to its list position. The cases either load pairs, from JSON or by filling
 * List() and calling OnAfterDeserialize, or edit through the methods, and then compare list,
 * lookup and index. Loaded pairs with a repeated or missing key stay in the list but not in the
 * lookup, so the list can be longer than Count().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeBuilder.h"
#include "utils/collections/SerializableDictionary.h"
#include "utils/collections/SerializableDictionaryConverter.h"
#include "utils/collections/SerializableDictionaryExtensions.h"

namespace
{

using Vesk::Utils::SerializableDictionary;
using StringInt = SerializableDictionary<std::string, int>;
using Json = Engine::Json;

// A key type held by pointer, so a key can be null or destroyed, which the string keys of the
// other cases cannot be.
class Marker : public Engine::Object
{
public:
    explicit Marker(std::string name) : Engine::Object(std::move(name)) {}
};
using MarkerInt = SerializableDictionary<Engine::Ptr<Marker>, int>;

// The list of a loaded dictionary, in the engine's saved form.
Json SavedList(std::initializer_list<std::pair<const char*, int>> pairs, const char* listName = "_List")
{
    Json list = Json::array();
    // The pairs come as a list rather than a map, so repeated keys and their order reach the JSON.
    for (const auto& [key, value] : pairs)
        list.push_back(Json{{"_Key", key}, {"_Value", value}});
    return Json{{listName, list}};
}

std::vector<std::pair<std::string, int>> ListOf(const StringInt& dictionary)
{
    // Copies the list into plain pairs so that one comparison covers length, order and values. It
    // reads the list and not the lookup, so repeats that Count() leaves out show up here.
    std::vector<std::pair<std::string, int>> result;
    for (const auto& pair : dictionary.List())
        result.emplace_back(pair.Key(), pair.Value());
    return result;
}

using Pairs = std::vector<std::pair<std::string, int>>;

TEST(SerializableDictionaryLoad, RepeatedKeysKeepTheFirstPairAndSetTheCollisionFlag)
{
    StringInt dictionary;
    dictionary.ReadSerializedJson(SavedList({{"a", 1}, {"b", 2}, {"a", 3}}));

    // Three pairs go in, but the second "a" finds its key taken: the lookup holds a = 1 and b = 2,
    // and the value 3 lives only in the list.
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_EQ(dictionary.Get("a"), 1);
    EXPECT_TRUE(dictionary.KeyCollision());
    // The parentheses around the expected pairs are needed: the preprocessor does not treat braces
    // as grouping and would split the macro's argument at the commas inside them.
    EXPECT_EQ(ListOf(dictionary), (Pairs{{"a", 1}, {"b", 2}, {"a", 3}}));
}

TEST(SerializableDictionaryLoad, EveryFormerListNameAndPairNameIsRead)
{
    for (const char* listName : {"_List", "list", "_list", "backingList", "backingDictionary"})
    {
        // A new dictionary for each name, so a name that was not read cannot pass on the pairs of
        // the round before.
        StringInt dictionary;
        // One list mixes both spellings of the pair fields, so the names must be resolved for each
        // pair and not once for the whole list.
        Json saved =
            Json{{listName, Json::array({Json{{"key", "x"}, {"value", 7}}, Json{{"_Key", "y"}, {"_Value", 8}}})}};
        dictionary.ReadSerializedJson(saved);
        EXPECT_EQ(ListOf(dictionary), (Pairs{{"x", 7}, {"y", 8}})) << listName;
        EXPECT_FALSE(dictionary.KeyCollision()) << listName;
    }
}

TEST(SerializableDictionaryLoad, AMissingKeyIsSkippedAndTheOthersKeepTheirListPositions)
{
    auto a = Engine::MakeObject<Marker>("a");
    auto b = Engine::MakeObject<Marker>("b");
    MarkerInt fresh;
    // Filling the list directly gets the null key in, which Add would drop. The lookup follows
    // only once OnAfterDeserialize rebuilds it.
    fresh.List() = {{a, 1}, {nullptr, 2}, {b, 3}};
    fresh.OnAfterDeserialize();

    // A missing key sets the flag as well, although no key is repeated here.
    EXPECT_TRUE(fresh.KeyCollision());
    EXPECT_EQ(fresh.Count(), 2);
    EXPECT_EQ(fresh.KeyIndexes().at(a), 0);
    // Positions count the skipped pair too: b is the second key in the lookup but the third entry
    // in the list, hence 2 and not 1.
    EXPECT_EQ(fresh.KeyIndexes().at(b), 2);
}

TEST(SerializableDictionaryLoad, AnEmptyListRebuildsToNothingWithoutCollision)
{
    StringInt dictionary;
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_FALSE(dictionary.KeyCollision());
}

TEST(SerializableDictionaryLoad, ClearAfterALoadWithRepeatedKeysKeepsTheFlag)
{
    StringInt dictionary;
    dictionary.ReadSerializedJson(SavedList({{"a", 1}, {"a", 2}}));
    // Clear empties the list and the lookup, but the flag still tells what the load found.
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_TRUE(dictionary.List().empty());
    EXPECT_TRUE(dictionary.KeyCollision());
}

TEST(SerializableDictionaryEdits, SettingAPresentKeyReplacesItsPairInPlaceAndANewKeyAppends)
{
    StringInt dictionary{{"a", 1}, {"b", 2}};
    // Overwrites position 0 instead of removing and appending, so "a" stays ahead of "b". The new
    // key "c" then lands at position 2.
    dictionary.Set("a", 10);
    dictionary.Set("c", 3);
    EXPECT_EQ(ListOf(dictionary), (Pairs{{"a", 10}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(dictionary.KeyIndexes().at("c"), 2);
    EXPECT_EQ(dictionary["a"], 10);
}

TEST(SerializableDictionaryEdits, AddingAPresentKeyFailsAndChangesNothing)
{
    StringInt dictionary{{"a", 1}};
    EXPECT_THROW(dictionary.Add("a", 5), Engine::ArgumentException);
    // The failed Add must leave list, lookup and index alone; a pair appended before the throw
    // would show here as a second entry.
    EXPECT_EQ(ListOf(dictionary), (Pairs{{"a", 1}}));
    EXPECT_EQ(dictionary.Get("a"), 1);
    EXPECT_EQ(dictionary.KeyIndexes().size(), 1u);
}

TEST(SerializableDictionaryEdits, RemovingTheFirstOfThreeKeysKeepsTheLaterPositionsRight)
{
    StringInt dictionary{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_EQ(ListOf(dictionary), (Pairs{{"b", 2}, {"c", 3}}));
    // Taking out position 0 moves b from 1 to 0 and c from 2 to 1. With a stale index, the later
    // Set("c", 30) would aim at position 2 of a list that has only two entries.
    EXPECT_EQ(dictionary.KeyIndexes().at("b"), 0);
    EXPECT_EQ(dictionary.KeyIndexes().at("c"), 1);
    EXPECT_FALSE(dictionary.KeyIndexes().contains("a"));
    // A later write lands on its own pair.
    dictionary.Set("c", 30);
    EXPECT_EQ(ListOf(dictionary), (Pairs{{"b", 2}, {"c", 30}}));
    // Removing an absent key is answered with false, not with an exception.
    EXPECT_FALSE(dictionary.Remove("zzz"));
}

TEST(SerializableDictionaryEdits, RemovingInTheCollisionStateLeavesOtherKeysAtTheirPairs)
{
    StringInt dictionary;
    // After this load the index holds a = 0, b = 1 and c = 3; position 2 is the repeat of a, which
    // no index entry points to.
    dictionary.ReadSerializedJson(SavedList({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}}));
    EXPECT_TRUE(dictionary.Remove("b"));
    // The unindexed repeat of a moved down; a's own pair did not.
    EXPECT_EQ(dictionary.KeyIndexes().at("a"), 0);
    // Removing position 1 shifts c from 3 to 2. The write below proves it: a wrong position would
    // change the repeat of a or miss the list.
    EXPECT_EQ(dictionary.KeyIndexes().at("c"), 2);
    dictionary.Set("c", 40);
    EXPECT_EQ(ListOf(dictionary), (Pairs{{"a", 1}, {"a", 3}, {"c", 40}}));
}

TEST(SerializableDictionaryEdits, MissingKeysAreScreenedOut)
{
    MarkerInt dictionary;
    // Add and Set ignore a null key without throwing, while Contains with a null key in its pair
    // throws.
    dictionary.Add(nullptr, 1);
    dictionary.Set(nullptr, 2);
    // Starts away from 0 to show that a failed TryGetValue resets the output to the default value.
    int value = 99;
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_TRUE(dictionary.List().empty());
    // A null key reads as the default value; a real key that is absent makes Get throw instead, as
    // the next test shows.
    EXPECT_EQ(dictionary.Get(nullptr), 0);
    EXPECT_FALSE(dictionary.TryGetValue(nullptr, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(dictionary.ContainsKey(nullptr));
    EXPECT_FALSE(dictionary.Remove(Engine::Ptr<Marker>()));
    EXPECT_THROW(dictionary.Contains({nullptr, 1}), Engine::ArgumentNullException);
}

TEST(SerializableDictionaryEdits, AnAbsentKeyFailsTheReadButNotTheTry)
{
    StringInt dictionary{{"a", 1}};
    int value = 5;
    EXPECT_THROW(dictionary.Get("b"), Engine::KeyNotFoundException);
    EXPECT_FALSE(dictionary.TryGetValue("b", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dictionary.Contains({"a", 1}));
    EXPECT_FALSE(dictionary.Contains({"a", 2}));
    // Removing by pair needs the value to match too: {"a", 2} leaves the entry alone, and {"a", 1}
    // takes it out.
    EXPECT_FALSE(dictionary.Remove(StringInt::KeyValuePair{"a", 2}));
    EXPECT_TRUE(dictionary.Remove(StringInt::KeyValuePair{"a", 1}));
    EXPECT_EQ(dictionary.Count(), 0);
}

TEST(SerializableDictionaryEdits, ClearNullKeysDropsMissingAndDestroyedKeysWithTheirLookups)
{
    auto a = Engine::MakeObject<Marker>("a");
    auto b = Engine::MakeObject<Marker>("b");
    auto gone = Engine::MakeObject<Marker>("gone");
    MarkerInt dictionary;
    // Two kinds of dead key are set up: the null one never enters the lookup, while "gone" is
    // still alive at the rebuild and is indexed at position 2.
    dictionary.List() = {{a, 1}, {nullptr, 2}, {gone, 5}, {b, 3}};
    dictionary.OnAfterDeserialize();
    // Must follow the rebuild, so that ClearNullKeys meets a destroyed key that already has a
    // lookup entry.
    gone->MarkDestroyed();

    dictionary.ClearNullKeys();

    ASSERT_EQ(dictionary.List().size(), 2u);
    EXPECT_EQ(dictionary.List()[1].Key(), b);
    // Positions 1 and 2 are both dropped, so b moves from 3 to 1.
    EXPECT_EQ(dictionary.KeyIndexes().at(b), 1);
    EXPECT_FALSE(dictionary.ContainsKey(gone));
    EXPECT_FALSE(dictionary.KeyIndexes().contains(gone));
    // A later write of b replaces b's own pair, not a's.
    dictionary.Set(b, 30);
    EXPECT_EQ(dictionary.List()[0].Value(), 1);
    EXPECT_EQ(dictionary.List()[1].Value(), 30);

    // A second pass with nothing left to drop must not change the list.
    dictionary.ClearNullKeys();
    EXPECT_EQ(dictionary.List().size(), 2u);
}

TEST(SerializableDictionaryEdits, CopyToChecksTheRoomFromTheStartIndex)
{
    StringInt three{{"a", 1}, {"b", 2}, {"c", 3}};
    StringInt two{{"a", 1}, {"b", 2}};
    std::vector<StringInt::KeyValuePair> array(3);

    // Three pairs from index 1 need four slots and the array has three.
    EXPECT_THROW(three.CopyTo(&array, 1), Engine::ArgumentException);
    // Slot 1 is still empty, so the room is checked before the first pair is copied.
    EXPECT_EQ(array[1].first, "");
    two.CopyTo(&array, 1);
    EXPECT_EQ(array[0].first, "");
    // The sum 1 + 2 holds in whichever order the two pairs were copied, so the test does not
    // depend on that order.
    EXPECT_EQ(array[1].second + array[2].second, 3);
    EXPECT_THROW(two.CopyTo(nullptr, 0), Engine::ArgumentException);
    // Caught by hand because the parameter name and the message are checked too; FAIL() covers the
    // case where nothing is thrown.
    try
    {
        two.CopyTo(&array, -1);
        FAIL();
    }
    catch (const Engine::ArgumentOutOfRangeException& error)
    {
        EXPECT_EQ(error.ParamName(), "arrayIndex");
        EXPECT_STREQ(error.what(), "The starting array index cannot be negative. (Parameter 'arrayIndex')");
    }
}

TEST(SerializableDictionaryCopies, AGetCopySharesTheCollections)
{
    auto original = Engine::MakeObject<StringInt>(std::unordered_map<std::string, int>{{"a", 1}});
    auto copy = original->GetCopy();
    // An addition through the copy shows up in the original's lookup and list, so GetCopy gives a
    // second handle on the same data and not an independent dictionary.
    copy->Add("b", 2);
    EXPECT_EQ(original->Count(), 2);
    EXPECT_EQ(original->Get("b"), 2);
    EXPECT_EQ(original->List().size(), 2u);
}

TEST(SerializableDictionaryCopies, CopyValuesFromOnAFilledDictionaryCountsOldPairsAsRepeats)
{
    StringInt dictionary{{"a", 1}};
    std::unordered_map<std::string, int> more{{"a", 9}, {"b", 2}};
    // The new pairs join the old one in the list, giving a = 1 plus a = 9 and b = 2. The older "a"
    // wins the lookup, and the returned pointer is the dictionary itself.
    EXPECT_EQ(dictionary.CopyValuesFrom(more), &dictionary);
    EXPECT_TRUE(dictionary.KeyCollision());
    EXPECT_EQ(dictionary.Get("a"), 1);
    EXPECT_EQ(dictionary.Get("b"), 2);
    // Only the size is checked, since an unordered map hands over "a" and "b" in no fixed order.
    EXPECT_EQ(dictionary.List().size(), 3u);
}

TEST(SerializableDictionaryCopies, ConversionsToAndFromPlainDictionaries)
{
    using namespace Vesk::Utils::SerializableDictionaryExtensions;
    // The cast gives the null pointer a type from which key and value types can be deduced. A null
    // source becomes an empty dictionary here, whereas FromDictionary and ToDictionary pass null
    // through.
    auto fromNothing = ToSerializable(static_cast<const std::unordered_map<std::string, int>*>(nullptr));
    ASSERT_NE(fromNothing, nullptr);
    EXPECT_EQ(fromNothing->Count(), 0);
    EXPECT_EQ(StringInt::FromDictionary(nullptr), nullptr);
    EXPECT_EQ(StringInt::ToDictionary(nullptr), nullptr);

    auto plain = std::make_shared<std::unordered_map<std::string, int>>(std::unordered_map<std::string, int>{{"a", 1}});
    auto serializable = StringInt::FromDictionary(plain);
    EXPECT_EQ(serializable->Get("a"), 1);
    // The result is the lookup itself and not a copy, so a key written into it is found by
    // ContainsKey at once.
    auto live = StringInt::ToDictionary(serializable);
    (*live)["z"] = 26;
    EXPECT_TRUE(serializable->ContainsKey("z"));
    EXPECT_EQ(serializable->List().size(), 1u); // edits through the plain dictionary miss the list
}

TEST(SerializableDictionaryCopies, KeysValuesAndEnumerationWalkTheLiveLookup)
{
    StringInt dictionary{{"a", 1}};
    // Taken before "b" is added, yet it counts 2 afterwards: Keys() is a view and not a snapshot.
    auto keys = dictionary.Keys();
    dictionary.Add("b", 2);
    EXPECT_EQ(keys.Count(), 2);
    int sum = 0;
    for (int value : dictionary.Values())
        sum += value;
    for (const auto& [key, value] : dictionary)
        sum += value;
    // Values() and the enumeration each contribute 1 + 2.
    EXPECT_EQ(sum, 6);
}

TEST(SerializableDictionaryJson, RoundTripsAsOneObject)
{
    StringInt dictionary{{"a", 1}, {"b", 2}};
    // Here each key becomes a property name, unlike the saved form, which is a list of key and
    // value pairs.
    Json json = dictionary;
    // The lookup dictionary's order is its own: compare as an unordered object.
    EXPECT_EQ(nlohmann::json::parse(json.dump()), nlohmann::json::parse(R"({"a": 1, "b": 2})"));

    StringInt read;
    json.get_to(read);
    EXPECT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Get("b"), 2);
    EXPECT_FALSE(read.KeyCollision());
}

TEST(SerializableDictionaryJson, IntegerAndEnumKeysAreWrittenAsText)
{
    enum class Kind
    {
        Damage = 3,
    };
    SerializableDictionary<Kind, std::string> byKind{{Kind::Damage, "red"}};
    Json json = byKind;
    // The enum key is written as its number, "3", and not as the name Damage.
    EXPECT_EQ(json, (Json{{"3", "red"}}));
    SerializableDictionary<int, int> numbers;
    Json{{"12", 1}}.get_to(numbers);
    EXPECT_EQ(numbers.Get(12), 1);
    SerializableDictionary<int, int> bad;
    // Text that does not parse as a number fails the read instead of turning into key 0.
    EXPECT_THROW(Json({{"x", 1}}).get_to(bad), Engine::FormatException);
}

TEST(SerializableDictionaryJson, TheConverterWritesNullForNothingAndReadsANewInstance)
{
    Vesk::Utils::SerializableDictionaryConverter converter;
    EXPECT_TRUE(converter.WriteJson(static_cast<const SerializableDictionary<>*>(nullptr)).is_null());
    StringInt dictionary{{"a", 1}};
    EXPECT_EQ(converter.WriteJson(&dictionary), (Json{{"a", 1}}));

    // JSON null gives a new empty dictionary, not a null pointer, so the result can be used
    // without a check.
    auto fromNull = converter.ReadJson<StringInt>(Json(nullptr));
    ASSERT_NE(fromNull, nullptr);
    EXPECT_EQ(fromNull->Count(), 0);
    auto read = converter.ReadJson<StringInt>(Json{{"x", 5}});
    EXPECT_EQ(read->Get("x"), 5);
}

TEST(SerializableDictionaryJson, TheConverterTakesRegisteredGenericDictionaries)
{
    Engine::TypeRegistry registry;
    Engine::ModuleInfo module;
    module.Name = "utils";
    registry.AddModule(module);
    registry.Register<SerializableDictionary<>>("Vesk.Utils.SerializableDictionary");
    registry.Register<StringInt>("Vesk.Utils.SerializableDictionary`2[System.String,System.Int32]")
        .Base<SerializableDictionary<>>()
        .GenericArguments<std::string, int>();
    registry.Register<Marker>("Tests.Marker");

    Vesk::Utils::SerializableDictionaryConverter converter;
    // The dictionary registered with generic arguments is accepted; its bare base, registered
    // without any, and the unrelated Marker are refused.
    EXPECT_TRUE(converter.CanConvert(typeid(StringInt), registry));
    EXPECT_FALSE(converter.CanConvert(typeid(SerializableDictionary<>), registry));
    EXPECT_FALSE(converter.CanConvert(typeid(Marker), registry));
}

// An asset holding a dictionary, read the way the asset database reads it.
class Palette : public Engine::ScriptableObject
{
public:
    StringInt m_Colors;
    void ReadFields(const Json& fields, Engine::AssetLoadContext& context) override
    {
        // The nested object goes to the dictionary's own ReadFields, which reads the list and
        // rebuilds the lookup in the same call.
        context.ReadObject(fields, "_Colors", [&](const Json& object) { m_Colors.ReadFields(object, context); });
    }
};

TEST(SerializableDictionaryAssets, ReadFieldsReadsTheFormerNamesAndRebuilds)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(std::filesystem::temp_directory_path(), &registry);
    auto palette = Engine::MakeObject<Palette>();
    Engine::AssetLoadContext context(database, registry, "Palette.json", palette);
    Json fields = Json{
        {"_Colors",
         Json{{"backingList", Json::array({Json{{"key", "a"}, {"value", 1}}, Json{{"_Key", "a"}, {"_Value", 2}}})}}}};

    palette->ReadFields(fields, context);

    // A repeated key is not a load error: only the collision flag reports it.
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(palette->m_Colors.Count(), 1);
    EXPECT_EQ(palette->m_Colors.Get("a"), 1);
    EXPECT_TRUE(palette->m_Colors.KeyCollision());
    EXPECT_EQ(palette->m_Colors.List().size(), 2u);
    // Writing uses the current names even though the data was read under former ones, and the
    // repeated pair is kept.
    EXPECT_EQ(palette->m_Colors.WriteSerializedJson(),
              (Json{{"_List", Json::array({Json{{"_Key", "a"}, {"_Value", 1}}, Json{{"_Key", "a"}, {"_Value", 2}}})}}));
}

} // namespace
