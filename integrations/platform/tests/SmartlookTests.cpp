/*
 * Tests the Smartlook integration from three sides: its services in a running game, its settings
 * read from JSON, and its saved tracking state and triggers as plain values. The settings tests
 * share one path: SetUp fills the fixture's type registry, then Read parses a JSON text against
 * that registry and counts what the loader complained about. The saved-state test uses the data
 * container fixture instead, and the trigger test needs no fixture.
 */
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "integrations/platform/PerformanceTunerManager.h"
#include "integrations/platform/PlatformTypes.h"
#include "integrations/platform/SmartlookManager.h"
#include "integrations/platform/SmartlookSettings.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::Smartlook
{
namespace
{

class SmartlookTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // The registry has to know the platform types before Read is called, because the settings
        // name their triggers by "$type".
        types.AddModule(Engine::ModuleInfo{"SmartlookTests", "", false, {}});
        Integrations::RegisterPlatformTypes(types);
    }

    /// The settings read from `json`, and how many errors the read reported.
    Engine::Ptr<SmartlookSettings> Read(const std::string& json, int& errors)
    {
        Engine::AssetDatabase database("unused", &types);
        auto settings = Engine::MakeObject<SmartlookSettings>();
        Engine::AssetLoadContext context(database, types, "Smartlook.json", settings);
        context.ReadFieldsOf(*settings, Engine::ParseJson(json));
        // Both kinds of error are added up, so a count of 0 means that neither was reported.
        errors = context.ErrorCount() + context.NonFatalErrorCount();
        return settings;
    }

    Engine::TypeRegistry types;
};

TEST_F(SmartlookTest, TheServicesLoadAtOnceAndRegister)
{
    auto smartlook = Engine::GameObject::Create("Smartlook")->AddComponent<SmartlookManager>();
    auto tuner =
        Engine::GameObject::Create("Tuner")->AddComponent<GooglePlay::PerformanceTuner::PerformanceTunerManager>();
    // The task is checked right after Load returns, with nothing pumped in between, so a load that
    // had to wait would fail here.
    EXPECT_TRUE(smartlook->Load(nullptr).IsCompletedSuccessfully());
    EXPECT_TRUE(tuner->Load(nullptr).IsCompletedSuccessfully());
    EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(smartlook));
    EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(tuner));
    EXPECT_FALSE(smartlook->IsRecording());
    // Without its variables the saved state reads as unknown and writes are dropped.
    smartlook->SetUserTrackedState(UserTrackedState::Tracked);
    EXPECT_EQ(smartlook->UserTrackedState(), UserTrackedState::Undefined);
    EXPECT_EQ(smartlook->SessionCooldown(), 0);
}

TEST_F(SmartlookTest, TheSettingsReadTheirFieldsAndTriggers)
{
    // Starts at -1 so that the 0 expected below can only have come from Read.
    int errors = -1;
    // Opened before the first read, so the search for the key at the end covers the messages of
    // both reads.
    Engine::LogCapture capture;
    auto settings = Read(R"({"_APIKey": "secret-key", "_Enabled": true, "_ChanceToRecordUser": 0.5,
        "_Triggers": [{"$type": "Vesk.Smartlook.FirstSessionSmartLookTrigger"}, null,
                      {"$type": "Vesk.Smartlook.PurchaseSmartLookTrigger", "_ChanceToTrigger": 1, "_SessionCooldown": 2}]})",
                         errors);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(settings->APIKey(), "secret-key");
    EXPECT_TRUE(settings->Enabled());
    EXPECT_FLOAT_EQ(settings->ChanceToRecordUser(), 0.5f);
    // An assertion, because the lines below index the list. Of the three entries the middle one is
    // null, so the purchase trigger moves up to index 1.
    ASSERT_EQ(settings->Triggers().size(), 2u) << "the null entry is left out";
    EXPECT_EQ(settings->Triggers()[0]->Label(), "First Session Trigger");
    // The first trigger's JSON holds nothing but its type, so 0.0002 and 4 are its defaults; the
    // purchase trigger overrides both with 1 and 2.
    EXPECT_FLOAT_EQ(settings->Triggers()[0]->ChanceToTrigger(), 0.0002f);
    EXPECT_EQ(settings->Triggers()[0]->SessionCooldown(), 4);
    EXPECT_EQ(settings->Triggers()[1]->Label(), "Purchase Trigger");
    EXPECT_FLOAT_EQ(settings->Triggers()[1]->ChanceToTrigger(), 1.0f);
    EXPECT_EQ(settings->Triggers()[1]->SessionCooldown(), 2);

    // An empty object is no error: each field keeps its default and the trigger list stays empty.
    auto defaults = Read("{}", errors);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(defaults->Enabled());
    EXPECT_FLOAT_EQ(defaults->ChanceToRecordUser(), 0.0002f);
    EXPECT_TRUE(defaults->Triggers().empty());
    // Errors and warnings go into one list, since the API key must show up in neither.
    std::vector<std::string> messages = capture.Errors();
    for (const std::string& warning : capture.Warnings())
        messages.push_back(warning);
    for (const std::string& message : messages)
        EXPECT_EQ(message.find("secret-key"), std::string::npos) << message;
}

