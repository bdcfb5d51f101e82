/*
 * Runs SimpleSyncCloudSaveManager against a scripted cloud service, with a clock and frames moved
 * by the test. The fixture supplies config, metadata, one trigger and a signed-in player; the
 * tests add storages and cloud copies, load the manager and check storage values, dirty state and
 * server stamps. `serverNow` stamps what the cloud stores and is separate from the local clock, so
 * a stamp shows which upload wrote an item. A storage takes part in the merge at load only if it
 * is created before the manager is loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendModule.h"
#include "backend/authentication/AuthenticationManager.h"
#include "backend/cloudsave/ASyncTrigger.h"
#include "backend/cloudsave/CloudSaveConfig.h"
#include "backend/cloudsave/CloudSaveSO.h"
#include "backend/common/GameServicesManager.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"
#include "currency/model/Wallet.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "data/serialization/JsonDescription.h"
#include "data/testing/DataContainerTestSupport.h"
#include "meta/cloudsave/CurrencySyncTrigger.h"
#include "meta/cloudsave/ForceSaveButton.h"
#include "meta/cloudsave/SimpleSyncCloudSaveManager.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/backend/CloudSaveService.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/testing/ScriptedCloudSaveService.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"

namespace CloudSyncTests
{

using Cogfront::Entities::CloudSave::SimpleSyncCloudSaveManager;
using Cogfront::Entities::CloudSave::SyncTriggers::CurrencySyncTrigger;
using Engine::Testing::ScriptedCloudSaveService;
using Vesk::Core::GlobalManager::AGame;
using Vesk::GameServices::CloudSave::ASyncTrigger;
using Vesk::GameServices::CloudSave::CloudSaveConfig;
using Vesk::GameServices::CloudSave::CloudSaveGlobalData;
using Vesk::GameServices::CloudSave::CloudSaveSO;
using Vesk::GameServices::CloudSave::CloudSaveVariable;
using Vesk::GameServices::Common::GSResponse;
using Operation = ScriptedCloudSaveService::Operation;

// A save object with a single number. Its JSON key is the one that Cloud writes, so a cloud copy
// made by the fixture can be loaded into it.
class Vault final : public Vesk::Saving::Dirty::AJsonSaveObjectDirty
{
public:
    int m_Coins = 0;
    void WriteDefaults() override { m_Coins = 0; }
    static void DescribeJson(Vesk::Serialization::JsonDescription<Vault>& json)
    {
        json.Member("Coins", &Vault::m_Coins);
    }
};

class VaultStorage final : public Vesk::Saving::Dirty::JsonDataStorageDirty<Vault>
{
public:
    using JsonDataStorageDirty<Vault>::JsonDataStorageDirty;
};

// A trigger the test fires by hand.
class HandTrigger final : public ASyncTrigger
{
public:
    void Register() override {}
    void Unregister() override {}
};

// The currency service as far as the trigger listens to it.
class ChangingCurrencies final : public Engine::Object, public Vesk::CurrencySystem::ICurrencyManager
{
public:
    using Wallet = Vesk::CurrencySystem::Wallet;
    // Both signal getters return the same object, so Change reaches a listener whichever of the
    // two it subscribed to.
    Wallet::ChangeSignal* SignalOnCurrencyChange() override { return &changed; }
    Wallet::ChangeSignal& SignalOnCurrencyDisplayValueChange() override { return changed; }
    const std::vector<DefinitionPtr>& CurrencyDefinitions() const override { return definitions; }
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDataStorage> GetCurrencyDataStorage() const override { return nullptr; }
    bool HasEnoughCurrency(const AmountList&) override { return false; }
    bool HasEnoughCurrencyTotal(const AmountList&) override { return false; }
    bool TrySpendCurrency(const Vesk::CurrencySystem::ICurrencyAmount<>&, DirtyFlag) override { return false; }
    bool TrySpendCurrency(const AmountList&, DirtyFlag) override { return false; }
    bool ContainsCustomWallet(const std::string&) override { return false; }
    Engine::Ptr<Wallet> GetOrCreateCustomWallet(const std::string&) override { return nullptr; }
    bool TryGetCustomWallet(const std::string&, Engine::Ptr<Wallet>&) override { return false; }
    bool DeleteWalletEntry(const std::string&, bool) override { return false; }
    // The return type is a reference, so there is no null to give back as in the wallet getters
    // above; an unexpected call throws instead.
    Wallet& Global() override { throw Engine::InvalidOperationException("no wallet"); }

    // Sends null for both arguments, so it suits only listeners that react to the change without
    // looking at them.
    void Change() { changed.Dispatch(nullptr, nullptr); }

    Wallet::ChangeSignal changed;
    std::vector<DefinitionPtr> definitions;
};

using SavedToggle = Vesk::UI::Testing::PlainToggle;

// Holds the surroundings of one test. Config, global data, trigger and session exist from
// construction, while the database and the cloud service need the save folder and are therefore
// made in SetUp.
class CloudSyncTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        Vesk::Backend::RegisterBackendModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        SetTime(1);
        database = std::make_unique<Engine::AssetDatabase>(SaveFolder() / "content");
        Engine::Addressables::SetDatabase(database.get());
        // The manager reaches its config through the global data. The registry is stored under the
        // path GlobalData uses, and its CloudSaveGlobalData entry is overridden with the fixture's
        // object, so Config() returns `config`.
        auto registry = Engine::MakeObject<Vesk::Data::GlobalData>();
        auto entry = Engine::MakeObject<Vesk::Data::GlobalDataRecord>(typeid(CloudSaveGlobalData),
                                                                      std::vector<std::type_index>{});
        registry->SetRegisteredScriptableObjects({entry});
        database->Add(registry, Vesk::Data::GlobalData::FILE_PATH);
        entry->SetRuntimeOverride(globalData);
        globalData->SetConfig(config);
        metadata = MakeVariable<CloudSaveVariable>(MakeDefinition("cloud"), "meta");
        config->SetMetadataVariable(metadata);
        // A test that needs another trigger replaces both this list and `trigger` before the
        // triggers are bound; otherwise BindTriggers would count the requests of an unused one.
        config->SetSyncTriggers({trigger});

        cloud = std::make_shared<ScriptedCloudSaveService>(SaveFolder() / "cloud.json");
        // The lambda reads the member at each call, so assigning `serverNow` changes the stamp of
        // later saves without touching the service.
        cloud->SetServerClock([this] { return serverNow; });
        Engine::GameServices::AuthenticationService::SetCurrent(session);
        Engine::GameServices::CloudSaveService::SetCurrent(cloud);
        session->backend->nextPlayerId = "player-a";
        ASSERT_TRUE(session->SignInAnonymouslyAsync({true}).IsCompletedSuccessfully());
    }
    // The manager goes first, while the storages and services it refers to still exist. Then the
    // storages are disposed and the process-wide services, asset database and global data are
    // reset, so that nothing carries over into the next test.
    void TearDown() override
    {
        if (manager)
            Engine::DestroyImmediate(manager->gameObject().get());
        manager.reset();
        for (const auto& storage : storages)
            storage->Dispose();
        Engine::GameServices::CloudSaveService::SetCurrent(nullptr);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        database->Clear();
        Engine::Addressables::ResetForTests();
        Vesk::Data::GlobalData::ResetForTests();
        DataContainerFixture::TearDown();
    }

    // Sets the local clock to an hour of one fixed day. At returns the same day in UTC, so the
    // hours given to both can be compared directly.
    void SetTime(int hour)
    {
        clock().SetNow(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + std::chrono::hours{hour});
    }
    static Engine::DateTime At(int hour)
    {
        return Engine::DateTime(2026, 5, 4, hour, 0, 0, 0, Engine::DateTimeKind::Utc);
    }

    // Writes the number straight into the data without calling Save; a test that needs a local
    // save time sets it itself. The `storages` list keeps the storage alive and lets TearDown
    // dispose it.
    Engine::Ptr<VaultStorage> Storage(const std::string& id, int coins)
    {
        auto storage = Engine::MakeObject<VaultStorage>(id, "", true, true);
        storage->Data()->m_Coins = coins;
        storages.push_back(storage);
        return storage;
    }
    // Puts a cloud copy of `id` holding `coins`, stamped by the server at `hour`.
    void Cloud(const std::string& id, int coins, int hour)
    {
        // The server clock stays at this hour afterwards, so a test that checks later stamps has
        // to set `serverNow` again.
        serverNow = At(hour);
        ASSERT_TRUE(cloud->SaveAsync({{id, Engine::Json{{"Coins", coins}}}}).IsCompletedSuccessfully());
    }
    // The server time of each cloud item.
    std::map<std::string, Engine::DateTime> CloudTimes()
    {
        Engine::Task<std::map<std::string, Engine::GameServices::CloudSaveItem>> all = cloud->LoadAllAsync();
        EXPECT_TRUE(all.IsCompletedSuccessfully());
        std::map<std::string, Engine::DateTime> times;
        for (const auto& [key, item] : all.Result())
            times[key] = item.Modified.value_or(Engine::DateTime::MinValue());
        return times;
    }
    // Suits loads whose download succeeds at once, since a retry would take longer than two steps.
    // The triggers are still unbound afterwards; that takes BindTriggers.
    void StartManager()
    {
        manager = Engine::GameObject::Create("CloudSave")->AddComponent<SimpleSyncCloudSaveManager>();
        Engine::Task<> load = manager->Load(nullptr);
        Step(2);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }
    // The limit of ten steps turns an upload that never ends into a failed expectation instead of
    // a hang. An exception also fails here, so tests that expect one call SyncDataWithServer
    // directly.
    GSResponse Sync(bool forceAll)
    {
        Engine::Task<GSResponse> sync = manager->SyncDataWithServer(forceAll);
        for (int i = 0; i < 10 && !sync.IsCompleted(); ++i)
            Step();
        EXPECT_TRUE(sync.IsCompletedSuccessfully());
        return sync.IsCompletedSuccessfully() ? sync.Result() : GSResponse::GetInvalidResponse(std::string("threw"));
    }
    // Binds the triggers as the loaded game does; counts the trigger's requests.
    void BindTriggers()
    {
        // Fulfils the promise that LoadRoutine attached to, and the step gives the manager time to
        // run InitializeSyncTriggers.
        AGame::SetIsLoaded(true);
        Step();
        // Added only after the step, because binding calls ClearEvents on the trigger and would
        // remove this counter.
        trigger->AddOnSyncTriggered(
            ASyncTrigger::SyncTriggeredEvent::Callback([this](Engine::Ptr<ASyncTrigger>) { ++triggered; }));
    }

    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Ptr<CloudSaveGlobalData> globalData = Engine::MakeObject<CloudSaveGlobalData>();
    Engine::Ptr<CloudSaveConfig> config = Engine::MakeObject<CloudSaveConfig>();
    Engine::Ptr<CloudSaveVariable> metadata;
    Engine::Ptr<ASyncTrigger> trigger = Engine::MakeObject<HandTrigger>();
    std::shared_ptr<Engine::Testing::ScriptedAuthenticationService> session =
        std::make_shared<Engine::Testing::ScriptedAuthenticationService>();
    std::shared_ptr<ScriptedCloudSaveService> cloud;
    Engine::DateTime serverNow = At(1);
    std::vector<Engine::Ptr<VaultStorage>> storages;
    Engine::Ptr<SimpleSyncCloudSaveManager> manager;
    // Counts the requests of `trigger` since BindTriggers, whether or not the manager started an
    // upload for them.
    int triggered = 0;
};

TEST_F(CloudSyncTest, EachStorageTakesTheCloudCopyOrKeepsItsOwnByTheConflictRule)
{
    // An unset `cloudHour` means that the cloud has no copy, an unset `localHour` that no local
    // save time is recorded. `window` holds the start and end hours of the last upload.
    struct Case
    {
        std::string id;
        std::optional<int> cloudHour;
        std::optional<int> localHour;
        std::optional<std::pair<int, int>> window;
        bool takesCloud;
    };
    // Each storage starts with 40 and each cloud copy holds 70. In _EqualTimes the cloud wins, as
    // only a strictly newer local time counts. In _StaleWindow the server hour 8 lies outside the
    // window from 3 to 7, so the window has no say and 8 beats the local 6.
    const std::vector<Case> cases = {
        {"_NewDevice", 5, std::nullopt, std::nullopt, true},
        {"_NoCloudSave", std::nullopt, 5, std::nullopt, false},
        {"_EqualTimes", 5, 5, std::nullopt, true},
        {"_LocalNewer", 4, 5, std::nullopt, false},
        {"_CloudNewer", 6, 5, std::nullopt, true},
        {"_ChangedDuringUpload", 5, 6, std::pair{3, 7}, false},
        {"_ChangedAfterUpload", 5, 8, std::pair{3, 7}, false},
        {"_StaleWindow", 8, 6, std::pair{3, 7}, true},
    };
    for (const Case& c : cases)
    {
        // Storages are created in the order of the cases, which is why `storages[i]` can be
        // checked against `cases[i]` below.
        Storage(c.id, 40);
        if (c.cloudHour)
            Cloud(c.id, 70, *c.cloudHour);
        if (c.localHour)
        {
            SetTime(*c.localHour);
            metadata->GetValue()->TrySetLocalSaveTimestamp(c.id);
        }
        // Written directly into the metadata, as if an earlier session had completed an upload in
        // that window.
        if (c.window)
            metadata->GetValue()->TrySetCloudSaveTriggeredTimestamp(c.id, At(c.window->first), At(c.window->second));
    }
    SetTime(9);
    StartManager();
    // Later than any hour in the table, so an item stamped 10 can only have been written by the
    // Sync that follows.
    serverNow = At(10);
    ASSERT_TRUE(Sync(false).Sucessfull());
    const auto times = CloudTimes();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(storages[i]->Data()->m_Coins, cases[i].takesCloud ? 70 : 40);
        // Items won by the cloud must keep their old stamp, which shows that loading them left the
        // storage clean. For _NoCloudSave, `at` would throw if the upload had created no item.
        EXPECT_EQ(times.at(cases[i].id) == At(10), !cases[i].takesCloud) << "only the local winners are uploaded";
    }
    EXPECT_TRUE(manager->IsAllSaved());

    // A storage removed and added again finds no cloud copy any more: it is uploaded.
    storages[0]->Dispose();
    storages.erase(storages.begin());
    Storage("_NewDevice", 70);
    // The new storage registered itself from its constructor and was put on the pending list; this
    // frame lets AddPendingStorages take it up.
    Step();
    EXPECT_FALSE(manager->IsAllSaved());
    serverNow = At(11);
    ASSERT_TRUE(Sync(false).Sucessfull());
    EXPECT_EQ(CloudTimes().at("_NewDevice"), At(11));
}

TEST_F(CloudSyncTest, AFailedDownloadIsRetriedThreeSecondsApartAndWithoutTheBackendServiceTheLoadFails)
{
    Cloud("_Vault", 70, 1);
    auto vault = Storage("_Vault", 40);
    cloud->scripts[Operation::LoadAll] = ScriptedCloudSaveService::Script{7004, false, "cloud away", 0};
    manager = Engine::GameObject::Create("CloudSave")->AddComponent<SimpleSyncCloudSaveManager>();
    Engine::Task<> failing = manager->Load(nullptr);
    Step();
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_FALSE(failing.IsCompletedSuccessfully()) << "no backend service to show the error";
    // Destroyed by hand, because `manager` is about to be replaced and TearDown destroys only the
    // manager it finds there.
    Engine::DestroyImmediate(manager->gameObject().get());

    auto services = Engine::GameObject::Create("GameServices")->AddComponent<Vesk::GameServices::GameServicesManager>();
    AGame::RegisterService<Vesk::GameServices::GameServicesManager>(services);
    manager = Engine::GameObject::Create("CloudSave")->AddComponent<SimpleSyncCloudSaveManager>();
    // Drops what the first load logged, so that only errors of the second manager are counted.
    log().Clear();
    // Counts the error messages that begin with this prefix; one that merely contains it further
    // on does not count.
    const auto shownErrors = [this] {
        int count = 0;
        for (const std::string& message : log().Messages(Engine::LogLevel::Error))
            count += message.find("[GS] GS error: ") == 0 ? 1 : 0;
        return count;
    };
    Engine::Task<> load = manager->Load(nullptr);
    // The tries come about three seconds apart: the first error is there at 2.9 seconds and the
    // second by 3.1. Then the script is removed, so the third try, at about 6 seconds, succeeds
    // before the clock reaches 6.2.
    StepSeconds(2.9);
    EXPECT_EQ(shownErrors(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(shownErrors(), 2);
    cloud->scripts.clear();
    StepSeconds(3.1);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(vault->Data()->m_Coins, 70);
}

TEST_F(CloudSyncTest, AFailedUploadIsLoggedAndMakesTheBatchDirtyAgainAndOtherErrorsLeaveNoUploadMarked)
{
    // There is no cloud copy of it, so the load leaves the storage dirty and the uploads below
    // have something to send.
    Storage("_Vault", 40);
    StartManager();
    BindTriggers();
    cloud->scripts[Operation::Save] = ScriptedCloudSaveService::Script{7004, false, "cloud save failed", 0};
    const GSResponse failed = Sync(false);
    EXPECT_FALSE(failed.Sucessfull());
    // The 1 is the number of items in the refused upload.
    EXPECT_TRUE(log().ContainsFragment("[CloudSave] Data 1 couldn't be synced, reason: "));
    EXPECT_FALSE(manager->IsAllSaved());

    // An error that is no cloud-save error reaches the awaiter; the batch stays dirty and triggers work on.
    cloud->scripts[Operation::Save] = ScriptedCloudSaveService::Script{0, true, "disk on fire", 0};
    Engine::Task<GSResponse> thrown = manager->SyncDataWithServer(false);
    Step();
    ASSERT_TRUE(thrown.IsCompleted());
    EXPECT_FALSE(thrown.IsCompletedSuccessfully());
    EXPECT_FALSE(manager->IsAllSaved());
    cloud->scripts.clear();
    serverNow = At(4);
    // This path ends in a detached task, so the test has nothing to await: it steps and then looks
    // at the dirty state and the stamp.
    trigger->TriggerSync();
    Step(2);
    EXPECT_TRUE(manager->IsAllSaved()) << "the trigger started an upload: none is marked as in flight";
    EXPECT_EQ(CloudTimes().at("_Vault"), At(4));
}

TEST_F(CloudSyncTest, AForceSaveDuringAnUploadSendsOnlyWhatChangedSinceAndALinkSendsEverything)
{
    auto first = Storage("_First", 1);
    auto second = Storage("_Second", 2);
    StartManager();
    // Both storages are dirty after a load without cloud copies. This upload cleans them, so that
    // the later ones contain only what the test changes.
    ASSERT_TRUE(Sync(false).Sucessfull());
    // With this script a save stays in flight over several steps, which leaves room to change data
    // and start a second upload before the first has ended.
    cloud->scripts[Operation::Save] = ScriptedCloudSaveService::Script{0, false, "", 3};
    first->Data()->m_Coins = 10;
    first->Save();
    Step();
    serverNow = At(2);
    Engine::Task<GSResponse> running = manager->SyncDataWithServer(false);
    Step();
    second->Data()->m_Coins = 20;
    second->Save();
    Step();
    // The flag of _First was cleared when the running upload built its payload, so the batch of
    // this one holds just _Second.
    Engine::Task<GSResponse> forced = manager->SyncDataWithServer(false);
    Step(2);
    ASSERT_TRUE(running.IsCompletedSuccessfully());
    // Moved only after the first upload is stored. _First keeps the stamp 2 as long as the second
    // upload leaves it out, while _Second gets 3.
    serverNow = At(3);
    Step(3);
    ASSERT_TRUE(forced.IsCompletedSuccessfully());
    EXPECT_EQ(CloudTimes().at("_First"), At(2));
    EXPECT_EQ(CloudTimes().at("_Second"), At(3));

    // A link uploads every piece of data, changed or not.
    cloud->scripts.clear();
    auto auth = Engine::GameObject::Create("Authentication")
                    ->AddComponent<Vesk::GameServices::Authentication::AuthenticationManager>();
    // Registering the service runs the callback that the manager left during its load, which
    // subscribes it to the link signal dispatched below.
    AGame::RegisterService<Vesk::GameServices::Authentication::AuthenticationManager>(auth);
    serverNow = At(5);
    auth->OnPlatformAccountLinked().Dispatch();
    Step(2);
    EXPECT_EQ(CloudTimes().at("_First"), At(5));
    EXPECT_EQ(CloudTimes().at("_Second"), At(5));
}

// Each change starts the wait again, and a fraction in the delay is cut off: 2.9 seconds wait for
// 2. `waited` is the expected time between the last change and the request.
TEST_F(CloudSyncTest, CurrencyChangesAskForOneUploadAfterTheWholeSecondsOfTheDelay)
{
    struct Case
    {
        double delaySeconds;
        double waited;
    };
    auto currencies = Engine::MakeObject<ChangingCurrencies>();
    AGame::RegisterService<Vesk::CurrencySystem::ICurrencyManager>(currencies);
    auto currencyTrigger = Engine::MakeObject<CurrencySyncTrigger>();
    trigger = currencyTrigger;
    config->SetSyncTriggers({trigger});
    StartManager();
    BindTriggers();
    for (const Case c : {Case{5.0, 5.0}, Case{2.9, 2.0}})
    {
        SCOPED_TRACE(c.delaySeconds);
        currencyTrigger->m_SaveDelay = Engine::TimeSpans::FromSeconds(c.delaySeconds);
        triggered = 0;
        // Changes come at 0, 1 and 2 seconds. With a delay of 5 there must be no request until 4.9
        // seconds after the last one, and exactly one at 5.1; a wait counted from the first change
        // would already have ended.
        currencies->Change();
        StepSeconds(1.0);
        currencies->Change();
        StepSeconds(1.0);
        currencies->Change();
        StepSeconds(c.waited - 0.1);
        EXPECT_EQ(triggered, 0);
        StepSeconds(0.2);
        EXPECT_EQ(triggered, 1);
        // Longer than either delay, so a request still pending from one of the earlier changes
        // would show up here as a second one.
        StepSeconds(6.0);
        EXPECT_EQ(triggered, 1);
    }
}

TEST_F(CloudSyncTest, AnUploadDropsThePendingCurrencyRequestOnlyWhenNothingIsLeftDirty)
{
    auto vault = Storage("_Vault", 1);
    auto currencies = Engine::MakeObject<ChangingCurrencies>();
    AGame::RegisterService<Vesk::CurrencySystem::ICurrencyManager>(currencies);
    auto currencyTrigger = Engine::MakeObject<CurrencySyncTrigger>();
    currencyTrigger->m_SaveDelay = Engine::TimeSpans::FromSeconds(5.0);
    trigger = currencyTrigger;
    config->SetSyncTriggers({trigger});
    StartManager();
    BindTriggers();

    // Changed while the upload is in flight: the request stays and uploads the change.
    cloud->scripts[Operation::Save] = ScriptedCloudSaveService::Script{0, false, "", 3};
    Engine::Task<GSResponse> running = manager->SyncDataWithServer(false);
    // Both this request and the vault's change come after the payload was built, so the upload in
    // flight carries neither.
    currencies->Change();
    vault->Data()->m_Coins = 30;
    vault->Save();
    Step(4);
    ASSERT_TRUE(running.IsCompletedSuccessfully());
    // The finished upload found the vault dirty again, so the manager did not call OnDataSynced
    // and the request is still waiting.
    EXPECT_TRUE(currencyTrigger->IsWaiting());
    serverNow = At(6);
    // Passes the delay of 5 seconds, so the request fires once. The further half second lets its
    // upload finish, which still runs under the slow script.
    StepSeconds(5.5);
    EXPECT_EQ(triggered, 1);
    StepSeconds(0.5);
    EXPECT_TRUE(manager->IsAllSaved());
    EXPECT_EQ(CloudTimes().at("_Vault"), At(6));

    // With nothing left dirty the pending request is dropped.
    cloud->scripts.clear();
    currencies->Change();
    // The vault is clean by now and a currency change does not make it dirty. Without forcing, the
    // batch would be empty and the call would return before it tells the triggers that data is
    // synced.
    ASSERT_TRUE(Sync(true).Sucessfull());
    EXPECT_FALSE(currencyTrigger->IsWaiting());
    // Outlasts the delay, so a request that had not been dropped would raise the count, which
    // still stands at 1 from the first half.
    StepSeconds(6.0);
    EXPECT_EQ(triggered, 1);
}

TEST_F(CloudSyncTest, TheForceSaveButtonUploadsWhatChangedAndItsToggleShowsWhetherEverythingIsSaved)
{
    auto vault = Storage("_Vault", 1);
    StartManager();
    auto object = Engine::GameObject::Create("ForceSave");
    // Kept inactive until the button and the toggle are assigned, so that both fields are filled
    // when the component becomes active.
    object->SetActive(false);
    auto button = object->AddComponent<Cogfront::Entities::CloudSave::View::ForceSaveButton>();
    button->m_Button = object->AddComponent<Engine::Button>();
    button->m_AllSavedToggle = object->AddComponent<SavedToggle>();
    object->SetActive(true);
    button->UpdateState();
    EXPECT_FALSE(button->m_AllSavedToggle->State()) << "nothing uploaded yet";

    cloud->scripts[Operation::Save] = ScriptedCloudSaveService::Script{7004, false, "cloud save failed", 0};
    button->m_Button->Press();
    Step(2);
    // The payload was built and the vault marked clean, but the refused upload made it dirty
    // again, so the toggle must not show everything as saved.
    EXPECT_FALSE(button->m_AllSavedToggle->State());
    EXPECT_FALSE(manager->IsAllSaved());

    cloud->scripts.clear();
    serverNow = At(3);
    // Nothing has changed since the failed press. The vault is sent because the failed batch
    // stayed dirty, and the stamp 3 proves that this press uploaded it.
    button->m_Button->Press();
    Step(2);
    EXPECT_TRUE(button->m_AllSavedToggle->State());
    EXPECT_EQ(CloudTimes().at("_Vault"), At(3));
}

} // namespace CloudSyncTests
