/*
 * Exercises localized text and assets end to end: JSON content on disk goes through the asset
 * database into LocalizationService, and the tests read it back through tables, string references,
 * a scene component and async requests. The fixture writes the same English and German content
 * before each test. The service is static state, which tests change by selecting a locale,
 * resetting or reloading. Log counts are checked at the end of a test, so an extra lookup that
 * logs would change them. Step advances a frame, which the async tests need before a result is
 * ready.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/localization/LocalizedSprite.h"
#include "platform/localization/LocalizedStringReference.h"
#include "platform/localization/StartupLocaleSelector.h"
#include "platform/localization/StringTable.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"

namespace LocalizationTestSupport
{

using namespace Engine;

// Two locales with a "Menu" table each, authored as files under a content folder.
class LocalizationTest : public EngineFixture
{
protected:
    // The order matters: the files go under the base fixture's data folder, the types are
    // registered before the database has to resolve a "$type", and the service reads the database
    // only after LoadAll.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Write("locales/en.json", R"({"$type": "Engine.Locale", "_Identifier": "en"})");
        Write("locales/de.json", R"({"$type": "Engine.Locale", "_Identifier": "de"})");
        Write("tables/Menu_en.json", R"({"$type": "Engine.StringTable", "_TableCollectionName": "Menu",
            "_LocaleIdentifier": "en", "_Entries": [
              {"_Key": "Play", "_Id": 1, "_Localized": "Play"},
              {"_Key": "Coins", "_Id": 2, "_Localized": "{count} coins, {value:0.0} x, {name}"},
              {"_Key": "Raw", "_Id": 3, "_Localized": "{count}", "_IsSmart": false}]})");
        // German has no "Raw", and its "Coins" uses only count, so a result shows which locale's
        // table produced it.
        Write("tables/Menu_de.json", R"({"$type": "Engine.StringTable", "_TableCollectionName": "Menu",
            "_LocaleIdentifier": "de", "_Entries": [
              {"_Key": "Play", "_Id": 1, "_Localized": "Spielen"},
              {"_Key": "Coins", "_Id": 2, "_Localized": "{count} Münzen"}]})");
        RegisterPlatformTypes(types);
        database = std::make_unique<AssetDatabase>(dataFolder() / "content", &types);
        database->LoadAll();
        LocalizationService::LoadFromAssets(*database);
    }

    void TearDown() override
    {
        // The database was given the address of types, and it is released before the base fixture
        // shuts down.
        database.reset();
        EngineFixture::TearDown();
    }

    void Write(const std::string& relativePath, const std::string& text) const
    {
        const auto path = dataFolder() / "content" / relativePath;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the bytes as written on every platform. The temporary stream closes at
        // the end of the statement, so the file is complete when Write returns.
        std::ofstream(path, std::ios::binary) << text;
    }

    static Ptr<LocalizedStringReference> Reference(const char* entry)
    {
        return MakeObject<LocalizedStringReference>(TableReference("Menu"), TableEntryReference(entry));
    }

    TypeRegistry types;
    std::unique_ptr<AssetDatabase> database;
};

TEST_F(LocalizationTest, TablesFromContentAnswerByKeyNameAndIdThroughTheirSharedData)
{
    ASSERT_EQ(LocalizationService::AvailableLocales().size(), 2u);
    EXPECT_EQ(LocalizationService::SelectedLocale()->identifier(), "en");
    // Locale lookup ignores case: "DE" finds the locale declared as "de".
    const auto table = LocalizationService::GetTable("Menu", LocalizationService::GetLocale("DE"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetEntry("Play")->localizedValue, "Spielen");
    EXPECT_EQ(table->GetEntry(TableEntryReference(int64_t{1}))->key, "Play");
    // The German file has no id 3. The key is still found because both tables of a collection
    // share one key-to-id mapping, which the English file filled.
    EXPECT_EQ(table->sharedData()->GetKey(3), "Raw");
    EXPECT_EQ(Reference("Play")->GetLocalizedString(), "Play");
    EXPECT_TRUE(MakeObject<LocalizedStringReference>()->IsEmpty());
    // An unset reference gives an empty string, not the "No translation found" text of a failed
    // lookup.
    EXPECT_EQ(MakeObject<LocalizedStringReference>()->GetLocalizedString(), "");
}

TEST_F(LocalizationTest, AMissingEntryOrTableReportsItselfWithoutThrowing)
{
    EXPECT_EQ(Reference("Quit")->GetLocalizedString(), "No translation found for 'Quit' in Menu");
    // A lookup by id has no key to print, so the message carries the number instead.
    EXPECT_EQ(MakeObject<LocalizedStringReference>(TableReference("Shop"), TableEntryReference(int64_t{7}))
                  ->GetLocalizedString(),
              "No translation found for '7' in Shop");
}

TEST_F(LocalizationTest, PlaceholdersFormatInvariantlyAndValuesAreInsertedLiterally)
{
    const auto coins = Reference("Coins");
    auto count = std::make_shared<IntVariable>(1250);
    coins->Add("count", count);
    coins->Add("value", std::make_shared<DoubleVariable>(2.25));
    // A player's name full of placeholders stays as it is.
    coins->Add("name", std::make_shared<StringVariable>("{count} {value:0.0} {{x}}"));
    // 2.25 under "0.0" gives 2.3, so a tie rounds away from zero. Inserted values are not scanned
    // again, otherwise the braces in the name would be replaced too.
    EXPECT_EQ(coins->GetLocalizedString(), "1250 coins, 2.3 x, {count} {value:0.0} {{x}}");
    EXPECT_EQ(Reference("Raw")->GetLocalizedString(), "{count}");

    struct Case
    {
        const char* pattern;
        const char* expected;
    };
    // N0 groups thousands, doubled braces collapse to single ones, and a lone brace stays. An
    // unknown name, an unknown format or a name padded with spaces leaves the placeholder as
    // written.
    const Case cases[] = {
        {"{count:N0}", "1,250"},      {"{{count}} {", "{count} {"}, {"{missing} {count}", "{missing} 1250"},
        {"{count:Q9}", "{count:Q9}"}, {"{ count }", "{ count }"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(SmartStringFormatter::Format(item.pattern,
                                               [&](std::string_view name) -> const IVariable* {
                                                   // A null answer means the name is unknown; the
                                                   // formatter then keeps the placeholder and goes on
                                                   // with the rest of the pattern.
                                                   return name == "count" ? count.get() : nullptr;
                                               }),
                  item.expected)
            << item.pattern;
    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 2u);
}

TEST_F(LocalizationTest, SwitchingTheLocaleOrAVariableReformatsALiveStringOnce)
{
    auto label = GameObject::Create("Title")->AddComponent<Text>();
    auto localize = label->gameObject()->AddComponent<LocalizeStringEvent>();
    std::vector<std::string> shown;
    localize->OnUpdateString().AddListener(
        Signal<std::string>::Callback([&](std::string text) { shown.push_back(text); }));
    const auto coins = Reference("Coins");
    auto count = std::make_shared<IntVariable>(3);
    coins->Add("count", count);
    // Assigning the reference to the enabled component formats at once, hence one update before
    // anything changes.
    localize->SetStringReference(coins);
    EXPECT_EQ(shown.size(), 1u);

    LocalizationService::SetSelectedLocale(LocalizationService::GetLocale("de"));
    // Selecting the current locale again raises no update. The first text is compared with itself
    // below, since English "Coins" has placeholders this test leaves unset.
    LocalizationService::SetSelectedLocale(LocalizationService::GetLocale("de"));
    EXPECT_EQ(shown, (std::vector<std::string>{shown.front(), "3 Münzen"}));
    EXPECT_EQ(label->text(), "3 Münzen");

    count->SetValue(4);
    // Setting an equal value is silent as well: the total goes from two updates to three, not
    // four.
    count->SetValue(4);
    EXPECT_EQ(label->text(), "4 Münzen");
    EXPECT_EQ(shown.size(), 3u);

    // Disabling removes the component's listener from the reference, so the change to 5 does not
    // reach the label. An explicit RefreshString still works while disabled and picks up the
    // current value.
    localize->SetEnabled(false);
    count->SetValue(5);
    EXPECT_EQ(label->text(), "4 Münzen");
    EXPECT_FALSE(coins->HasStringChangedListeners());
    localize->RefreshString();
    EXPECT_EQ(label->text(), "5 Münzen");
}

TEST_F(LocalizationTest, TableAndSpriteRequestsCompleteOnALaterFrame)
{
    Task<Ptr<StringTable>> request = LocalizationService::GetTableAsync("Menu");
    EXPECT_FALSE(request.IsCompleted());
    Step();
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_EQ(request.Result()->localeIdentifier(), "en");
    // Once the table has been delivered, a repeated request completes without another frame.
    EXPECT_TRUE(LocalizationService::GetTableAsync("Menu").IsCompleted());

    const auto german = LocalizationService::GetLocale("de");
    const auto flag = MakeObject<Sprite>(nullptr, Rect(0, 0, 4, 4));
    LocalizationService::AddLocalizedAsset("LocalizedAssets", "Flag", "de", flag);
    LocalizedSprite reference("LocalizedAssets", "Flag");
    // The locale is fixed when the load starts. This request runs under English, which has no
    // "Flag", and yields null even though the override is set before the frame that completes it.
    Task<Ptr<Sprite>> selected = reference.LoadAssetAsync();
    reference.SetLocaleOverride(german);
    Task<Ptr<Sprite>> overridden = reference.LoadAssetAsync();
    EXPECT_FALSE(overridden.IsCompleted());
    Step();
    EXPECT_EQ(selected.Result(), nullptr);
    EXPECT_EQ(overridden.Result(), flag);
}

TEST_F(LocalizationTest, TheStartUpReportsProgressOverFramesAndFailsWithoutLocales)
{
    const auto operation = LocalizationService::InitializationOperation();
    // Asking again returns the operation already under way instead of starting a second one.
    EXPECT_EQ(LocalizationService::InitializationOperation(), operation);
    EXPECT_FALSE(operation->isDone());
    Step();
    EXPECT_EQ(operation->percentComplete(), 0.5f);
    Step();
    EXPECT_EQ(operation->status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(operation->percentComplete(), 1.0f);

    // The reset drops the locales loaded in SetUp, which is what makes the next start-up fail. In
    // synchronous mode the failure is visible without a Step.
    LocalizationService::ResetForTests();
    LocalizationService::SetInitializeSynchronously(true);
    const auto failing = LocalizationService::InitializationOperation();
    EXPECT_EQ(failing->status(), AsyncOperationStatus::Failed);
    EXPECT_NE(failing->operationException(), nullptr);
}

TEST_F(LocalizationTest, TheStartUpLocaleComesFromTheSelectorChainThenTheProjectDefault)
{
    struct Case
    {
        const char* systemLanguage;
        const char* expected;
    };
    // The project default is "de", so "EN" yielding "en" shows that the system language wins over
    // it. "fr" matches no locale and falls back to the default.
    const Case cases[] = {{"de-AT", "de"}, {"EN", "en"}, {"fr", "de"}};
    for (const Case& item : cases)
    {
        // Reset must come before loading because it discards the locales. The system language must
        // be set before SelectedLocale is read.
        LocalizationService::ResetForTests();
        LocalizationService::LoadFromAssets(*database);
        LocalizationService::SetProjectLocale(LocalizationService::GetLocale("de"));
        SystemLanguageLocaleSelector::SetSystemLanguage(item.systemLanguage);
        EXPECT_EQ(LocalizationService::SelectedLocale()->identifier(), item.expected) << item.systemLanguage;
    }
    // Underscore and hyphen both work as separators, a region falls back to its language's name,
    // and an unknown code is returned as its own name.
    EXPECT_EQ(CultureInfo::Find("pt_BR").nativeName, "português (Brasil)");
    EXPECT_EQ(CultureInfo::Find("de-AT").englishName, "German");
    EXPECT_EQ(CultureInfo::Find("xx").englishName, "xx");
}

TEST_F(LocalizationTest, BrokenTableEntriesAreReportedAndLeftOut)
{
    Write("tables/Shop_en.json", R"({"$type": "Engine.StringTable", "_TableCollectionName": "Shop",
        "_LocaleIdentifier": "en", "_Entries": [{"_Id": 1}, {"_Key": "Buy", "_Id": 2, "_Localized": "Buy"},
        {"_Key": "Buy", "_Id": 3}]})");
    Write("tables/Shop_de.json", R"({"$type": "Engine.StringTable", "_TableCollectionName": "Shop",
        "_LocaleIdentifier": "de", "_Entries": [{"_Key": "Buy", "_Id": 9, "_Localized": "Kaufen"}]})");
    // The second load picks up the files written since SetUp.
    database->LoadAll();
    LocalizationService::LoadFromAssets(*database);
    // The German table came first (path order) and set "Buy" to id 9: the English "Buy" of id 2 disagrees.
    const auto english = LocalizationService::GetTable("Shop");
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->entries().empty());
    EXPECT_EQ(LocalizationService::GetTable("Shop", LocalizationService::GetLocale("de"))->entries().size(), 1u);
    // One error per English entry: id 1 has no key, and ids 2 and 3 both contradict the shared id
    // 9.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 3u);
}

} // namespace LocalizationTestSupport