TEST_F(SmartlookTest, AnUnknownTriggerTypeIsReportedAndLeftOut)
{
    // Starts at 0, so the count above zero expected below has to come from Read.
    int errors = 0;
    Engine::LogCapture capture;
    auto settings =
        Read(R"({"_APIKey": "secret-key", "_Triggers": [{"$type": "Vesk.Smartlook.NoSuchTrigger"}]})", errors);
    EXPECT_GT(errors, 0);
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_NE(capture.Errors().front().find("Vesk.Smartlook.NoSuchTrigger"), std::string::npos);
    // The message may name the faulty type, but not the key that stands in the same JSON.
    EXPECT_EQ(capture.Errors().front().find("secret-key"), std::string::npos);
    EXPECT_TRUE(settings->Triggers().empty());
}

class TrackedStateVariableTest : public Saving::Testing::DataContainerFixture
{
};

TEST_F(TrackedStateVariableTest, ASavedNumberThatIsNoStateReadsAsTheDefaultAndKeepsTheSave)
{
    auto definition = MakeDefinition("smartlook");
    // The states are saved as numbers inside strings: "2" is Tracked, while "7" matches no state.
    WriteContainer("smartlook", R"({"D":{"tracked":"2","bad":"7"}})");
    auto tracked = MakeVariable<UserTrackedStatePersistantVariable>(definition, "tracked");
    EXPECT_EQ(static_cast<UserTrackedState>(*tracked), UserTrackedState::Tracked);
    auto bad = MakeVariable<UserTrackedStatePersistantVariable>(definition, "bad");
    EXPECT_EQ(bad->GetValue(), UserTrackedState::Undefined);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "(bad) Unable to deserialize '7'"));
    // Looks at the container after the failed read: the default was only handed to the caller, and
    // the saved "7" was not overwritten by it.
    EXPECT_EQ(ContainerJson("smartlook")["D"]["bad"], "7") << "reading writes nothing";
}

TEST(SmartLookTrigger, LabelsAndEqualityFollowTheConcreteType)
{
    struct Case
    {
        // Two separate instances of one class, so an equality that merely compared addresses would
        // fail.
        std::shared_ptr<ASmartLookTrigger> trigger;
        std::shared_ptr<ASmartLookTrigger> sameKind;
        std::string label;
    };
    const std::vector<Case> cases{
        {std::make_shared<FirstSessionSmartLookTrigger>(), std::make_shared<FirstSessionSmartLookTrigger>(),
         "First Session Trigger"},
        {std::make_shared<LaterSessionSmartLookTrigger>(), std::make_shared<LaterSessionSmartLookTrigger>(),
         "Later Session Trigger"},
        {std::make_shared<PurchaseSmartLookTrigger>(), std::make_shared<PurchaseSmartLookTrigger>(),
         "Purchase Trigger"},
    };
    // Collects one hash for each concrete type; a set drops duplicates, so its size shows whether
    // two types collided.
    std::unordered_set<size_t> hashes;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        EXPECT_EQ(c.trigger->Label(), c.label);
        EXPECT_TRUE(*c.trigger == *c.sameKind) << c.label;
        EXPECT_EQ(std::hash<ASmartLookTrigger>()(*c.trigger), std::hash<ASmartLookTrigger>()(*c.sameKind)) << c.label;
        hashes.insert(c.trigger->HashCode());
        // Runs over each ordered pair, so a == b and b == a are both tried: 3 cases give 6
        // comparisons.
        for (size_t j = 0; j < cases.size(); ++j)
        {
            if (j != i)
            {
                EXPECT_FALSE(*c.trigger == *cases[j].trigger) << c.label << " vs " << cases[j].label;
            }
        }
    }
    // With three types, two that shared a hash would leave 2 entries instead of 3.
    EXPECT_EQ(hashes.size(), cases.size());
}

} // namespace
} // namespace Vesk::Smartlook
