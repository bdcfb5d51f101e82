/*
 * Converts news entries to JSON and back and checks what survives. Components and conditions are
 * stored with a "$type" name that is looked up in the global type registry, so the fixture
 * registers its test condition before a test reads or writes one. The first test compares a full
 * entry with its own round trip, the second feeds in malformed entries and reads the log, and the
 * third passes read entries on to the manager to see which addresses it uses.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/NewsEntryJson.h"
#include "liveops/news/tests/NewsTestSupport.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeBuilder.h"
#include "presentation/localization/LocalizedString.h"

namespace NewsEntryJsonTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Engine::Json;
using Engine::LogLevel;
using Vesk::DataStructures::UDateTime;
using Vesk::DataStructures::UTimeSpan;

class NewsEntryJsonTest : public NewsFixture
{
protected:
    void SetUp() override
    {
        NewsFixture::SetUp();
        // The global registry outlives a single test while SetUp runs before each one, so the
        // lookup keeps the type from being registered twice.
        if (types().Find<SwitchCondition>() == nullptr)
            types()
                .Register<SwitchCondition>("Tests.NewsSwitchCondition")
                .Interface<Vesk::Conditions::ICondition>()
                .Factory();
    }
    static Engine::TypeRegistry& types() { return Engine::TypeRegistry::Global(); }
    // Reads one entry and reports a failed read as a test failure together with the JSON text. The
    // entry is returned either way, so the calling test goes on to its own checks.
    static NewsEntry Read(const Json& json)
    {
        NewsEntry entry;
        EXPECT_TRUE(NewsEntryJson::TryFromJson(json, types(), entry)) << json.dump();
        return entry;
    }
};

TEST_F(NewsEntryJsonTest, AnEntryReadsBackAsItWasWritten)
{
    NewsEntry entry = Entry("sale", 2.5f);
    // The title gets a plain and a localized text, the description only a plain one. That
    // difference is what the "titleLoc" and "descLoc" checks below rely on.
    NewsTextConfig text("Sale", "Everything half price", "Half price");
    text.SetTitleLocalized(Engine::MakeObject<Vesk::Localization::LocalizedString>("News/SaleTitle"));
    entry.SetTextConfig(text);
    entry.SetTimeConfig(NewsTimeConfig()
                            .WithLimitedDuration(UDateTime(At(1, 13)), UDateTime(At(1, 14)))
                            .WithDisplayInverval(UDateTime(At(1, 10)), UDateTime(At(2, 0))));
    entry.SetIsPopup(true);
    entry.SetIsFrontrunner(true);
    entry.SetControlExpression("ok");
    entry.SetControlText("Go");
    entry.SetMainGraphicUrl("https://cdn.example.com/sale.png");
    entry.SetVideoUrl("https://cdn.example.com/sale.mp4");
    entry.SetDisplayCondition(Engine::MakeObject<SwitchCondition>());
    // The order matters, since the checks below address index 0 as the periodic reminder and index
    // 2 as the command. The two reminders cover both forms, a repeating cycle and a list of dates.
    entry.SetComponents({Engine::MakeObject<NewsReminderComponent>(UTimeSpan(std::chrono::hours{12})),
                         Engine::MakeObject<NewsReminderComponent>(std::vector<UDateTime>{UDateTime(At(3, 9))}),
                         Engine::MakeObject<ControlExpressionNewsComponent>(
                             "ok_close", "", Engine::MakeObject<Vesk::Localization::LocalizedString>("News/Close")),
                         Engine::MakeObject<NewsImageOnlyWindowComponent>("https://cdn.example.com/only.png")});

    const Json written = NewsEntryJson::ToJson(entry, types());
    EXPECT_EQ(written["TextConfig"]["titleLoc"], "News/SaleTitle");
    EXPECT_FALSE(written["TextConfig"].contains("descLoc")) << "a text without a value is left out";
    // The command has an empty plain title and only a localized one, so no "title" key is written.
    EXPECT_FALSE(written["Components"][2].contains("title"));
    EXPECT_EQ(written["Components"][2]["$type"], "Vesk.NewsSystem.ControlExpressionNewsComponent");
    EXPECT_EQ(written["UnlockCondition"]["$type"], "Tests.NewsSwitchCondition");

    const NewsEntry read = Read(written);
    // Comparing the two documents covers every written field at once, but a field that ToJson left
    // out would be missing on both sides. The checks after it therefore read some values from the
    // entry itself.
    EXPECT_EQ(NewsEntryJson::ToJson(read, types()), written);
    EXPECT_EQ(read.TextConfig().GetDesc(), "Everything half price");
    EXPECT_EQ(read.TimeConfig().EndTime(), At(1, 14));
    ASSERT_EQ(read.Components().size(), 4u);
    // The list holds base pointers, so the cast shows that "$type" brought back the concrete
    // class. It gives null for another class, hence the assertion before the pointer is used.
    const auto reminder = std::dynamic_pointer_cast<NewsReminderComponent>(read.Components()[0]);
    ASSERT_NE(reminder, nullptr);
    EXPECT_TRUE(reminder->IsPeriodicReminder());
    EXPECT_EQ(reminder->ReminderCycle().Value(), std::chrono::hours{12});
    EXPECT_NE(std::dynamic_pointer_cast<SwitchCondition>(read.DisplayCondition()), nullptr);
}

TEST_F(NewsEntryJsonTest, ComponentsAndConditionsComeOnlyFromRegisteredTypesOfTheirKind)
{
    // Damage is handled at two levels. An unreadable component costs only that component, and an
    // odd "Priority" or "IsPopup" only that value, while an unreadable condition or a missing or
    // empty "ID" costs the whole entry. Of the six elements only "kept" remains.
    const Json entries = Json::parse(R"json([
        {"ID": "kept", "Priority": "high", "IsPopup": 1, "Components": [
            {"$type": "Vesk.NewsSystem.NewsImageOnlyWindowComponent", "img": "https://cdn.example.com/a.png"},
            {"$type": "Vesk.NewsSystem.NewsManager"},
            {"$type": "Nowhere.Component"},
            {"img": "https://cdn.example.com/b.png"},
            "text"]},
        {"ID": "unknown_condition", "UnlockCondition": {"$type": "Nowhere.Condition"}},
        {"ID": "condition_with_fields", "UnlockCondition": {"$type": "Tests.NewsSwitchCondition", "Holds": false}},
        {"TextConfig": {}},
        {"ID": ""},
        42
    ])json");
    const std::vector<NewsEntry> read = NewsEntryJson::ListFromJson(entries, types());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].ID(), "kept");
    // The text "high" is not a number and 1 is not a boolean. Neither is converted: the entry
    // stays, with priority 0 and no pop-up.
    EXPECT_EQ(read[0].Priority(), 0.0f);
    EXPECT_FALSE(read[0].IsPopup());
    ASSERT_EQ(read[0].Components().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<NewsImageOnlyWindowComponent>(read[0].Components()[0]), nullptr);
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "\"Priority\" is not a finite number"));
    // The index in the message is the position in the JSON list, not among the components that
    // were kept. Index 1 names a type that is not a news component, index 4 is a bare text.
    EXPECT_TRUE(WasLogged(LogLevel::Error, "The component at index 1 of the news entry 'kept' cannot be read"));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "The component at index 4 of the news entry 'kept' cannot be read"));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "'unknown_condition' has an \"UnlockCondition\" that cannot be read"));
    // This type is registered, but SetUp declares no fields for it, and the additional "Holds" is
    // enough to refuse the condition and with it the entry.
    EXPECT_TRUE(WasLogged(LogLevel::Error, "'condition_with_fields' has an \"UnlockCondition\" that cannot be read"));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "A news entry is not an object with a text \"ID\""));
    // An object in place of the list gives an empty result instead of a failure.
    EXPECT_TRUE(NewsEntryJson::ListFromJson(Json::object(), types()).empty());
}

TEST_F(NewsEntryJsonTest, OnlyWebAddressesOfAReadEntryAreUsed)
{
    // Has to be in place before StartManager, which requests the pictures while it loads the
    // entries.
    auto web = Engine::MakeObject<RecordingWebAssets>();
    Vesk::Core::GlobalManager::AGame::RegisterService<Vesk::WebAssets::WebAssetManager>(web);
    StartManager(NewsEntryJson::ListFromJson(Json::parse(R"json([
        {"ID": "web", "MainGraphicUrl": "https://cdn.example.com/a.png", "VideoUrl": "http://cdn.example.com/a.mp4"},
        {"ID": "script", "MainGraphicUrl": "javascript:alert(1)", "VideoUrl": "file:///etc/passwd"}
    ])json"),
                                             types()));
    // Both items are loaded: a refused address takes away the picture or the video, not the news
    // itself.
    ASSERT_EQ(manager->GetNewsCount(), 2);
    // Only the picture address goes to the web assets. The video address is merely kept on the
    // instance as text.
    EXPECT_EQ(web->Addresses, std::vector<std::string>{"https://cdn.example.com/a.png"});
    EXPECT_EQ(manager->NewsInstances()[0]->VideoUrl(), "http://cdn.example.com/a.mp4");
    EXPECT_EQ(manager->NewsInstances()[1]->MainGraphic(), nullptr);
    EXPECT_FALSE(manager->NewsInstances()[1]->IsVideoNews());
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "has a MainGraphicUrl that is not a web address"));
    Vesk::Core::GlobalManager::AGame::UnregisterService<Vesk::WebAssets::WebAssetManager>(web);
}

} // namespace NewsEntryJsonTests
