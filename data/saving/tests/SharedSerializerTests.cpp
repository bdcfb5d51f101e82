/*
 * Tests the JSON serializer that AJsonDataStorage shares through static state, together with the
 * helpers, options and asset dictionary that work on it. The serializer is built on first use,
 * needs a loaded global data source and is kept until it is cleared. Because the options and the
 * converter's dictionary outlive a test, the fixture resets them before and after each one. It
 * also registers the small types below, whose JSON contracts and type names decide what the
 * compared texts look like.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataModule.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IConverterProvider.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "data/saving/JsonTypeBinderFixer.h"
#include "data/saving/SavingOptions.h"
#include "data/saving/ScriptableObjectConverter.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/serialization/converters/EngineValueConverters.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

using namespace Vesk::Saving;
using namespace Vesk::Serialization;

namespace SharedSerializerTests
{

// The declared type of the rewards in SaveData. An item without "$type" in the text becomes a
// plain Reward.
class Reward : public Engine::Object
{
public:
    int m_Amount = 0;
    static void DescribeJson(JsonDescription<Reward>& json) { json.Member("Amount", &Reward::m_Amount); }
};

class Gem final : public Reward
{
public:
    std::string m_Colour;
    static void DescribeJson(JsonDescription<Gem>& json)
    {
        // Describing the base first puts Amount ahead of Colour in the written text.
        json.Base<Reward>();
        json.Member("Colour", &Gem::m_Colour);
    }
};

// An asset type: it is written as an object or as an identifier, depending on whether a dictionary
// is in effect.
class Relic final : public Engine::ScriptableObject
{
public:
    int m_Power = 0;
    static void DescribeJson(JsonDescription<Relic>& json) { json.Member("Power", &Relic::m_Power); }
};

class SaveData final : public Engine::Object
{
public:
    // Described without Replace(), so populating an object that already has rewards appends to
    // them.
    std::vector<Engine::Ptr<Reward>> m_Rewards;
    Engine::Ptr<Reward> m_Best;
    Engine::Ptr<Relic> m_Relic;
    int m_Coins = 0;
    static void DescribeJson(JsonDescription<SaveData>& json)
    {
        json.Member("Rewards", &SaveData::m_Rewards);
        json.Member("Best", &SaveData::m_Best);
        json.Member("Relic", &SaveData::m_Relic);
        json.Member("Coins", &SaveData::m_Coins);
    }
};

// Both fields are public so that a test can switch the loaded state or the converters after the
// source has been installed.
class GlobalData final : public IGlobalDataSource
{
public:
    bool IsGlobalDataLoaded() const override { return Loaded; }
    std::vector<std::shared_ptr<const IConverterProvider>> ConverterProviders() const override { return Providers; }
    bool Loaded = true;
    std::vector<std::shared_ptr<const IConverterProvider>> Providers;
};

// Each Id makes a separate type, which lets the tests tell converters apart by typeid. CanConvert
// refuses everything, so these converters affect the order of the list but no written or read
// value.
template <int Id> class TaggedConverter final : public JsonConverter
{
public:
    bool CanConvert(std::type_index) const override { return false; }
    void WriteJson(Engine::Json&, const JsonValueRef&, JsonSerializationContext&) const override {}
    void ReadJson(const Engine::Json&, const JsonValueRef&, JsonSerializationContext&) const override {}
};

class Provider final : public IConverterProvider
{
public:
    explicit Provider(std::shared_ptr<const JsonConverter> converter) : _converter(std::move(converter)) {}
    std::shared_ptr<const JsonConverter> GetConverter() const override { return _converter; }

private:
    std::shared_ptr<const JsonConverter> _converter;
};

class SharedSerializerTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        // The types must be registered before a test reads or writes them, since their contracts
        // are attached here as attributes.
        types.AddModule(Engine::ModuleInfo{"savingtests", "SavingTests", false, {"Vesk.Data"}});
        types.Register<Reward>("Tests.Reward").Factory().Attribute(JsonContractAttribute::Of<Reward>());
        // The short name "Gem" from the attribute is what appears as "$type", not the registered
        // name "Tests.Gem".
        types.Register<Gem>("Tests.Gem")
            .Base<Reward>()
            .Factory()
            .Attribute(JsonTypeNameAttribute("Gem"))
            .Attribute(JsonContractAttribute::Of<Gem>());
        types.Register<Relic>("Tests.Relic")
            .Base<Engine::ScriptableObject>()
            .Factory()
            .Attribute(JsonContractAttribute::Of<Relic>());
        types.Register<SaveData>("Tests.SaveData").Factory().Attribute(JsonContractAttribute::Of<SaveData>());
        Reset();
        AJsonDataStorage::SetGlobalDataSource(globalData);
    }
    void TearDown() override
    {
        Reset();
        AJsonDataStorage::SetGlobalDataSource(nullptr);
        Engine::EngineFixture::TearDown();
    }
    // The serializer takes its converters from global data when it is built, so one left over from
    // an earlier test would not contain the providers of the next. Both options and the dictionary
    // go back to the values the tests assume.
    static void Reset()
    {
        AJsonDataStorage::ClearJsonSerializer();
        AJsonDataStorage::SetIgnoreMissingTypeInBinder(true);
        AJsonDataStorage::SetWarnAboutMissingMember(false);
        AJsonDataStorage::GlobalScriptableObjectConverter()->SetDictionary(nullptr);
    }
    std::vector<std::string> Errors() { return log().Messages(Engine::LogLevel::Error); }

    // The framework creates a new fixture object for each test, so changes to Loaded or Providers
    // do not carry over.
    std::shared_ptr<GlobalData> globalData = std::make_shared<GlobalData>();
};

TEST_F(SharedSerializerTest, BuildingItBeforeGlobalDataHasLoadedFailsAndBuildsNothing)
{
    // Covers having no source at all and having one that is not loaded yet; both must give the
    // same message.
    for (bool hasSource : {false, true})
    {
        AJsonDataStorage::SetGlobalDataSource(hasSource ? globalData : nullptr);
        globalData->Loaded = false;
        try
        {
            AJsonDataStorage::GlobalJsonSerializer();
            // Reached only if the call above did not throw.
            ADD_FAILURE() << "no error";
        }
        catch (const Engine::InvalidOperationException& error)
        {
            EXPECT_EQ(std::string(error.what()), "Global data not loaded!, Could not initialize Translator Converters! "
                                                 "Consider using GlobalData.WhenGlobalDataLoadedPromise.");
        }
        EXPECT_THROW(JsonDataStorageUtils::CreateSerializerSettings(), Engine::InvalidOperationException);
    }
    globalData->Loaded = true;
    // The failed attempts leave nothing behind, so this call can build the serializer, and the
    // next returns the same instance.
    const auto serializer = AJsonDataStorage::GlobalJsonSerializer();
    EXPECT_EQ(AJsonDataStorage::GlobalJsonSerializer(), serializer);
    EXPECT_EQ(serializer->Settings().TypeNameHandling, TypeNameHandling::Auto);
    EXPECT_EQ(serializer->Settings().Formatting, Formatting::None);
}

TEST_F(SharedSerializerTest, ConvertersOfGlobalDataComeFirstAndTheAssetConverterLast)
{
    // The tags 1, 2, 1 come out as 2, 1: each new converter goes in front of those before it, and
    // the second converter with tag 1 is dropped because its type is already there.
    globalData->Providers = {std::make_shared<Provider>(std::make_shared<TaggedConverter<1>>()),
                             std::make_shared<Provider>(std::make_shared<TaggedConverter<2>>()),
                             std::make_shared<Provider>(std::make_shared<TaggedConverter<1>>())};
    const auto converters = AJsonDataStorage::GlobalJsonSerializer()->Converters();
    // At least the two tagged converters, one built-in converter and the asset converter; the
    // indexed checks below rely on it.
    ASSERT_GE(converters.size(), 4u);
    EXPECT_EQ(typeid(*converters[0]), typeid(TaggedConverter<2>));
    EXPECT_EQ(typeid(*converters[1]), typeid(TaggedConverter<1>));
    EXPECT_EQ(typeid(*converters[2]), typeid(Converters::Vector2Converter));
    EXPECT_EQ(converters.back(), AJsonDataStorage::GlobalScriptableObjectConverter());

    // The true puts the converter at the front. The second call brings the same type again and is
    // ignored, so the list grows by one, not two.
    AJsonDataStorage::AddConverterIfNotAvailable(std::make_shared<TaggedConverter<3>>(), true);
    AJsonDataStorage::AddConverterIfNotAvailable(std::make_shared<TaggedConverter<3>>());
    const auto grown = AJsonDataStorage::GlobalJsonSerializer()->Converters();
    EXPECT_EQ(grown.size(), converters.size() + 1);
    EXPECT_EQ(typeid(*grown[0]), typeid(TaggedConverter<3>));
}

TEST_F(SharedSerializerTest, ASoftRebootDropsTheSerializerAndTheNextUseBuildsItAgain)
{
    Engine::RebootRegistry reboots;
    Vesk::Data::RegisterDataModule(Engine::TypeRegistry::Global(), reboots);
    const auto before = AJsonDataStorage::GlobalJsonSerializer();
    // Runs just the entry that drops the serializer, so the result does not depend on the other
    // reboot actions.
    for (const Engine::RebootEntry& entry : reboots.Entries())
        if (entry.Label() == "AJsonDataStorage._jsonSerializer")
            entry.Action();
    // Holding the old serializer in before also keeps its address in use, so a new one cannot pass
    // for it by landing in the same place.
    EXPECT_NE(AJsonDataStorage::GlobalJsonSerializer(), before);
}

TEST_F(SharedSerializerTest, ADerivedValueIsWrittenWithItsTypeNameAndReadBack)
{
    auto save = std::make_shared<SaveData>();
    auto gem = std::make_shared<Gem>();
    gem->m_Amount = 3;
    gem->m_Colour = "red";
    // The member is declared as Reward but holds a Gem, and that difference is what brings "$type"
    // into the text.
    save->m_Best = gem;
    const std::string text = JsonDataStorageUtils::Serialize(save);
    EXPECT_EQ(text, R"({"Rewards":[],"Best":{"$type":"Gem","Amount":3,"Colour":"red"},"Relic":null,"Coins":0})");
    const auto back = JsonDataStorageUtils::Deserialize<Engine::Ptr<SaveData>>(text);
    ASSERT_NE(std::dynamic_pointer_cast<Gem>(back->m_Best), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Gem>(back->m_Best)->m_Colour, "red");
    // This overload takes the type at run time and returns a base pointer, hence the cast.
    EXPECT_NE(std::dynamic_pointer_cast<SaveData>(JsonDataStorageUtils::Deserialize(text, typeid(SaveData))), nullptr);
}

TEST_F(SharedSerializerTest, AListItemOfAnUnknownTypeIsLoggedOnceAndLeftOut)
{
    const std::string text =
        R"({"Rewards": [{"$type": "Gem", "Amount": 1}, {"$type": "Tests.Gone", "Amount": 2}, {"Amount": 3}], "Coins": 9})";
    // Of the three items the second names an unknown type. It is left out and the others move up,
    // so index 1 now holds the untyped reward with 3, and Coins after the list is still read.
    const auto save = JsonDataStorageUtils::Deserialize<Engine::Ptr<SaveData>>(text);
    ASSERT_EQ(save->m_Rewards.size(), 2u);
    EXPECT_EQ(save->m_Rewards[1]->m_Amount, 3);
    EXPECT_EQ(save->m_Coins, 9);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "[AJsonDataStorage] Unable to bind type - IGNORING. Path: Rewards[1].$type Msg: Error "
                            "resolving type specified in JSON 'Tests.Gone'. Path 'Rewards[1].$type'."}));

    log().Clear();
    // With the option off the same item makes the whole call fail, and the log line loses the word
    // IGNORING.
    AJsonDataStorage::SetIgnoreMissingTypeInBinder(false);
    EXPECT_THROW(JsonDataStorageUtils::Deserialize<Engine::Ptr<SaveData>>(text), JsonSerializationException);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"[AJsonDataStorage] Unable to bind type. Path: Rewards[1].$type Msg: "
                                                  "Error resolving type specified in JSON 'Tests.Gone'. Path "
                                                  "'Rewards[1].$type'."}));

    // Outside a list the failure passes on without that line.
    log().Clear();
    AJsonDataStorage::SetIgnoreMissingTypeInBinder(true);
    // A single member cannot be left out the way a list item can, so this throws even though
    // missing types are being ignored.
    EXPECT_THROW(JsonDataStorageUtils::Deserialize<Engine::Ptr<SaveData>>(R"({"Best": {"$type": "Tests.Gone"}})"),
                 JsonSerializationException);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SharedSerializerTest, WithTheWarningOnAMissingMemberIsReportedAndTheRestStillLoads)
{
    AJsonDataStorage::SetWarnAboutMissingMember(true);
    // The unknown Gold stands before Rewards, so a loader that gave up at Gold would return an
    // empty list.
    const std::string text = R"({"Coins": 1, "Gold": 2, "Rewards": [{"Amount": 4}]})";
    const std::string warning = "[JsonDataStorageUtils] Could not find member 'Gold' on object of type 'SaveData'. "
                                "Path 'Gold'.";

    const auto save = JsonDataStorageUtils::Deserialize<Engine::Ptr<SaveData>>(text);
    EXPECT_EQ(save->m_Rewards.size(), 1u);
    // Deserialize copes with the unknown member by logging a warning; the object is returned
    // complete.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning), (std::vector<std::string>{warning}));

    Engine::Ptr<SaveData> result;
    // An unknown member does not turn the result into false, even with the warning on.
    EXPECT_TRUE(JsonDataStorageUtils::TryDeserialize(text, result));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_Rewards.size(), 1u);
    auto populated = std::make_shared<SaveData>();
    EXPECT_TRUE(JsonDataStorageUtils::TryPopulate(text, populated));
    EXPECT_EQ(populated->m_Coins, 1);

    // This overload takes JSON that is already parsed and reports the unknown member as a logged
    // exception instead of a warning, yet still fills in the rest.
    JsonDataStorageUtils::Populate(Engine::ParseJson(text), populated);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception),
              (std::vector<std::string>{"JsonSerializationException: Could not find member 'Gold' on object of type "
                                        "'SaveData'. Path 'Gold'."}));
    // One reward came from TryPopulate and one from Populate, because populating appends to the
    // list.
    EXPECT_EQ(populated->m_Rewards.size(), 2u);

    // With the option off the unknown Gold passes without any message.
    AJsonDataStorage::SetWarnAboutMissingMember(false);
    log().Clear();
    EXPECT_EQ(JsonDataStorageUtils::Populate(text, populated)->m_Coins, 1);
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(SharedSerializerTest, MalformedTextIsAReadingErrorNotAFalse)
{
    Engine::Ptr<SaveData> result;
    // Callers of the Try functions still have to catch JsonReaderException: text that is not valid
    // JSON throws instead of returning false.
    EXPECT_THROW(JsonDataStorageUtils::TryDeserialize(R"({"Coins": )", result), JsonReaderException);
    EXPECT_THROW(JsonDataStorageUtils::TryPopulate("", result), JsonReaderException);
}

TEST_F(SharedSerializerTest, PreloadStringValueFindsTheFirstStringOfThatNameInTextOrder)
{
    using JsonDataStorageUtils::PreloadStringValue;
    // The search goes into nested objects as they appear, so the inner id is met before the outer
    // one.
    EXPECT_EQ(PreloadStringValue(R"({"a": {"id": "inner"}, "id": "outer"})", "id"), "inner");
    EXPECT_EQ(PreloadStringValue(R"({"id": 5, "b": {"id": "text"}})", "id"), "text");
    // Neither entry counts: the first id is an object, and the second is a value, not a member
    // name.
    EXPECT_EQ(PreloadStringValue(R"({"id": {"x": 1}, "other": "id"})", "id"), std::nullopt);
    // Reading stops at the match, so the broken end goes unnoticed; in the next case the break
    // comes first and is thrown.
    EXPECT_EQ(PreloadStringValue(R"({"id": "found", "broken": )", "id"), "found");
    EXPECT_THROW(PreloadStringValue(R"({"broken": , "id": "late"})", "id"), JsonReaderException);
}

TEST_F(SharedSerializerTest, AssetReferencesAreIdentifiersOnlyWhereADictionaryIsGiven)
{
    auto relic = std::make_shared<Relic>();
    relic->SetName("Amulet");
    relic->m_Power = 7;
    auto save = std::make_shared<SaveData>();
    save->m_Relic = relic;
    auto dictionary = std::make_shared<ScriptableObjectDictionary>();
    // Without an explicit identifier the entry is filed under the asset's name, here "Amulet".
    dictionary->AddEntry(relic);

    EXPECT_EQ(JsonDataStorageUtils::Serialize(save), R"({"Rewards":[],"Best":null,"Relic":{"Power":7},"Coins":0})");
    const std::string text = JsonDataStorageUtils::Serialize(save, dictionary);
    EXPECT_EQ(text, R"({"Rewards":[],"Best":null,"Relic":"Amulet","Coins":0})");
    // A dictionary passed to a call applies to that call and does not stay on the shared
    // converter.
    EXPECT_EQ(AJsonDataStorage::GlobalScriptableObjectConverter()->Dictionary(), nullptr);

    Engine::Ptr<SaveData> back;
    ASSERT_TRUE(JsonDataStorageUtils::TryDeserialize(text, back, dictionary));
    // The identifier leads back to the very same asset, not to a copy.
    EXPECT_EQ(back->m_Relic, relic);

    // An empty dictionary is not the same as none: references are still handled as identifiers,
    // but with no match they become null in both directions and log an error.
    AJsonDataStorage::GlobalScriptableObjectConverter()->SetDictionary(std::make_shared<ScriptableObjectDictionary>());
    back = JsonDataStorageUtils::Deserialize<Engine::Ptr<SaveData>>(text);
    EXPECT_EQ(back->m_Relic, nullptr);
    EXPECT_EQ(JsonDataStorageUtils::Serialize(save), R"({"Rewards":[],"Best":null,"Relic":null,"Coins":0})");
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "[ScriptableObjectConverter] FromGUID() - unable to translate GUID 'Amulet'",
                            "[ScriptableObjectConverter] ToGUID() - unable to translate ScriptableObject 'Amulet'"}));
}

TEST_F(SharedSerializerTest, ConcurrentSavesEachKeepTheirOwnDictionary)
{
    auto relic = std::make_shared<Relic>();
    auto save = std::make_shared<SaveData>();
    save->m_Relic = relic;
    // Both threads count mismatches here, so it must be atomic; the check itself waits until they
    // have been joined.
    std::atomic<int> wrong{0};
    // Each thread files the same asset under its own identifier. If the dictionary were shared
    // between calls, one thread would now and then write the other's identifier, and the 300
    // rounds give that a chance to show.
    auto saveWith = [&](std::string guid) {
        auto dictionary = std::make_shared<ScriptableObjectDictionary>();
        dictionary->AddEntry(guid, relic);
        const std::string expected = R"({"Rewards":[],"Best":null,"Relic":")" + guid + R"(","Coins":0})";
        for (int round = 0; round < 300; ++round)
            if (JsonDataStorageUtils::Serialize(save, dictionary) != expected)
                ++wrong;
    };
    // Builds the serializer up front, so the threads compete over saving and not over its first
    // construction.
    AJsonDataStorage::GlobalJsonSerializer();
    std::thread first(saveWith, "first");
    std::thread second(saveWith, "second");
    first.join();
    second.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(SharedSerializerTest, TheAssetDictionaryChecksItsEntriesAndKeepsMigrationsReadOnly)
{
    auto relic = std::make_shared<Relic>();
    relic->SetName("Amulet");
    ScriptableObjectDictionary dictionary;
    dictionary.AddEntry("id", nullptr);
    dictionary.AddEntry("", relic);
    dictionary.AddEntry(Engine::Ptr<Engine::ScriptableObject>());
    // A migration needs an asset that already has an identifier. None was accepted so far, so this
    // is refused, while the same call further down succeeds.
    dictionary.AddMigrationEntry("old", relic);
    EXPECT_TRUE(dictionary.GuidToScriptableObject.empty());
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "[ScriptableObjectDictionary] AddEntry([2]) - scriptableObject is null!",
                            "[ScriptableObjectDictionary] AddEntry([2]) - guid is null or empty!",
                            "[ScriptableObjectDictionary] AddEntry([1]) - scriptableObject is null!",
                            "[ScriptableObjectDictionary] Trying to add migration for SO that is not in dictionary"}));

    dictionary.AddEntry("new", relic);
    // The asset already has the identifier "new", so a second one is not taken over.
    dictionary.AddEntry("again", relic);
    dictionary.AddMigrationEntry("old", relic);
    // An old identifier can be read but not written: "old" leads to the asset, while the asset
    // still gives "new".
    EXPECT_EQ(dictionary.GuidToScriptableObject.at("old"), relic);
    EXPECT_EQ(dictionary.ScriptableObjectToGuid.at(relic), "new");
    EXPECT_FALSE(dictionary.GuidToScriptableObject.contains("again"));
    EXPECT_TRUE(dictionary.RemoveEntry(Engine::Ptr<Engine::ScriptableObject>(relic)));
    // Removing by asset above already took the identifier with it, so nothing is left to remove.
    EXPECT_FALSE(dictionary.RemoveEntry("new"));
}

TEST_F(SharedSerializerTest, SceneComponentsSetTheOptionsAndTheAliasesWhenFirstActivated)
{
    auto holder = Engine::GameObject::Create("Options");
    // The components act when first activated. Keeping the object inactive leaves time to set
    // their fields; on an active object they would start with the values they were created with.
    holder->SetActive(false);
    auto savingOptions = holder->AddComponent<SavingOptions>();
    savingOptions->WarnAboutMissingMember = true;
    savingOptions->IgnoreMissingTypeInBinder = false;
    auto aliasFixer = holder->AddComponent<JsonTypeBinderFixer>();
    // Jewel points to a registered type name and Ghost to an unknown one. The bad alias costs one
    // logged exception and does not prevent the good one from being bound.
    aliasFixer->NameToTypeBinds =
        std::vector<JsonTypeBinderFixer::AliasName>{{"Jewel", "Gem"}, {"Ghost", "Tests.Gone"}};
    holder->SetActive(true);

    EXPECT_TRUE(AJsonDataStorage::WarnAboutMissingMember());
    EXPECT_FALSE(AJsonDataStorage::IgnoreMissingTypeInBinder());
    EXPECT_EQ(AJsonDataStorage::SerializationBinder()->BindToType("Jewel")->Type, typeid(Gem));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception).size(), 1u);
}

} // namespace SharedSerializerTests
