/*
 * Runs bundles through the real parsers and checks what reaches the authored assets and what the
 * holder caches. The fixture wires a provider of parsers with a holder and a universal parser for
 * the key K1; each import hands them a fresh bundle, and the claims made in the preprocess pass
 * decide what the holder may cache. Other tests cover overwrite rules, export, bundle types and
 * references emptied by the asset load. The serializer is the one remote data uses, so its
 * settings are under test too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend/remotedata/ACollectionParser.h"
#include "backend/remotedata/DataParserDefinitionsProvider.h"
#include "backend/remotedata/RemoteDataHolder.h"
#include "backend/remotedata/RemoteDataTypes.h"
#include "backend/remotedata/RemoteDataUtils.h"
#include "backend/remotedata/UniversalDataParser.h"
#include "backend/remotedata/UniversalTranslatorDataParser.h"
#include "data/DataModule.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonDescription.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"

namespace RemoteDataParserTests
{

using namespace Vesk::RemoteData;

// A nested object of an authored asset.
struct Limits
{
    // The zero defaults matter: a replaced object starts from them, which is how a test tells
    // replacing from merging.
    int m_Low = 0;
    int m_High = 0;
    static void DescribeJson(Vesk::Serialization::JsonDescription<Limits>& json)
    {
        // The JSON names carry no "m", so remote texts and expected log messages use "_Low" and
        // "_High".
        json.Member("_Low", &Limits::m_Low);
        json.Member("_High", &Limits::m_High);
    }
};

// An authored asset that remote data overwrites.
class Tuning : public Engine::ScriptableObject
{
public:
    // These initial values play the part of authored data; a test that expects a field to be left
    // alone compares with them.
    int m_Health = 10;
    std::string m_Title = "authored";
    std::vector<int> m_Steps = {1};
    Limits m_Limits;
    static void DescribeJson(Vesk::Serialization::JsonDescription<Tuning>& json)
    {
        json.Member("_Health", &Tuning::m_Health);
        json.Member("_Title", &Tuning::m_Title);
        json.Member("_Steps", &Tuning::m_Steps);
        json.Member("_Limits", &Tuning::m_Limits);
    }
};

// A collection of tunings by name.
class TuningCollectionParser final : public ACollectionParser<IRemoteDataBundle, Tuning>
{
public:
    std::map<std::string, Engine::Ptr<Tuning>> Tunings;

protected:
    // A key that is unknown and a key stored with a null tuning are both answered with false and a
    // null definition.
    bool TryGetDefinition(const std::string& key, Engine::Ptr<Tuning>& definition) const override
    {
        const auto found = Tunings.find(key);
        definition = found == Tunings.end() ? nullptr : found->second;
        return definition != nullptr;
    }
    std::vector<Engine::Ptr<Tuning>> GetDefinitions() const override
    {
        std::vector<Engine::Ptr<Tuning>> all;
        // Follows the map, so the definitions come sorted by name.
        for (const auto& [key, tuning] : Tunings)
            all.push_back(tuning);
        return all;
    }
    bool TryGetDefinitionKey(const Engine::Ptr<Tuning>& definition, std::string& key) const override
    {
        // Searches by pointer identity, not by content; a tuning stored under two names answers
        // with the first in sorted order.
        for (const auto& [name, tuning] : Tunings)
            if (tuning == definition)
            {
                key = name;
                return true;
            }
        return false;
    }
    void ImportPreprocessPass(IRemoteDataBundle& bundle, const Vesk::Serialization::JsonSerializer&) override
    {
        // Claims the key only when the bundle has it, so that the holder does not cache the
        // collection's text as unclaimed.
        if (FindEntry(bundle, m_DataEntryKey) != nullptr)
            bundle.ConsumedKeys().insert(m_DataEntryKey);
    }
};

// Sets up the parsers that most tests share: `universal` fills `tuning` from K1, and `holder`
// declares one key and caches others by its strategy.
class RemoteDataParserTest : public Vesk::Saving::Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, and the types are registered before the serializer is
        // created and any text is read.
        SaveFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Vesk::Data::RegisterDataModule(types, reboots);
        RegisterRemoteDataTypes(types);
        types.AddModule(Engine::ModuleInfo{"remotedatatests", "RemoteDataTests", false, {"Vesk.Data"}});
        // Gives the registry a factory and the JSON contract of Tuning, by which its members are
        // matched to the property names.
        types.Register<Tuning>("RemoteDataTests.Tuning")
            .Base<Engine::ScriptableObject>()
            .Factory()
            .Attribute(Vesk::Serialization::JsonContractAttribute::Of<Tuning>());

        universal->m_UniqueID = "Universal";
        universal->m_Definitions = {{"K1", tuning}};
        holder->m_Definitions = {RemoteDataHolder::DataEntry("Declared", "{\"d\":1}", true)};
        // The holder is listed first here although it has to run last; the provider sorts its
        // parsers, so this order does not matter.
        parsers->SetDefinitions({holder, universal});
        serializer = RemoteDataUtils::CreateTempJsonSerializer();
    }

    void Import(const RemoteDataEntries& entries)
    {
        // A new bundle for each call, with its own copy of the entries, so keys consumed in one
        // import are not consumed in the next.
        RemoteDataBundle bundle(std::make_shared<RemoteDataEntries>(entries));
        parsers->Import(serializer.get(), &bundle);
    }

    std::vector<std::string> CachedKeys() const
    {
        std::vector<std::string> keys;
        // Covers only what the holder cached beyond its declared definitions, so "Declared" never
        // shows up in this list.
        for (const RemoteDataHolder::DataEntry& entry : holder->OtherDefinitions())
            keys.push_back(entry.m_Key);
        return keys;
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<Tuning> tuning = Engine::MakeObject<Tuning>();
    Engine::Ptr<UniversalDataParser> universal = Engine::MakeObject<UniversalDataParser>();
    Engine::Ptr<RemoteDataHolder> holder = Engine::MakeObject<RemoteDataHolder>();
    Engine::Ptr<DataParserDefinitionsProvider> parsers = Engine::MakeObject<DataParserDefinitionsProvider>();
    // Filled in by SetUp, after the types are registered.
    std::shared_ptr<Vesk::Serialization::JsonSerializer> serializer;
};

// The same three entries are imported under each strategy: K1 is claimed by the universal parser,
// K2 by no one, and "Declared" belongs to the holder itself.
TEST_F(RemoteDataParserTest, TheHolderCachesByItsStrategyWhatTheOtherParsersDoNotClaim)
{
    struct Case
    {
        CacheStrategy Strategy;
        std::vector<std::string> Cached;
    };
    // Unconsumed leaves K1 out because it was claimed, All takes it in spite of the claim, and
    // None caches nothing.
    const Case cases[] = {
        {CacheStrategy::Unconsumed, {"K2"}},
        {CacheStrategy::All, {"K1", "K2"}},
        {CacheStrategy::None, {}},
    };
    for (const Case& entry : cases)
    {
        holder->OnEnable();
        holder->m_CacheStrategy = entry.Strategy;
        // The tuning is shared by the cases, so it is set back to 10; the 40 checked below then
        // has to come from this import.
        tuning->m_Health = 10;
        Import({{"K1", R"({"_Health": 40})"}, {"K2", R"({"x": [1, 2]})"}, {"Declared", "7"}});
        SCOPED_TRACE(static_cast<int>(entry.Strategy));
        EXPECT_EQ(tuning->m_Health, 40) << "the asset of K1 is populated";
        EXPECT_EQ(CachedKeys(), entry.Cached);
        Engine::Json token;
        // The holder answers for K1 only if it cached the text; populating the asset does not make
        // the key readable here.
        EXPECT_EQ(holder->TryGetValue("K1", token), entry.Strategy == CacheStrategy::All);
        ASSERT_TRUE(holder->TryGetValue("Declared", token));
        EXPECT_EQ(token, 7) << "a declared key takes the bundle's text";
    }
}

// Two imports in a row: the second brings a new K2, a broken text for "Declared" and an unusable
// K3.
TEST_F(RemoteDataParserTest, ALaterBundleReplacesTheCachedTextAndBadTextsKeepWhatWasHeld)
{
    Import({{"K2", "1"}, {"Declared", "2"}});
    Import({{"K2", "3"}, {"Declared", "{broken"}, {"K3", "not json"}});
    Engine::Json token;
    ASSERT_TRUE(holder->TryGetValue("K2", token));
    EXPECT_EQ(token, 3);
    ASSERT_TRUE(holder->TryGetValue("Declared", token));
    EXPECT_EQ(token, 2) << "a text that does not parse leaves the declared entry as it was";
    EXPECT_FALSE(holder->TryGetValue("K3", token));
    // One error for each text that does not parse, "{broken" and "not json"; neither stops K2 from
    // being updated.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);

    // Added after both imports, so the answer comes from the authored text, with no bundle
    // involved.
    holder->m_Definitions.emplace_back("Authored", "[1,2]");
    ASSERT_TRUE(holder->TryGetValue("Authored", token)) << "a declared key absent from every bundle";
    EXPECT_EQ(token, Engine::ParseJson("[1,2]"));
}

// One text mixes two members the fields cannot hold with one they can, and each is judged by
// itself.
TEST_F(RemoteDataParserTest, FieldsARemoteTextCannotHoldAreLoggedAndKeptWhileTheRestIsRead)
{
    tuning->m_Title = "authored";
    // 4294967306 is above 2147483647, the largest 32-bit int, so _Health is refused; _Title is a
    // string field given a number.
    Import({{"K1", R"({"_Health": 4294967306, "_Title": 5, "_Steps": [2, 3]})"}});
    EXPECT_EQ(tuning->m_Health, 10) << "never wrapped";
    EXPECT_EQ(tuning->m_Title, "authored");
    ASSERT_GE(tuning->m_Steps.size(), 2u);
    // Compares only the last two elements, so this check does not depend on how the list is
    // overwritten; that rule has its own test.
    EXPECT_EQ(std::vector<int>(tuning->m_Steps.end() - 2, tuning->m_Steps.end()), (std::vector<int>{2, 3}))
        << "the rest of the text is read";
    const auto errors = log().Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The errors follow the order of the members in the text, _Health before _Title.
    EXPECT_NE(errors[0].find("_Health"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("_Title"), std::string::npos) << errors[1];

    // Valid JSON but an array, so the whole entry is skipped and no field is looked at.
    Import({{"K1", "[1]"}});
    EXPECT_EQ(tuning->m_Health, 10) << "a text that is no object changes nothing";
}

// Starts from a list of three and limits of 5 and 9, so leftovers of either would show after the
// import.
TEST_F(RemoteDataParserTest, ARemoteListOrNestedObjectReplacesTheAuthoredOneWhole)
{
    tuning->m_Steps = {1, 2, 3};
    tuning->m_Limits = {5, 9};
    // The list ends as {7}. The limits are built anew, so _Low, which the text leaves out, becomes
    // 0 instead of keeping 5, and _High becomes 4.
    Import({{"K1", R"({"_Steps": [7], "_Limits": {"_High": 4}})"}});
    EXPECT_EQ(tuning->m_Steps, std::vector<int>{7}) << "not appended to the authored list";
    EXPECT_EQ(tuning->m_Limits.m_Low, 0) << "not merged member by member";
    EXPECT_EQ(tuning->m_Limits.m_High, 4);
    EXPECT_EQ(tuning->m_Health, 10) << "a field the text does not name keeps its value";

    // Each kind is swapped, an object for the list and an array for the object. Both members are
    // refused with one error each, and the results of the previous import stay.
    Import({{"K1", R"({"_Steps": {"a": 1}, "_Limits": [1]})"}});
    EXPECT_EQ(tuning->m_Steps, std::vector<int>{7}) << "a value of the wrong kind replaces nothing";
    EXPECT_EQ(tuning->m_Limits.m_High, 4);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);
}

// Uses a parser that spreads one key over many assets, then exports the same parsers to check the
// way back.
TEST_F(RemoteDataParserTest, ACollectionPropertyThatIsNoObjectIsSkippedAndTheOthersPopulated)
{
    auto collection = Engine::MakeObject<TuningCollectionParser>();
    collection->m_DataEntryKey = "Tunings";
    auto second = Engine::MakeObject<Tuning>();
    // "first" is the tuning that K1 also fills, so its health shows up in the export under K1 as
    // well.
    collection->Tunings = {{"first", tuning}, {"second", second}};
    parsers->SetDefinitions({holder, universal, collection});
    // The ID is derived from the data key: "Tunings" followed by "DataParser".
    EXPECT_EQ(collection->UniqueID(), "TuningsDataParser");

    // The 12 is no object, so "first" keeps its 10, while "second" after it is still filled with
    // 30. The name "third" has no tuning in the collection.
    Import({{"Tunings", R"({"first": 12, "second": {"_Health": 30}, "third": {"_Health": 1}})"}});
    EXPECT_EQ(tuning->m_Health, 10);
    EXPECT_EQ(second->m_Health, 30);
    EXPECT_TRUE(CachedKeys().empty()) << "the collection's key is claimed";

    RemoteDataBundle exported;
    // With null for the selected keys, the holder, the universal parser and the collection all
    // write their keys.
    parsers->Export(serializer.get(), exported, nullptr);
    // The declared text comes out exactly as it was authored, not reformatted.
    EXPECT_EQ(exported.DataEntries()->at("Declared"), "{\"d\":1}");
    EXPECT_EQ(Engine::ParseJson(exported.DataEntries()->at("Tunings"))["second"]["_Health"], 30);
    EXPECT_EQ(Engine::ParseJson(exported.DataEntries()->at("K1"))["_Health"], 10);
}

// A bundle type no parser of these tests works on.
class OtherBundle final : public IRemoteDataBundle
{
public:
    const std::shared_ptr<RemoteDataEntries>& DataEntries() const override { return _entries; }
    void SetDataEntries(std::shared_ptr<RemoteDataEntries> entries) override { _entries = std::move(entries); }
    std::set<std::string>& ConsumedKeys() override { return _consumed; }
    // Answers all entries, consumed or not; the tests that use this bundle only look at
    // ConsumedKeys.
    RemoteDataEntries GetUnconsumedEntries() const override { return *_entries; }

private:
    std::shared_ptr<RemoteDataEntries> _entries = std::make_shared<RemoteDataEntries>();
    std::set<std::string> _consumed;
};

// First the order of the parsers, then a parser for one concrete bundle class that is offered a
// bundle of another class.
TEST_F(RemoteDataParserTest, ParsersKeepToTheirBundleTypeAndRunByPriority)
{
    auto collection = Engine::MakeObject<TuningCollectionParser>();
    collection->m_DataEntryKey = "Tunings";
    parsers->SetDefinitions({holder, universal});
    const auto sorted = parsers->SortedParsers();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted.back(), holder) << "the holder runs last";
    // A positive result sorts the holder after the other parser; it also sorts after null and is
    // equal to itself.
    EXPECT_EQ(holder->CompareTo(universal.get()), 1);
    EXPECT_EQ(holder->CompareTo(nullptr), 1);
    EXPECT_EQ(holder->CompareTo(holder.get()), 0);

    // Typed to RemoteDataBundle rather than to the interface, so it accepts only that class.
    struct NarrowParser final : ADataParser<RemoteDataBundle>
    {
        std::string Id = "narrow";
        const std::string& UniqueID() const override { return Id; }
        std::vector<std::string> GetAllSupportedKeys() const override { return {"K1"}; }
        void Export(RemoteDataBundle&, const Vesk::Serialization::JsonSerializer&, SelectedKeys) override {}
        void ImportPreprocessPass(RemoteDataBundle& bundle, const Vesk::Serialization::JsonSerializer&) override
        {
            // The claim is the visible trace of a pass that ran: a bundle with no consumed keys
            // was not touched.
            bundle.ConsumedKeys().insert("K1");
        }
        void ImportPopulatePass(RemoteDataBundle&, const Vesk::Serialization::JsonSerializer&) override {}
    };
    NarrowParser narrow;
    OtherBundle other;
    (*other.DataEntries())["K1"] = "{}";
    // The bundle does contain K1, so the refusal rests on its type alone. Both Try methods answer
    // false instead of throwing.
    EXPECT_FALSE(narrow.CanConvert(other));
    EXPECT_FALSE(narrow.TryImportPreprocessPass(other, *serializer));
    EXPECT_FALSE(narrow.TryImportPopulatePass(other, *serializer));
    EXPECT_TRUE(other.ConsumedKeys().empty());
    RemoteDataBundle plain;
    // The same parser accepts a bundle of its own type, even an empty one.
    EXPECT_TRUE(narrow.TryImportPreprocessPass(plain, *serializer));
}

// The load context remembers where each reference was stored, not just what it pointed to. This
// checks that those places are the entries in m_Definitions and not temporary copies made while
// reading.
TEST_F(RemoteDataParserTest, AuthoredDefinitionsHoldTheirAssetWhereTheLoadCanEmptyIt)
{
    Engine::AssetDatabase database("unused");
    const auto authoredTuning = Engine::MakeObject<Tuning>();
    // The GUID given here is what "$ref" in the JSON below refers to.
    ASSERT_TRUE(database.Add(authoredTuning, "Tuning.json", "tuning-guid"));
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Universal.json", asset);
    const auto authored = Engine::MakeObject<UniversalDataParser>();
    // Two entries name the same asset, so each must be recorded as a reference of its own; if the
    // list moved its entries after reading them, the recorded places would no longer match.
    authored->ReadFields(Engine::ParseJson(R"({"_Definitions": [{"_Key": "K1", "_Asset": {"$ref": "tuning-guid"}},
        {"_Key": "K2", "_Asset": {"$ref": "tuning-guid"}}]})"),
                         context);
    ASSERT_EQ(authored->m_Definitions.size(), 2u);
    EXPECT_EQ(authored->m_Definitions[0].m_Asset, authoredTuning);
    // The asset fails to load after the parser has read it: the load empties what the parser holds.
    for (const auto& reference : context.References())
        reference.Clear();
    // Every entry has to be empty, the earlier one included, although both shared one asset.
    for (const auto& entry : authored->m_Definitions)
        EXPECT_EQ(entry.m_Asset, nullptr) << entry.m_Key;
}

// The same rule for the translator's entries, whose reference is a provider. A provider of parsers
// serves as the target, since it is a definitions provider too.
TEST_F(RemoteDataParserTest, AuthoredTranslatorDefinitionsHoldTheirProviderWhereTheLoadCanEmptyIt)
{
    Engine::AssetDatabase database("unused");
    const auto provider = Engine::MakeObject<DataParserDefinitionsProvider>();
    ASSERT_TRUE(database.Add(provider, "Parsers.json", "parsers-guid"));
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Translator.json", asset);
    const auto authored = Engine::MakeObject<UniversalTranslatorDataParser>();
    // P1 leaves out "_CreateMissing" and P2 sets it, so the entries differ in more than their key.
    authored->ReadFields(Engine::ParseJson(R"({"_Definitions": [{"_Key": "P1", "_Provider": {"$ref": "parsers-guid"}},
        {"_Key": "P2", "_Provider": {"$ref": "parsers-guid"}, "_CreateMissing": true}]})"),
                         context);
    ASSERT_EQ(authored->m_Definitions.size(), 2u);
    EXPECT_EQ(authored->m_Definitions[0].m_Provider, provider);
    // The provider fails to load after the parser has read it: the load empties what the parser holds.
    for (const auto& reference : context.References())
        reference.Clear();
    for (const auto& entry : authored->m_Definitions)
        EXPECT_EQ(entry.m_Provider, nullptr) << entry.m_Key;
    // Clearing empties only the references; the plain flag read from the same element stays.
    EXPECT_TRUE(authored->m_Definitions[1].m_CreateMissing);
}

} // namespace RemoteDataParserTests
