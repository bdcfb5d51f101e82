/*
 * Exercises the keyed JSON converters, the tree comparison and the asset helpers on small quest
 * and card types. The fixture registers those types, then builds a serializer that names types
 * through the registry's binder. The tests write objects and compare the exact text, or populate
 * objects and check both values and pointer identity. Faulty input is followed into the thrown
 * exception or the fixture's log, so the wording of messages is part of what is checked.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/json/DictionaryConverter.h"
#include "data/json/JsonAssetUtils.h"
#include "data/json/JsonComparer.h"
#include "data/json/ListAsDictionaryConverter.h"
#include "data/serialization/DefinitionsConverterUtility.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

using namespace Vesk::Serialization;
using namespace Vesk::Utils;

namespace JsonHelpersTests
{

// The item of both keyed collections. Its ID serves as the member name in a list written as an
// object and is also written as an ordinary field, so it appears twice in that text.
class Quest final : public Engine::Object, public IListAsDictionaryJsonItem
{
public:
    std::string m_ID;
    int m_Progress = 0;
    int m_Goal = 0;
    std::string ID() const override { return m_ID; }
    static void DescribeJson(JsonDescription<Quest>& json)
    {
        // The order of these calls is the order of members in the expected texts: ID, Progress,
        // Goal.
        json.Member("ID", &Quest::m_ID);
        json.Member("Progress", &Quest::m_Progress);
        json.Member("Goal", &Quest::m_Goal);
    }
};

Engine::Ptr<Quest> MakeQuest(std::string id, int progress, int goal)
{
    auto quest = std::make_shared<Quest>();
    quest->m_ID = std::move(id);
    quest->m_Progress = progress;
    quest->m_Goal = goal;
    return quest;
}

// Holds quests under both converters, whose merges differ: a map entry keeps the fields its JSON
// leaves out, while a list item has them reset.
class Journal final : public Engine::Object
{
public:
    std::map<std::string, Engine::Ptr<Quest>> m_ByName;
    std::vector<Engine::Ptr<Quest>> m_Quests;
    static void DescribeJson(JsonDescription<Journal>& json)
    {
        json.Member("ByName", &Journal::m_ByName).Converter<DictionaryConverter<std::string, Engine::Ptr<Quest>>>();
        json.Member("Quests", &Journal::m_Quests).Converter<ListAsDictionaryConverter<Quest>>();
    }
};

class Card : public Engine::ScriptableObject
{
public:
    int m_Cost = 0;
    static void DescribeJson(JsonDescription<Card>& json) { json.Member("Cost", &Card::m_Cost); }
};

class SpellCard final : public Card
{
public:
    std::string m_Spell;
    static void DescribeJson(JsonDescription<SpellCard>& json)
    {
        // Described before Spell, so the inherited Cost comes first in the written text.
        json.Base<Card>();
        json.Member("Spell", &SpellCard::m_Spell);
    }
};

// A registered type that is no Card: its name resolves, yet the result cannot serve where a card
// is wanted.
class Stranger final : public Engine::ScriptableObject
{
};

// Writes a card as its name unless the call switched the definition converters off, as the definition converters do.
class CardAsName final : public JsonConverter
{
public:
    // A type_index matches exactly and knows nothing of inheritance, so the derived card has to be
    // listed too.
    bool CanConvert(std::type_index type) const override { return type == typeid(Card) || type == typeid(SpellCard); }
    bool CanWrite(JsonSerializationContext& context) const override
    {
        // False makes the serializer pass this converter over and write the card's fields instead
        // of its name.
        return !DefinitionsConverterUtility::ConsumeIsDisabled(context);
    }
    void WriteJson(Engine::Json& writer, const JsonValueRef& value, JsonSerializationContext&) const override
    {
        writer = value.GetObject()->Name();
    }
    // The tests only write through this converter; a read would leave the target as it was.
    void ReadJson(const Engine::Json&, const JsonValueRef&, JsonSerializationContext&) const override {}
};

class JsonHelpersTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        types.AddModule(Engine::ModuleInfo{"helpertests", "HelperTests", false, {"Vesk.Data"}});
        types.Register<Quest>("Tests.Quest").Factory().Attribute(JsonContractAttribute::Of<Quest>());
        types.Register<Card>("Tests.Card")
            .Base<Engine::ScriptableObject>()
            .Factory()
            .Attribute(JsonContractAttribute::Of<Card>());
        // The type name attribute sets what "$type" holds: "SpellCard" rather than the registered
        // "Tests.SpellCard".
        types.Register<SpellCard>("Tests.SpellCard")
            .Base<Card>()
            .Factory()
            .Attribute(JsonTypeNameAttribute("SpellCard"))
            .Attribute(JsonContractAttribute::Of<SpellCard>());
        types.Register<Stranger>("Tests.Stranger").Base<Engine::ScriptableObject>().Factory();
        // With Auto a "$type" appears only where the object's type differs from the declared one:
        // a SpellCard written as a Card gets it, a Quest in a list of quests does not.
        settings.TypeNameHandling = TypeNameHandling::Auto;
        settings.SerializationBinder = std::make_shared<JsonTypeNameSerializationBinder>(types);
        serializer = std::make_unique<JsonSerializer>(settings);
    }

    Engine::Ptr<SpellCard> MakeSpell(std::string name, int cost, std::string spell)
    {
        auto card = std::make_shared<SpellCard>();
        card->SetName(std::move(name));
        card->m_Cost = cost;
        card->m_Spell = std::move(spell);
        return card;
    }

    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    JsonSerializerSettings settings;
    // Held by pointer because it can be built only after SetUp has filled the settings.
    std::unique_ptr<JsonSerializer> serializer;
};

TEST_F(JsonHelpersTest, ADictionaryConverterMergesIntoTheExistingEntriesKeepingTheirObjects)
{
    Journal journal;
    const auto a = MakeQuest("a", 1, 5);
    const auto b = MakeQuest("b", 2, 6);
    journal.m_ByName = {{"a", a}, {"b", b}};

    // Entry a is populated in place, so Progress goes from 1 to 4 and Goal stays 5; b is not named
    // and stays; c is new and is created.
    serializer->Populate(R"({"ByName": {"a": {"Progress": 4}, "c": {"Goal": 9}}})", journal);

    // Compares pointers, not contents: a replaced quest with equal values would fail.
    EXPECT_EQ(journal.m_ByName.at("a"), a);
    EXPECT_EQ(a->m_Progress, 4);
    EXPECT_EQ(a->m_Goal, 5);
    EXPECT_EQ(journal.m_ByName.at("b"), b);
    EXPECT_EQ(journal.m_ByName.at("c")->m_Goal, 9);
    EXPECT_EQ(Engine::ToJsonText(serializer->ToJson(journal)["ByName"]["b"]), R"({"ID":"b","Progress":2,"Goal":6})");
    try
    {
        serializer->Populate(R"({"ByName": [1]})", journal);
        // Without this line a call that throws nothing would let the test pass.
        ADD_FAILURE() << "no error";
    }
    catch (const JsonReaderException& error)
    {
        EXPECT_EQ(std::string(error.what()), "Unexpected token StartArray at the start of JSON. Path 'ByName'.");
    }
}

TEST_F(JsonHelpersTest, AListAsDictionaryIsKeyedByIDAndMergesInPlace)
{
    Journal journal;
    // An empty list is written as an empty object, not as null.
    EXPECT_EQ(Engine::ToJsonText(serializer->ToJson(journal)["Quests"]), "{}");
    const auto first = MakeQuest("first", 1, 3);
    const auto second = MakeQuest("second", 2, 3);
    journal.m_Quests = {first, second};
    EXPECT_EQ(Engine::ToJsonText(serializer->ToJson(journal)["Quests"]),
              R"({"first":{"ID":"first","Progress":1,"Goal":3},"second":{"ID":"second","Progress":2,"Goal":3}})");

    // The text names third before first, yet the list ends as first, second, third: a known ID
    // keeps its place and a new one goes to the end.
    serializer->Populate(R"({"Quests": {"third": {"ID": "third"}, "first": {"ID": "first", "Progress": 3}}})", journal);
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(journal.m_Quests.size(), 3u);
    EXPECT_EQ(journal.m_Quests[0], first);
    EXPECT_EQ(first->m_Progress, 3);
    // The read item is written whole before it populates the existing one: members the text leaves out are reset.
    EXPECT_EQ(first->m_Goal, 0);
    EXPECT_EQ(journal.m_Quests[1], second);
    EXPECT_EQ(journal.m_Quests[2]->m_ID, "third");

    // Pushed straight into the list, which does not check IDs; the repeat is noticed only when the
    // converter finds the member "first" already written.
    journal.m_Quests.push_back(MakeQuest("first", 0, 0));
    EXPECT_THROW(serializer->ToJson(journal), Engine::ArgumentException);
}

TEST(JsonComparerTest, DeepEqualsToleratesSmallFloatDifferencesButNotKindsOrOrderOfArrays)
{
    struct Case
    {
        const char* First;
        const char* Second;
        bool Equal;
    };
    // The float rows differ by 0.00001, inside the tolerance, and by 0.0002, outside it. The last
    // row is the largest uint64_t, which does not fit a signed 64-bit integer.
    const Case cases[] = {
        {R"({"a": 1.00001})", R"({"a": 1.00002})", true},
        {R"({"a": 1})", R"({"a": 1.0})", false},
        {R"({"a": 1, "b": [true, null]})", R"({"b": [true, null], "a": 1})", true},
        {"[1, 2]", "[2, 1]", false},
        {R"({"a": 1})", R"({"a": 1, "b": 2})", false},
        {R"({"a": "x"})", R"({"a": "X"})", false},
        {"[1.0]", "[1.0002]", false},
        {"18446744073709551615", "18446744073709551615", true},
    };
    // The streamed texts identify the failing row, and EXPECT lets the remaining rows run.
    for (const Case& c : cases)
        EXPECT_EQ(JsonComparer::DeepEquals(Engine::ParseJson(c.First), Engine::ParseJson(c.Second)), c.Equal)
            << c.First << " vs " << c.Second;
}

TEST_F(JsonHelpersTest, AssetsAreWrittenByKeyAgainstTheirBaseTypeAndFaultyOnesLeftOut)
{
    // A null entry and two cards named "fire" test what is skipped and what happens when keys
    // collide.
    const std::vector<Engine::Ptr<Card>> cards = {MakeSpell("fire", 3, "burn"), nullptr, MakeSpell("ice", 2, "freeze"),
                                                  MakeSpell("fire", 5, "blaze")};
    // Dereferences the card unchecked, so it relies on null entries being skipped before the key
    // is asked for.
    const TryGetAssetKeyDelegate<Card> byName = [](const Engine::Ptr<Card>& card, std::string& key) {
        key = card->Name();
        return true;
    };
    const Engine::Json keyed = JsonAssetUtils::SerializeAssets<Card>(*serializer, cards, byName, typeid(Card));
    // The later "fire" replaces the earlier one's content, giving cost 5 and "blaze", while the
    // member stays in first position.
    EXPECT_EQ(Engine::ToJsonText(keyed), R"({"fire":{"$type":"SpellCard","Cost":5,"Spell":"blaze"},)"
                                         R"("ice":{"$type":"SpellCard","Cost":2,"Spell":"freeze"}})");
    // Without keys nothing collides: four entries less the null one leave three.
    EXPECT_EQ(JsonAssetUtils::SerializeAssets<Card>(*serializer, cards, typeid(Card)).size(), 3u);
    EXPECT_TRUE(JsonAssetUtils::SerializeAssets<Card>(*serializer, cards, nullptr, typeid(Card)).is_null());
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error), (std::vector<std::string>{"AssetKeyGetter parameter is null!"}));

    const TryGetAssetKeyDelegate<Card> failing = [](const Engine::Ptr<Card>& card, std::string& key) {
        if (card->Name() == "ice")
            throw Engine::InvalidOperationException("no key");
        key = card->Name();
        return true;
    };
    // The exception for "ice" costs only that card and is logged; the two "fire" cards share one
    // key, which leaves one member.
    EXPECT_EQ(JsonAssetUtils::SerializeAssets<Card>(*serializer, cards, failing, typeid(Card)).size(), 1u);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception),
              (std::vector<std::string>{"InvalidOperationException: no key"}));
}

TEST_F(JsonHelpersTest, AnAssetThatAConverterWritesAsItsIDIsWrittenAgainWithItsFields)
{
    // A copy, so the converter does not get into the fixture's own settings.
    JsonSerializerSettings withConverter = settings;
    withConverter.Converters = {std::make_shared<CardAsName>()};
    const JsonSerializer translating(withConverter);
    const Engine::Ptr<Card> card = MakeSpell("fire", 3, "burn");
    // Shows first that the converter is in force; otherwise the field-by-field result below would
    // prove nothing.
    EXPECT_EQ(Engine::ToJsonText(translating.ToJson(card)), R"("fire")");
    EXPECT_EQ(Engine::ToJsonText(JsonAssetUtils::SerializeAsset(translating, card, typeid(Card))),
              R"({"$type":"SpellCard","Cost":3,"Spell":"burn"})");
}

TEST_F(JsonHelpersTest, AssetsArePopulatedByKeyAndMissingOnesCreatedOfTheirNamedType)
{
    const auto fire = MakeSpell("fire", 1, "burn");
    // Knows only "fire"; for other keys it sets null and answers false, so populating has nothing
    // to fill.
    const TryGetAssetDelegate<Card> lookup = [&](const std::string& key, Engine::Ptr<Card>& card) {
        card = key == "fire" ? Engine::Ptr<Card>(fire) : nullptr;
        return card != nullptr;
    };
    // One member for each case: an existing card, two values that are not objects, a named type,
    // no type, an unregistered type, and a registered type that is not a card.
    const Engine::Json items = Engine::ParseJson(
        R"({"fire": {"Cost": 4}, "list": [1], "number": 3, "ice": {"$type": "SpellCard", "Spell": "freeze"},)"
        R"("plain": {"Cost": 1}, "gone": {"$type": "Tests.Gone"}, "odd": {"$type": "Tests.Stranger"}})");

    JsonAssetUtils::PopulateAssets<Card>(*serializer, items, lookup);
    EXPECT_EQ(fire->m_Cost, 4);
    EXPECT_EQ(fire->m_Spell, "burn");

    std::map<std::string, Engine::Ptr<Card>> created;
    // The first callback tells which keys already exist, so "fire" is passed over; the second
    // receives each created card, or null where creation failed.
    JsonAssetUtils::CreateMissingAssets<Card>(
        *serializer, items, [](const std::string& key) { return key == "fire"; },
        [&](const std::string& key, const Engine::Json&, Engine::Ptr<Card> card) { created[key] = card; });
    // Seven members less "fire", "list" and "number" leave four; the two that cannot be created
    // still reach the callback.
    ASSERT_EQ(created.size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<SpellCard>(created.at("ice")), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<SpellCard>(created.at("ice"))->m_Spell, "") << "made empty, not filled";
    // Compares the exact type, since a cast to Card would also accept a SpellCard.
    EXPECT_EQ(typeid(*created.at("plain")), typeid(Card));
    // Uses at(), which throws for a missing key, whereas operator[] would insert a null and
    // satisfy the check.
    EXPECT_EQ(created.at("gone"), nullptr);
    EXPECT_EQ(created.at("odd"), nullptr);
    // The list must match whole: "odd" yields null without an entry, and the earlier
    // PopulateAssets call logged no exception for these items either.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception),
              (std::vector<std::string>{"JsonSerializationBinderException: Type 'Tests.Gone' is not registered."}));
}

} // namespace JsonHelpersTests
