/*
 * Exercises the translators that turn saved IDs into definitions and back: lookup order,
 * placeholders, JSON values and dictionary keys, export and import, and identifier stamps. The
 * fixture registers the test types, then builds one translator for currencies and one for units;
 * Serializer() hands their converters to a new serializer. The tests read and write a Wallet or
 * call a translator directly, then compare the result and often the logged errors too. Those
 * messages are compared as exact text, so rewording one in a translator breaks tests here.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "data/json/DictionaryConverter.h"
#include "data/json/JsonComparer.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeBuilder.h"

namespace DefinitionTranslationTests
{

using Engine::Ptr;
using Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator;
using Vesk::Saving::DefinitionTranslation::DefinitionTranslationException;
using Vesk::Saving::DefinitionTranslation::SavedDefinition;
using Vesk::Serialization::JsonDescription;

// A definition type that can be created, so its placeholders are plain Currency objects marked
// invalid. Its extra field lets the export test tell copied values from default ones.
class Currency : public SavedDefinition
{
public:
    int m_Order = 0;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        // The base reads "_UniqueID"; without this call a loaded currency would have no identifier
        // to be found by.
        SavedDefinition::ReadFields(fields, context);
        context.Read(fields, "_Order", m_Order);
    }
    static void DescribeJson(JsonDescription<Currency>& json)
    {
        // The base's description goes first, which is why exported text has "_UniqueID" ahead of
        // "_Order".
        json.Base<SavedDefinition>();
        json.Member("_Order", &Currency::m_Order);
    }
};

class CurrencyTranslator final : public ADefinitionsTranslator<Currency, CurrencyTranslator>
{
};

// Units cannot be made: their placeholders are of a type of their own, which is not registered.
class Unit : public SavedDefinition
{
public:
    virtual int Power() const = 0;
};
class Knight final : public Unit
{
public:
    int Power() const override { return 3; }
};
class MissingUnit final : public Unit
{
public:
    int Power() const override { return 0; }
};

class UnitTranslator final : public ADefinitionsTranslator<Unit, MissingUnit, UnitTranslator>
{
};

// The saved object of these tests: a single reference, two dictionaries keyed by definitions and a
// list of an abstract type. The keys are pointers, so two definitions with equal IDs would still
// be two entries in memory.
class Wallet final : public Engine::Object
{
public:
    Ptr<Currency> m_Main;
    std::map<Ptr<Currency>, int> m_Balances;
    std::unordered_map<Ptr<Currency>, int> m_Merged;
    std::vector<Ptr<Unit>> m_Army;
    static void DescribeJson(JsonDescription<Wallet>& json)
    {
        json.Member("Main", &Wallet::m_Main);
        json.Member("Balances", &Wallet::m_Balances);
        // Only this dictionary has the merging converter; Balances takes the serializer's ordinary
        // handling of maps.
        json.Member("Merged", &Wallet::m_Merged).Converter<Vesk::Utils::DictionaryConverter<Ptr<Currency>, int>>();
        json.Member("Army", &Wallet::m_Army);
    }
};

// The name falls back to the saved ID. A test that wants an empty ID but a recognisable name in
// the log passes both, as with "" and "Nameless".
template <class T> Ptr<T> MakeSaved(const std::string& saveID, const std::string& name = {})
{
    auto definition = Engine::MakeObject<T>();
    definition->SetSaveID(saveID);
    definition->SetName(name.empty() ? saveID : name);
    return definition;
}

class TranslationTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        types.Register<Currency>("Tests.Currency")
            .Base<SavedDefinition>()
            .Factory()
            .Attribute(Vesk::Serialization::JsonContractAttribute::Of<Currency>());
        // No factory here, since Unit is abstract; Knight below is the unit that can be created
        // from its registered name.
        types.Register<Unit>("Tests.Unit").Base<SavedDefinition>();
        types.Register<Knight>("Tests.Knight").Base<Unit>().Factory();
        namespace Translation = Vesk::Saving::DefinitionTranslation;
        Translation::RegisterDefinitionsTranslator<CurrencyTranslator>(types, "Tests.CurrencyTranslator").Factory();
        Translation::RegisterDefinitionsTranslator<UnitTranslator>(types, "Tests.UnitTranslator").Factory();

        gold = MakeSaved<Currency>("gold");
        gem = MakeSaved<Currency>("gem");
        // Built directly rather than loaded from assets, so the two translators hold exactly gold,
        // gem and knight. Tests that need presets or global data write and load assets of their
        // own.
        currencies = Engine::MakeObject<CurrencyTranslator>();
        currencies->SetDefinitions({gold, gem});
        knight = MakeSaved<Knight>("knight");
        units = Engine::MakeObject<UnitTranslator>();
        units->SetDefinitions({knight});
    }

    // A save serializer with the translators' converters.
    Vesk::Serialization::JsonSerializer Serializer() const
    {
        Vesk::Serialization::JsonSerializerSettings settings;
        settings.TypeNameHandling = Vesk::Serialization::TypeNameHandling::Auto;
        settings.SerializationBinder =
            std::make_shared<Vesk::Serialization::JsonTypeNameSerializationBinder>(Engine::TypeRegistry::Global());
        // These converters serve values such as Main and the entries of Army. Dictionary keys take
        // another way, through the text converter in the type-conversion registry, so a key can
        // fail to read even when the converter is listed here.
        settings.Converters = {currencies->GetConverter(), units->GetConverter()};
        return Vesk::Serialization::JsonSerializer(settings);
    }

    Ptr<Currency> gold;
    Ptr<Currency> gem;
    Ptr<CurrencyTranslator> currencies;
    Ptr<Knight> knight;
    Ptr<UnitTranslator> units;
};

TEST_F(TranslationTest, AnUnknownSavedIDGetsOnePlaceholderLoggedOnceAndIsWrittenBackWithTheSameID)
{
    const auto serializer = Serializer();
    const std::string text = R"({"Main":"ruby","Army":["knight","ghost"]})";
    const auto first = serializer.Deserialize<Ptr<Wallet>>(text);
    // Read a second time on purpose: this read must find the placeholders that the first one made.
    // The two reads meet an unknown ID four times, yet the log below holds two errors, one for
    // each ID.
    const auto second = serializer.Deserialize<Ptr<Wallet>>(text);

    ASSERT_NE(first->m_Main, nullptr);
    EXPECT_EQ(second->m_Main, first->m_Main) << "one placeholder per unknown ID";
    EXPECT_FALSE(first->m_Main->IsValid());
    EXPECT_TRUE(gold->IsValid());
    EXPECT_EQ(first->m_Main->SaveID(), "ruby");
    // Placeholders are listed apart from the live definitions, so gold and gem do not show up
    // here.
    EXPECT_EQ(currencies->InvalidatedDefinitions(), std::vector<Ptr<Currency>>{first->m_Main});
    ASSERT_EQ(first->m_Army.size(), 2u);
    EXPECT_EQ(first->m_Army[0], knight);
    // The unit translator names MissingUnit as its placeholder type, so the list gets an object
    // that can be used as a Unit although Unit itself cannot be made.
    EXPECT_NE(std::dynamic_pointer_cast<MissingUnit>(first->m_Army[1]), nullptr);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "[CurrencyTranslator] GetDefinition - definition with id 'ruby' not found. - Creating Invalidated "
                  "instance",
                  "[UnitTranslator] GetDefinition - definition with id 'ghost' not found. - Creating Invalidated "
                  "instance"}));

    // The save survives a build without the definitions: the same IDs are written back.
    EXPECT_EQ(serializer.Serialize(first), R"({"Main":"ruby","Balances":{},"Merged":{},"Army":["knight","ghost"]})");
    // Writing placeholders logs nothing more: these are still the two errors from reading.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 2u);
}

TEST_F(TranslationTest, LiveDefinitionsWinOverMigrationPresetsWhichWinOverPlaceholders)
{
    Write("Gold.json", R"({"$type": "Tests.Currency", "_UniqueID": "gold"})");
    Write("Gem.json", R"({"$type": "Tests.Currency", "_UniqueID": "gem"})");
    // Pearl is loaded but is not among the translator's "_Definitions", so the "shell" preset is
    // the one way to reach it.
    Write("Pearl.json", R"({"$type": "Tests.Currency", "_UniqueID": "pearl"})");
    // The presets hold one awkward case each: "coins" appears twice with different targets, "gem"
    // is also the ID of a live definition, and one entry is null.
    Write("Currencies.json", R"({"$type": "Tests.CurrencyTranslator", "_Definitions": [{"$ref": "Gold"},
        {"$ref": "Gem"}], "_MigrationPresets": [
        {"_OriginalID": "coins", "_Definition": {"$ref": "Gold"}},
        {"_OriginalID": "gem", "_Definition": {"$ref": "Gold"}},
        {"_OriginalID": "coins", "_Definition": {"$ref": "Gem"}},
        null,
        {"_OriginalID": "shell", "_Definition": {"$ref": "Pearl"}}]})");
    database->LoadAll();
    auto translator = database->Get<CurrencyTranslator>("Currencies");
    ASSERT_NE(translator, nullptr);
    const auto loadedGold = database->Get<Currency>("Gold");
    // Loading keeps all five, the repeated and the null entry included, so it is the lookup that
    // has to cope with them.
    EXPECT_EQ(translator->MigrationPresets().size(), 5u);

    EXPECT_EQ(translator->GetDefinition("coins"), loadedGold) << "the first preset of a retired ID";
    EXPECT_EQ(translator->GetDefinition("gem"), database->Get<Currency>("Gem")) << "a live ID is never migrated";
    EXPECT_EQ(translator->GetDefinition("shell"), database->Get<Currency>("Pearl"));
    // A preset whose definition was deleted is skipped, on to the placeholder.
    database->Get<Currency>("Pearl")->MarkDestroyed();
    // The answer is a new, invalid object with the retired ID "shell", not the deleted Pearl.
    const auto shell = translator->GetDefinition("shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shell->IsValid());

    // "coins" is refused because it already has a preset, and "doubloon" is accepted. "sand" is
    // refused because a Knight is not a Currency; passing it as a ScriptableObject moves that type
    // check from the compiler to the call.
    EXPECT_FALSE(translator->TryAddMigrationPreset("coins", database->Get<Currency>("Gem")));
    EXPECT_TRUE(translator->TryAddMigrationPreset("doubloon", loadedGold));
    EXPECT_FALSE(translator->TryAddMigrationPreset("sand", Ptr<Engine::ScriptableObject>(knight)));
    // An added preset works at once, with no reload of the translator.
    EXPECT_EQ(translator->GetDefinition("doubloon"), loadedGold);
}

TEST_F(TranslationTest, EmptyAndUnknownSavedIDsGiveNothingOrAPlaceholderOrFailWhenTheTranslatorThrows)
{
    struct Case
    {
        std::string SaveID;
        const char* Message; // when throwing
    };
    // Text made only of white space counts as empty: a space and a tab get the same message as "".
    const Case cases[] = {
        {"", "[CurrencyTranslator]  Attempt to get definition with empty id!"},
        {" \t", "[CurrencyTranslator]  Attempt to get definition with empty id!"},
        {"ruby", "[CurrencyTranslator] GetDefinition - definition with id 'ruby' not found!"},
    };
    // Each ID is looked up twice. With throwing on, the exception text and the one logged error
    // must both equal Message; with throwing off, the returned value is checked instead.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.SaveID);
        // The error logged in the previous round would otherwise still be there and fail this
        // round's exact comparison.
        log().Clear();
        currencies->SetThrowTranslationException(true);
        try
        {
            currencies->GetDefinition(c.SaveID);
            // Reached only when the lookup returns. Without it, a missing exception would skip the
            // check of the message unnoticed.
            ADD_FAILURE() << "no exception";
        }
        catch (const DefinitionTranslationException& exception)
        {
            EXPECT_EQ(std::string(exception.what()), c.Message);
        }
        EXPECT_EQ(log().Messages(Engine::LogLevel::Error), std::vector<std::string>{c.Message});
        currencies->SetThrowTranslationException(false);
        const auto answer = currencies->GetDefinition(c.SaveID);
        // Comparing the two conditions checks both directions: null for the two blank IDs, and an
        // object for "ruby".
        EXPECT_EQ(answer == nullptr, c.SaveID != "ruby");
    }
    // Three cases leave one placeholder, the one for "ruby"; blank IDs never make one.
    EXPECT_EQ(currencies->InvalidatedDefinitions().size(), 1u);
}

TEST_F(TranslationTest, EmptyEntriesOfTheListAreLoggedAndSkipped)
{
    currencies->SetDefinitions({nullptr, gold, gem});
    // gem is deleted after it went into the list, so the list now holds a null entry and a deleted
    // one, with gold between them. Two errors are expected by the time gold has been found.
    gem->MarkDestroyed();
    EXPECT_EQ(currencies->GetDefinition("gold"), gold);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Definition is null in ADefinitionsTranslator<Currency>"), 2);
    // The lookup does return an object, but it is a placeholder for the ID "gem", hence the check
    // of IsValid rather than of null.
    EXPECT_FALSE(currencies->GetDefinition("gem")->IsValid()) << "a deleted definition is not found";
}

TEST_F(TranslationTest, TheConverterWritesSavedIDsAndEmptyTextForDeletedOrUnnamedDefinitions)
{
    const auto serializer = Serializer();
    auto wallet = Engine::MakeObject<Wallet>();
    // No reference at all is written as JSON null. Empty text is kept for a definition that is
    // there but has no usable ID.
    EXPECT_EQ(serializer.ToJson(wallet)["Main"], nullptr);
    wallet->m_Main = MakeSaved<Currency>("", "Nameless");
    EXPECT_EQ(serializer.ToJson(wallet)["Main"], "");
    EXPECT_EQ(
        log().Messages(Engine::LogLevel::Error),
        std::vector<std::string>{
            "[DefinitionsConverter<Currency>] Definition 'Nameless' has null or empty SaveID - will not be saved!"});
    wallet->m_Main = MakeSaved<Currency>("coin");
    // This one was given an ID, yet being deleted it is written as empty text, and silently: the
    // error count at the end of the test is still 1.
    wallet->m_Main->MarkDestroyed();
    EXPECT_EQ(serializer.ToJson(wallet)["Main"], "");

    serializer.Populate(R"({"Main": ""})", *wallet);
    EXPECT_EQ(wallet->m_Main, nullptr);
    // Sets a live definition between the two clearing cases, so that the null below has something
    // to clear.
    serializer.Populate(R"({"Main": "gem"})", *wallet);
    EXPECT_EQ(wallet->m_Main, gem);
    serializer.Populate(R"({"Main": null})", *wallet);
    EXPECT_EQ(wallet->m_Main, nullptr);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(TranslationTest, ADictionaryKeyedByDefinitionsRoundTripsBySavedID)
{
    const auto serializer = Serializer();
    auto wallet = Engine::MakeObject<Wallet>();
    // Looking up "ruby" makes its placeholder before the wallet is written, so an invalid
    // definition takes part in the round trip as a key.
    const auto ruby = currencies->GetDefinition("ruby");
    wallet->m_Balances = {{gold, 5}, {ruby, 2}};
    wallet->m_Merged = {{gem, 1}};
    const Engine::Json json = serializer.ToJson(wallet);
    // Member order follows the map's, which orders by address.
    EXPECT_TRUE(Vesk::Utils::JsonComparer::DeepEquals(json["Balances"], Engine::ParseJson(R"({"gold": 5, "ruby": 2})")))
        << json["Balances"];
    // With a single key the exact text can be compared, whatever the order of the map.
    EXPECT_EQ(Engine::ToJsonText(json["Merged"]), R"({"gem":1})");

    const auto read = serializer.FromJson<Ptr<Wallet>>(json);
    // The keys compare by pointer, so reading must give back the very objects that were written,
    // the placeholder for "ruby" included, and not new ones with equal IDs.
    EXPECT_EQ(read->m_Balances, (std::map<Ptr<Currency>, int>{{gold, 5}, {ruby, 2}}));
    // The merging converter reads the keys the same way and keeps the entries the text leaves out.
    wallet->m_Merged[gold] = 4;
    serializer.Populate(R"({"Merged": {"gem": 7, "pearl": 3}})", *wallet);
    // Before the read the dictionary held gem 1 and gold 4. The text changes gem to 7 and adds
    // pearl with 3, while gold is left alone, which makes three entries.
    EXPECT_EQ(wallet->m_Merged.size(), 3u);
    EXPECT_EQ(wallet->m_Merged.at(gem), 7);
    EXPECT_EQ(wallet->m_Merged.at(gold), 4);
    // "pearl" is unknown, so reading it as a key made a placeholder; the lookup here finds the
    // entry because it returns that same object.
    EXPECT_EQ(wallet->m_Merged.at(currencies->GetDefinition("pearl")), 3);
}

TEST_F(TranslationTest, WithoutATranslatorTheTextConverterLogsAndAKeyCannotBeRead)
{
    const auto serializer = Serializer();
    // The serializer is made first because it needs the translator. The text converter refers to
    // the translator weakly, so letting go of it here leaves nothing to return, and the search
    // moves on to global data, which has none in this test.
    currencies.reset();
    using Keys = Vesk::Saving::DefinitionTranslation::TranslatedTypeConverter<Currency>;
    // Writing takes the ID from the definition itself, so it works without a translator and logs
    // nothing; the single error below comes from the read.
    EXPECT_EQ(Keys::ConvertToString(gold), "gold");
    EXPECT_EQ(Keys::ConvertFromString("gold"), nullptr);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Could not find translator for type Currency"});
    auto wallet = Engine::MakeObject<Wallet>();
    // A key that converts to null makes the read throw rather than store a value under a null key.
    EXPECT_THROW(serializer.Populate(R"({"Balances": {"gold": 1}})", *wallet),
                 Vesk::Serialization::JsonSerializationException);
    EXPECT_TRUE(wallet->m_Balances.empty());
}

TEST_F(TranslationTest, GlobalDataGivesTheTranslatorToTheTextConverterAndItsConverterToTheSaveSerializer)
{
    namespace Translation = Vesk::Saving::DefinitionTranslation;
    Write("Gold.json", R"({"$type": "Tests.Currency", "_UniqueID": "gold", "guid": "g-gold"})");
    Write("Currencies.json", R"({"$type": "Tests.CurrencyTranslator", "guid": "g-currencies",
                                 "_Definitions": [{"$ref": "g-gold"}]})");
    // The translator is registered under its own type and also under the base type
    // `ADefinitionsTranslator<Currency>`. The base type is the one the text converter asks global
    // data for, so without "_BaseTypes" that search would find nothing.
    Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [
        {"_Type": {"_ClassRef": ")" +
                                 ClassRef(typeid(CurrencyTranslator)) + R"("},
         "_BaseTypes": [{"_ClassRef": ")" +
                                 ClassRef(typeid(ADefinitionsTranslator<Currency>)) + R"("}],
         "_AssetReference": "g-currencies"}]})");
    database->LoadAll();
    Engine::Task<> load = Vesk::Data::GlobalData::Instance()->Load(nullptr);
    // Loading may take several frames. The limit of ten makes a load that never completes fail the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
        Step(1);
    ASSERT_TRUE(load.IsCompletedSuccessfully());

    const auto loaded = database->Get<CurrencyTranslator>("g-currencies");
    EXPECT_EQ(CurrencyTranslator::Instance(), loaded);
    // The loaded translator must answer here although the fixture's own currency translator is
    // still alive.
    EXPECT_EQ(Translation::TranslatedTypeConverter<Currency>::DefinitionTranslator(), loaded);

    // Comes before the shared serializer is requested, so that global data can supply the
    // translator's converter to it.
    Vesk::Data::GlobalDataSaveSource::Install();
    const auto shared = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();
    auto wallet = Engine::MakeObject<Wallet>();
    wallet->m_Main = database->Get<Currency>("g-gold");
    wallet->m_Balances = {{wallet->m_Main, 3}};
    const std::string text = shared->Serialize(wallet);
    // "gold" appears twice by two routes: as the value of Main through the serializer's converter,
    // and as a key of Balances through the text converter.
    EXPECT_EQ(text, R"({"Main":"gold","Balances":{"gold":3},"Merged":{},"Army":[]})");
    EXPECT_EQ(shared->Deserialize<Ptr<Wallet>>(text)->m_Balances.at(wallet->m_Main), 3);
}

TEST_F(TranslationTest, DefinitionsCreatedFromAnExportCarryTheirEntryNameAsSavedID)
{
    const auto serializer = Serializer();
    gold->m_Order = 1;
    gem->m_Order = 2;
    const Engine::Json exported = currencies->ExportDefinitions(serializer);
    EXPECT_EQ(Engine::ToJsonText(exported),
              R"({"gold":{"_UniqueID":"gold","_Order":1},"gem":{"_UniqueID":"gem","_Order":2}})");

    auto target = Engine::MakeObject<CurrencyTranslator>();
    auto targetGold = MakeSaved<Currency>("gold");
    // The target starts with a gold of its own and no gem, so one import has to cover both an
    // existing and a missing definition.
    target->SetDefinitions({targetGold});
    // Creation runs first, so that gem exists when the values are filled in. gem then has order 2,
    // and the target's own gold is updated to 1 rather than replaced.
    target->CreateMissingDefinitions(exported, serializer);
    target->PopulateDefinitions(exported, serializer);
    const auto created = target->GetDefinition("gem");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsValid());
    EXPECT_EQ(created->m_Order, 2);
    EXPECT_EQ(targetGold->m_Order, 1);
    // Exporting the target gives the same JSON again, so nothing was lost or added on the way.
    EXPECT_EQ(target->ExportDefinitions(serializer), exported);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(TranslationTest, EveryWriteOfAnIdentifierDrawsAStampNoOtherDefinitionEverHad)
{
    std::set<uint64_t> seen;
    // Checks and records in one step: insert reports false for a number already in the set, so a
    // stamp passes only the first time it is seen.
    const auto fresh = [&](const SavedDefinition& definition) {
        return seen.insert(definition.UniqueIDStamp()).second;
    };
    EXPECT_TRUE(fresh(*gold) && fresh(*gem) && fresh(*knight));
    EXPECT_EQ(seen.count(0), 0u);

    gold->SetSaveID("gold");
    EXPECT_TRUE(fresh(*gold)) << "also a write of the same identifier";
    // Invalidating a definition gives it an identifier too, so it has to count as a write.
    gold->Invalidate("ruby");
    EXPECT_TRUE(fresh(*gold));
    Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Gold.json", nullptr);
    gold->ReadFields(Engine::Json::parse(R"({"_UniqueID": "pearl"})"), context);
    EXPECT_EQ(gold->UniqueID(), "pearl");
    EXPECT_TRUE(fresh(*gold));
    Vesk::Serialization::JsonSerializer().Populate(R"({"_UniqueID": "coins"})", *gold);
    EXPECT_EQ(gold->UniqueID(), "coins");
    EXPECT_TRUE(fresh(*gold));
    // These fields have no "_UniqueID", so ReadFields stores the identifier it started from: the
    // text stays "coins" while the stamp moves on.
    gold->ReadFields(Engine::Json::parse(R"({"_Order": 4})"), context);
    EXPECT_EQ(gold->UniqueID(), "coins") << "an absent identifier keeps the one there";
    EXPECT_TRUE(fresh(*gold));
    EXPECT_TRUE(fresh(*MakeSaved<Currency>("coins"))) << "a new definition, even of the same identifier";
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

} // namespace DefinitionTranslationTests
