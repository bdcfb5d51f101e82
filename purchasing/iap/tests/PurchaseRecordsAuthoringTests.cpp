/*
 * Builds the purchase records from asset files and runs one purchase through them. The files are
 * written first, then loaded together, and the parts meet through the variables they refer to by
 * guid: the logger writes the same log variable that the send button later reads. The test then
 * walks through tracker, manager, logger and button in that order, and each stage uses what the
 * one before has left behind. The send cooldown is shared by all buttons, so the fixture resets it
 * around each test.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/StringVariable.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "data/variables/preferences/PlayerPrefsStringListVariable.h"
#include "integrations/api/IDiscordWebhookChannel.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Log.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedStore.h"
#include "platform/ui/Button.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/iap/IAPLogsSendButton.h"
#include "purchasing/iap/LocallyInitiatedPurchasesTracker.h"
#include "purchasing/iap/PurchasingHistorySaveData.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Vesk::Purchasing::RecordsAuthoringTests
{
namespace
{
using namespace Engine::Purchasing;
using namespace Vesk::Purchasing::Testing;
using GameTests::AGame;
using GameState = Vesk::GameServices::IGameServicesManager::State;
using Channel = Vesk::Integrations::Webhooks::IDiscordWebhookChannel;

/// A webhook channel asset that records what it is sent and answers at once with success.
class RecordingChannelAsset final : public Engine::ScriptableObject, public Channel
{
public:
    // Message and files are taken by value and flattened to plain strings, so the test can compare
    // them after the call without keeping the originals.
    Engine::Task<> Send(Message message, std::vector<TextFile> textFiles,
                        std::shared_ptr<WebRequestResult> result) override
    {
        sent.push_back(message.m_Content);
        for (const auto& file : textFiles)
            files.push_back(file.m_Filename + ": " + file.m_Data);
        // The result object is optional; a caller that passes none still has its message recorded.
        if (result)
            result->Result = RequestOutcome::Success;
        // Makes the function a coroutine. It awaits nothing, so it has no point at which it would
        // wait for a later step.
        co_return;
    }
    std::vector<std::string> sent;
    std::vector<std::string> files;
};

// Supplies an empty content folder for assets, a scripted store that knows product "x", and the
// purchasing types; the test writes and loads the files itself.
class PurchaseRecordsAuthoringTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        // The channel type exists only in this test, so it is registered here by name. Without
        // that the "$type" in Channel.json could not be resolved.
        Engine::TypeRegistry::Global()
            .Register<RecordingChannelAsset>("Tests.RecordingChannelAsset")
            .Base<Engine::ScriptableObject>()
            .Factory();
        // The time stamp is static and would carry over from an earlier test, where it could hold
        // back the first send.
        Logs::IAPLogsSendButton::ResetSendTimeStamp();
        store = ScriptedStore::Install();
        StandardPurchasingModule::SetAppStore(AppStore::GooglePlay);
        ProductCatalog catalog;
        catalog.Add({"x", ProductType::Consumable, {}, {}});
        ProductCatalog::SetDefaultCatalog(catalog);
        // Only names the folder. Nothing is read until the test calls LoadAll, so files may still
        // be added.
        database = std::make_unique<Engine::AssetDatabase>(dataFolder() / "content");
    }

    void TearDown() override
    {
        Logs::IAPLogsSendButton::ResetSendTimeStamp();
        // Assets are released while the types and services of the fixture are still there, before
        // the base teardown.
        database->Clear();
        database.reset();
        DataContainerFixture::TearDown();
    }

    void Write(const std::string& path, const std::string& text) const
    {
        const auto full = dataFolder() / "content" / path;
        // Creates the folder on the first call and does nothing when it already exists.
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

    template <class T> Engine::Ptr<T> Asset(const std::string& key) const { return database->Get<T>(key); }

    std::shared_ptr<ScriptedStore> store;
    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(PurchaseRecordsAuthoringTest, TheRecordsReadTheirAuthoredVariablesChannelAndSettings)
{
    // The container that both the history and the log variable refer to; each of them keeps its
    // own _SaveID within it.
    Write("Records.json", R"({"$type": "Vesk.Saving.DataContainers.DataContainerDefinition", "guid": "g-records",
        "_UniqueFilePath": "records"})");
    Write("History.json", R"({"$type": "Vesk.Purchasing.PurchasingHistorySaveVariable", "guid": "g-history",
        "_SaveID": "purchaseHistory", "_DataContainerDefinition": {"$ref": "g-records"}})");
    Write("Logs.json", R"({"$type": "Vesk.DataStructures.Variables.PersistentVariables.PersistentStringVariable",
        "guid": "g-logs", "_SaveID": "iapLogs", "_DataContainerDefinition": {"$ref": "g-records"}})");
    // This list is saved under its own _UniqueSaveID and needs no container.
    Write("Started.json",
          R"({"$type": "Vesk.DataStructures.Variables.PersistentVariables.PlayerPrefsStringListVariable",
        "guid": "g-started", "_UniqueSaveID": "localPurchases"})");
    Write("UserId.json", R"({"$type": "Vesk.DataStructures.Variables.StringVariable", "guid": "g-user"})");
    Write("Thanks.json", R"({"$type": "Vesk.View.WindowDefinition", "guid": "g-thanks", "_UniqueID": "Thanks"})");
    Write("Channel.json", R"({"$type": "Tests.RecordingChannelAsset", "guid": "g-channel"})");
    // Tracker, manager and logger sit on one object. The empty terms test the built-in fallback
    // texts, and the small log size makes the limit easy to reach.
    Write("IAP.json", R"({"$type": "Engine.Prefab", "guid": "g-iap", "root": {"name": "IAP", "components": [
        {"$type": "Vesk.Purchasing.LocallyInitiatedPurchases.LocallyInitiatedPurchasesTracker",
         "_PurchaseIDs": {"$ref": "g-started"}},
        {"$type": "Vesk.Purchasing.IAPManager", "_PurchasingHistorySaveVariable": {"$ref": "g-history"},
         "_PendingPurchaseTitleTerm": "", "_MissingProductPriceTerm": ""},
        {"$type": "Vesk.Purchasing.Logs.IAPPersistentLogger", "_IAPLogsVariable": {"$ref": "g-logs"},
         "_LogExceptions": false, "_LogGlobalErrors": false, "_LogGlobalWarnings": true, "_MaxLogSize": 40}]}})");
    // The button component comes first, as the send button works with the one on its own object.
    // The toggle is left null on purpose to show that sending does without it.
    Write("Send.json", R"({"$type": "Engine.Prefab", "guid": "g-send", "root": {"name": "Send", "components": [
        {"$type": "Engine.Button"},
        {"$type": "Vesk.Purchasing.Logs.IAPLogsSendButton", "_WebhookChannel": {"$ref": "g-channel"},
         "_IAPLogsVariable": {"$ref": "g-logs"}, "_UserIdVariable": {"$ref": "g-user"},
         "_ThankYouWindow": {"$ref": "g-thanks"}, "_SendingToggle": null, "_SendCooldown": {"_TimeSpan": "00:01:00"}}]}})");
    // Loads after all files are written, since they refer to each other by guid.
    database->LoadAll();
    // StringVariable has no authored value here, so the text that the button will send as its
    // message is set at run time.
    Asset<DataStructures::Variables::StringVariable>("g-user")->SetValue("player-7");

    auto gameServices = std::make_shared<FakeGameServices>();
    AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
    auto listener = Engine::GameObject::Create("Listener")->AddComponent<ScriptedListener>();
    listener->ids = {"x"};
    const auto iap = Engine::Instantiate(Asset<Engine::Prefab>("g-iap"));
    ASSERT_TRUE(iap);
    EXPECT_FALSE(log().ContainsFragment("unknown field")) << "every authored key is read";
    const auto manager = iap->GetComponent<IAPManager>();
    // The listener for "x" has to be there before the manager loads; it is the one that takes the
    // purchase.
    manager->PurchaseListeners().push_back(listener);
    ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    gameServices->Finish(GameState::Initialized);
    Step();

    // The tracker remembers the start in its authored list; the manager counts the award in its authored history.
    ASSERT_TRUE(manager->InitiatePurchase("x"));
    using StartedIDs = LocallyInitiatedPurchases::LocallyInitiatedPurchasesTracker::IDsVariable;
    // Checked before the next step, so it proves that the tracker notes the ID when the purchase
    // starts and not when it ends.
    EXPECT_EQ(*Asset<StartedIDs>("g-started")->GetValue(), std::vector<std::string>{"x"});
    Step();
    EXPECT_TRUE(manager->HasProductBeenClaimed("x"));
    EXPECT_TRUE(Asset<PurchasingHistorySaveVariable>("g-history")->GetValue()->ProductEntries().contains("x"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[IAPManager]: _PurchasingHistorySaveVariable not assigned. "
                                                   "Please set it in the inspector."),
              0);
    EXPECT_EQ(manager->PendingPurchase(), "Pending") << "an empty term falls back";

    // The logger keeps the engine's warnings, not its errors, in its authored variable, bounded to 40 characters.
    Engine::Logger::Write(Engine::LogLevel::Error, "engine failed");
    Engine::Logger::Write(Engine::LogLevel::Warning, "engine warned");
    // A copy and not a reference, because the attachment sent later is compared with the log as it
    // stands now.
    const std::string text =
        Asset<DataStructures::Variables::PersistentVariables::PersistentStringVariable>("g-logs")->GetValue();
    // The size is exactly the limit, so older text was cut. The newest line takes 23 characters
    // with its line break, which leaves 17 for what came before it: the end of a log is kept, not
    // its start.
    EXPECT_EQ(text.size(), 40u);
    EXPECT_EQ(text.substr(text.size() - 23), "Warning: engine warned\n") << text;
    EXPECT_EQ(text.find("engine failed"), std::string::npos) << text;

    // The button sends through its authored channel; its one-minute cooldown holds a second button back.
    const auto channel = Asset<RecordingChannelAsset>("g-channel");
    // Two copies of one prefab share the channel and the log variable, but each has its own button
    // component.
    const auto first = Engine::Instantiate(Asset<Engine::Prefab>("g-send"));
    const auto second = Engine::Instantiate(Asset<Engine::Prefab>("g-send"));
    ASSERT_TRUE(first && second);
    first->GetComponent<Engine::Button>()->onClick().Dispatch();
    EXPECT_EQ(channel->sent, std::vector<std::string>{"player-7"});
    // The file holds the full log text, and the recorder puts the file name and a colon in front
    // of it.
    EXPECT_EQ(channel->files, std::vector<std::string>{"IAPLogs.txt: " + text});
    // 40 seconds are less than the authored 60, so the second button stays blocked although it has
    // never sent anything itself.
    StepSeconds(40);
    second->GetComponent<Engine::Button>()->onClick().Dispatch();
    EXPECT_EQ(channel->sent.size(), 1u) << "within the authored minute";
    // 40 and 21 make 61 seconds since the first send, just past the cooldown. The blocked click in
    // between must not have started it again, or this send would fail as well.
    StepSeconds(21);
    second->GetComponent<Engine::Button>()->onClick().Dispatch();
    EXPECT_EQ(channel->sent.size(), 2u);
}

} // namespace
} // namespace Vesk::Purchasing::RecordsAuthoringTests
