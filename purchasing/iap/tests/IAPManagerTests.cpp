/*
 * Runs the purchase manager against a scripted store, a fake backend and recording listeners, over
 * real save files. Load wires a manager, lets the backend answer and steps a frame; a purchase
 * then goes from InitiatePurchase through the store to the listeners and on to the result and
 * claim events. Tests read three traces: the store's journal, the listeners' shared journal and
 * the logger's lines. Restart replaces the manager, backend and logger but keeps the store and the
 * saves, which is how unfinished purchases are followed across sessions.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/api/IGameServicesManager.h"
#include "core/testing/GameTestSupport.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/purchasing/PurchasingClient.h"
#include "platform/runtime/Application.h"
#include "platform/testing/ScriptedStore.h"
#include "purchasing/iap/CustomProductCatalogItem.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/iap/WebGLIAPManager.h"
#include "purchasing/iap/XSollaPurchasingModule.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Vesk::Purchasing::ManagerTests
{
namespace
{
using namespace Engine::Purchasing;
using GameTests::AGame;
using Strings = std::vector<std::string>;
using GameState = Vesk::GameServices::IGameServicesManager::State;
using namespace Vesk::Purchasing::Testing;

class IAPManagerTest : public Vesk::Saving::Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        // The game has to exist before the backend is registered as a service further down.
        CreateGame();
        store = ScriptedStore::Install();
        // The chosen app store decides which store ID override applies. Tests that need another
        // store set it again before they call Load.
        StandardPurchasingModule::SetAppStore(AppStore::GooglePlay);
        ProductCatalog catalog;
        // Three consumables and, below, one non-consumable. Their order matters to the tests,
        // which expect the store to be started with "a,b,x,noads".
        for (const char* id : {"a", "b", "x"})
            catalog.Add({id, ProductType::Consumable, {}, {}});
        catalog.Add({"noads", ProductType::NonConsumable, {}, {}});
        // Set before a manager is loaded, since the products are passed to the store during
        // start-up. A test with its own catalogue replaces this one ahead of Load for the same
        // reason.
        ProductCatalog::SetDefaultCatalog(catalog);
        gameServices = std::make_shared<FakeGameServices>();
        AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
    }

    void TearDown() override
    {
        manager.reset();
        first.reset();
        second.reset();
        SaveFixture::TearDown();
    }

    // The name prefixes the listener's journal lines, as in "First process x", and ids are the
    // products it answers for.
    Engine::Ptr<ScriptedListener> MakeListener(const std::string& name, Strings ids)
    {
        auto listener = Engine::GameObject::Create(name)->AddComponent<ScriptedListener>();
        listener->SetName(name);
        listener->ids = std::move(ids);
        return listener;
    }

    /// A manager with the listeners and a recording logger, loaded; the backend answers as told.
    void Load(std::optional<GameState> backend = GameState::Initialized)
    {
        manager = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
        logger = std::make_shared<RecordingLogger>();
        // Registered ahead of Load, so that the messages of the start itself are recorded too.
        manager->RegisterLogger(logger);
        // Listeners are optional, and the order in which they are added is the order in which they
        // are asked.
        if (first)
            manager->PurchaseListeners().push_back(first);
        if (second)
            manager->PurchaseListeners().push_back(second);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        // Passing nullopt leaves the backend silent, which holds the store's start back.
        if (backend)
            gameServices->Finish(*backend);
        // The store reports a successful start one frame after it was asked, so this step is what
        // makes the manager initialised.
        Step();
    }

    /// The manager is gone and a new one starts over the same save folder.
    void Restart()
    {
        Engine::DestroyImmediate(manager->gameObject());
        // The old backend has already given its answer, so a new one is registered before Load
        // creates the next manager.
        gameServices = std::make_shared<FakeGameServices>();
        AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
        Load();
    }

    std::shared_ptr<ScriptedStore> store;
    std::shared_ptr<FakeGameServices> gameServices;
    std::shared_ptr<RecordingLogger> logger;
    Engine::Ptr<ScriptedListener> first;
    Engine::Ptr<ScriptedListener> second;
    Engine::Ptr<IAPManager> manager;
};

TEST_F(IAPManagerTest, TheStoreStartsOnlyOnceTheBackendHasAnsweredAndASecondStartIsRefused)
{
    // Load has stepped a frame by now, yet the store's journal is still empty: time alone does not
    // start it, only the backend's answer.
    Load(std::nullopt);
    EXPECT_TRUE(AGame::IsServiceRegistered<IPurchasingManager>());
    EXPECT_TRUE(store->journal.empty());
    // Load has already begun a start that is waiting for the backend, so this second request is
    // turned down with a warning.
    manager->InitializePurchasing();
    EXPECT_TRUE(logger->Has("Warning: InitializePurchasing() - already initializing!"));
    // A failed backend is answer enough: the manager warns and starts the store all the same. The
    // single "Initialize" entry shows that the refused second request was not queued.
    gameServices->Finish(GameState::FailedToInitialize);
    EXPECT_TRUE(logger->Has("Warning: GameServices were not initialized successfully!"));
    EXPECT_EQ(store->journal, Strings{"Initialize a,b,x,noads"});
    EXPECT_FALSE(manager->Initialized());
    Step();
    EXPECT_TRUE(manager->Initialized());
    EXPECT_TRUE(logger->Has("Initialized"));
}

TEST_F(IAPManagerTest, AStartFailureLogsTheReasonsTextAndTheStoresMessage)
{
    const std::pair<InitializationFailureReason, const char*> cases[] = {
        {InitializationFailureReason::PurchasingUnavailable,
         "Error: Initialization failed: PurchasingUnavailable - Probably disabled on device [MESSAGE]: m"},
        {InitializationFailureReason::NoProductsAvailable,
         "Error: Initialization failed: No products available for purchase! [MESSAGE]: m"},
        {InitializationFailureReason::AppNotKnown, "Error: Initialization failed: Is your App correctly uploaded on "
                                                   "the relevant publisher console? [MESSAGE]: m"},
    };
    for (const auto& [reason, line] : cases)
    {
        // The outcome is scripted before Load because the start runs inside it. Load also creates
        // a new logger on each pass, so a line logged for an earlier reason cannot satisfy a later
        // check.
        store->start = ScriptedStore::Start::Fail;
        store->startFailure = reason;
        store->startMessage = "m";
        Load();
        EXPECT_TRUE(logger->Has(line)) << line;
        EXPECT_FALSE(manager->Initialized());
        // Removes this pass's manager before the next Load creates another.
        Engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(IAPManagerTest, StoreIDOverridesReachTheStoreThatRuns)
{
    CustomProductCatalogItem item("  gems ", ProductType::Consumable);
    item.SetStoreIDOverride("GooglePlay", "gp.gems");
    item.SetStoreIDOverride("XSolla", "xs.gems");
    ProductCatalog catalog;
    catalog.Add(item.ConvertToCatalogItem());
    ProductCatalog::SetDefaultCatalog(catalog);
    Load();
    // Google Play is the app store set in SetUp, so its override is used and the XSolla one
    // ignored.
    EXPECT_EQ(store->journal, Strings{"Initialize gp.gems"});

    /// A web store registered by a sub-module runs instead, with its own IDs.
    class WebStoreModule final : public ACustomPurchasingSubModule
    {
    public:
        using ACustomPurchasingSubModule::Configure;
        void Configure() override { RegisterStore("XSolla", web); }
        std::shared_ptr<ScriptedStore> web = std::make_shared<ScriptedStore>();
    };
    Engine::DestroyImmediate(manager->gameObject());
    manager = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
    auto module = std::make_shared<WebStoreModule>();
    // The null entry checks that an empty slot in the list is skipped and the module after it
    // still gets configured.
    manager->GetCustomPurchasingModule()->PurchasingSubModules() = {nullptr, module};
    // Without the wait, InitializePurchasing reaches the store at once, so neither Load nor a
    // backend answer is needed here.
    manager->SetWaitForGameServices(false);
    manager->InitializePurchasing();
    EXPECT_EQ(module->web->journal, Strings{"Initialize xs.gems"});
}

TEST_F(IAPManagerTest, OnePurchaseAtATimeUnlessTheLockIsOffAndAFailureFreesOnlyItsOwnProduct)
{
    first = MakeListener("First", {"a", "b"});
    // "a" never gets an answer and so holds the lock until it is switched off; "b" is cancelled by
    // the store.
    store->purchases["a"] = ScriptedStore::Script(ScriptedStore::Outcome::Never);
    store->purchases["b"] = ScriptedStore::Script(ScriptedStore::Outcome::Cancel);
    Load();
    EXPECT_TRUE(manager->InitiatePurchase("a"));
    EXPECT_FALSE(manager->InitiatePurchase("b"));
    EXPECT_TRUE(logger->Has("Warning: InitiatePurchase for 'b' - Another purchase is in progress! 'a'"));
    // Reported by hand while "a" holds the lock. The listener still hears of it, but only a
    // failure of the product that holds the lock may free it.
    manager->OnPurchaseFailed(manager->GetProduct("b"), PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(manager->CurrentPurchaseID(), "a") << "another product's failure leaves the lock";

    // With the lock off a second purchase may start beside "a", and the current ID moves to the
    // newest one, "b".
    manager->SetEnableSinglePurchaseLock(false);
    EXPECT_TRUE(manager->InitiatePurchase("b"));
    EXPECT_EQ(manager->CurrentPurchaseID(), "b");
    // "Purchase b" appears once, because the attempt refused by the lock did not reach the store.
    EXPECT_EQ(store->journal, (Strings{"Initialize a,b,x,noads", "Purchase a", "Purchase b"}));
    Step();
    EXPECT_EQ(manager->CurrentPurchaseID(), std::nullopt) << "its own failure frees it";
    // "b" fails twice in the journal: first from the direct call above, then from the store's
    // scripted cancellation.
    EXPECT_EQ(GameTests::Journal(), (Strings{"First initiated a", "First failed b UserCancelled", "First initiated b",
                                             "First failed b UserCancelled"}));
}

TEST_F(IAPManagerTest, ListenersAreAskedInOrderUntilOneCompletesAndTheResultComesBeforeTheClaim)
{
    first = MakeListener("First", {"x"});
    second = MakeListener("Second", {"x"});
    // Pending from one listener does not end the round; the manager goes on to Second, which
    // completes the purchase.
    first->answer = PurchaseProcessingResult::Pending;
    Load();
    Strings events;
    manager->OnPurchaseResultEvent().AddListener(
        [&](const Engine::Ptr<Product>&, bool purchased, bool consumed, PurchaseFailureReason) {
            // A bool turns into 1 or 0 here, so "result 11" means both purchased and consumed.
            events.push_back("result " + std::to_string(purchased) + std::to_string(consumed));
        });
    manager->OnPurchaseClaimedEvent().AddListener(
        [&](const Engine::Ptr<Product>& product) { events.push_back("claimed " + product->definition().id); });
    GameTests::Journal().clear();
    manager->InitiatePurchase("x");
    Step();
    EXPECT_EQ(GameTests::Journal(),
              (Strings{"First initiated x", "Second initiated x", "First process x", "Second process x"}));
    EXPECT_EQ(events, (Strings{"result 11", "claimed x"}));

    // Once First completes, Second is no longer asked to process the purchase, though it is still
    // told that one was initiated.
    first->answer = PurchaseProcessingResult::Complete;
    GameTests::Journal().clear();
    manager->InitiatePurchase("x");
    Step();
    EXPECT_EQ(GameTests::Journal(), (Strings{"First initiated x", "Second initiated x", "First process x"}));
}

TEST_F(IAPManagerTest, APurchaseNoListenerTakesStaysPending)
{
    Load();
    // Switched off so that the purchase goes ahead although no listener is registered for "x".
    manager->SetCheckListenerBeforePurchase(false);
    std::vector<bool> consumed;
    manager->OnPurchaseResultEvent().AddListener([&](const Engine::Ptr<Product>&, bool, bool wasConsumed,
                                                     PurchaseFailureReason) { consumed.push_back(wasConsumed); });
    manager->InitiatePurchase("x");
    Step();
    // One result event arrives, and it says the purchase was not consumed.
    EXPECT_EQ(consumed, std::vector<bool>{false});
    EXPECT_TRUE(logger->Has("Error: Purchase not correctly processed for product \"x\""));
    EXPECT_TRUE(logger->Has("Warning: Product 'x' wasn't awarded - stays in pending state"));
}

TEST_F(IAPManagerTest, APendingPurchaseReturnsAfterARestartUntilCompletedThenNever)
{
    first = MakeListener("First", {"x"});
    first->answer = PurchaseProcessingResult::Pending;
    Load();
    manager->InitiatePurchase("x");
    Step();
    GameTests::Journal().clear();
    Restart();
    // The store delivers the unfinished purchase again on start, without a new InitiatePurchase.
    EXPECT_EQ(GameTests::Journal(), Strings{"First process x"});
    first->answer = PurchaseProcessingResult::Complete;
    Restart();
    Restart();
    // The journal is not cleared between the last two restarts. The first of them delivers "x" and
    // completes it, adding the second entry; the other adds nothing, as no purchase is open any
    // more.
    EXPECT_EQ(GameTests::Journal(), (Strings{"First process x", "First process x"}));
}

TEST_F(IAPManagerTest, ADeferredPurchaseReleasesTheLockAndIsAwardedOnApproval)
{
    first = MakeListener("First", {"x", "a"});
    // The store defers "x" first and approves it later, within the five steps taken further down.
    store->purchases["x"] = ScriptedStore::Script(ScriptedStore::Outcome::DeferThenApprove, 5);
    Load();
    int claimed = 0;
    manager->OnPurchaseClaimedEvent().AddListener([&](const Engine::Ptr<Product>&) { ++claimed; });
    manager->InitiatePurchase("x");
    Step();
    EXPECT_TRUE(logger->Has("The purchase is Deferred 'x'"));
    EXPECT_TRUE(logger->Has("GP Purchase deferred: x"));
    EXPECT_TRUE(manager->IsProductDeferred("x"));
    EXPECT_EQ(manager->CurrentPurchaseID(), std::nullopt) << "a deferred purchase holds no other purchase back";
    EXPECT_TRUE(manager->InitiatePurchase("a"));
    Step(5);
    EXPECT_FALSE(manager->IsProductDeferred("x"));
    // One claim is for "a", bought while "x" was waiting, and one for "x" itself on approval.
    EXPECT_EQ(claimed, 2);
    Restart();
    EXPECT_EQ(claimed, 2) << "nothing is left open";
}

TEST_F(IAPManagerTest, AnAwardedTransactionDeliveredAgainCompletesWithoutASecondAward)
{
    first = MakeListener("First", {"noads"});
    Load();
    manager->InitiatePurchase("noads");
    Step();
    // Cleared after the original award, so that an entry found later could come only from the
    // restore.
    GameTests::Journal().clear();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The store delivers the purchase again under its old transaction, "T1". The manager finds
    // that ID among the awarded ones and completes it without asking a listener, which keeps the
    // journal empty.
    manager->RestoreTransactions();
    Step();
    EXPECT_FALSE(manager->RestoringTransactions());
    EXPECT_TRUE(GameTests::Journal().empty()) << "the restored purchase was awarded already";
    EXPECT_TRUE(logger->Has("Product 'noads' was already awarded for transaction 'T1' - completing it"));
    EXPECT_TRUE(logger->Has("Transactions restored:True, errorMsg:"));
}

TEST_F(IAPManagerTest, TheAwardIsWrittenBeforeTheStoreIsToldAndAnEmptyTransactionIsNotRemembered)
{
    /// Grants into a save written at the end of the frame, as the wallet's claimers do.
    using GrantStorage = Saving::Dirty::JsonDataStorageDirty<AwardedTransactionsSaveData>;
    auto grants = Engine::MakeObject<GrantStorage>("grants", "", true, false, "dat");
    first = MakeListener("First", {"x"});
    Load();
    manager->OnPurchaseClaimedEvent().AddListener([&](const Engine::Ptr<Product>& product) {
        grants->Data()->TransactionIDs.push_back(product->definition().id);
        // Only marks the save for writing at the end of the frame. No frame is stepped before the
        // file is read below, so it can exist only if ProcessPurchase writes pending saves before
        // returning.
        grants->SetDirty(Saving::Dirty::DirtyFlag::OnEndOfFrame);
    });
    const Engine::Ptr<Product> product = manager->GetProduct("x");
    // The receipt and transaction are set by hand and ProcessPurchase is called directly, so the
    // check does not depend on the store's timing.
    product->SetPurchase("receipt", "T9");
    ASSERT_EQ(manager->ProcessPurchase(product), PurchaseProcessingResult::Complete);
    const auto written = ReadSaveFile("grants.dat");
    ASSERT_TRUE(written.has_value()) << "written before the store hears of the completion";
    EXPECT_NE(written->find("\"x\""), std::string::npos);
    // A missing file becomes an empty text here, so the check fails cleanly instead of reading an
    // absent value.
    EXPECT_NE(ReadSaveFile(std::string(IAPManager::AWARDED_TRANSACTIONS_SAVE_ID) + ".dat").value_or("").find("T9"),
              std::string::npos);

    // Purchases without a transaction ID cannot be told apart, so remembering the empty one would
    // block every later purchase that lacks an ID. Both calls therefore reach the listener: one
    // entry from "T9" and two from here make three.
    product->SetPurchase("receipt", "");
    manager->ProcessPurchase(product);
    manager->ProcessPurchase(product);
    EXPECT_EQ(GameTests::Journal(), (Strings{"First process x", "First process x", "First process x"}));
    // The test created this storage itself, so it also disposes of it.
    grants->Dispose();
}

TEST_F(IAPManagerTest, ARestoreOnAndroidOfAnotherStoreIsRefusedAndOneOnWindowsEndsWithItsRequest)
{
    // Replaces the Google Play choice from SetUp. On Android a restore is accepted for that store,
    // as the test with "noads" shows, but refused for this one.
    StandardPurchasingModule::SetAppStore(AppStore::AmazonAppStore);
    Load();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    manager->RestoreTransactions();
    EXPECT_TRUE(logger->Has("Warning: RestoreTransactions - Android is not a supported platform"));
    EXPECT_FALSE(manager->RestoringTransactions());

    Engine::DestroyImmediate(manager->gameObject());
    StandardPurchasingModule::SetAppStore(AppStore::WinRT);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WSAPlayerX64);
    Load();
    manager->RestoreTransactions();
    // No frame is stepped after the request: on this platform the restoring state ends with the
    // call itself, while the journal shows that the store was asked.
    EXPECT_FALSE(manager->RestoringTransactions());
    EXPECT_EQ(store->journal.back(), "Restore");
}

TEST_F(IAPManagerTest, TheWebManagerAnswersAsAnUninitialisedManager)
{
    // Adding the component is enough to make it the purchase service, as the last check shows;
    // neither Load nor InitializePurchasing is called.
    auto web = Engine::GameObject::Create("Web")->AddComponent<WebGLIAPManager>();
    auto recording = std::make_shared<RecordingLogger>();
    web->RegisterLogger(recording);
    EXPECT_FALSE(web->Initialized());
    EXPECT_FALSE(web->InitiatePurchase("x"));
    EXPECT_EQ(web->GetProduct("x"), nullptr);
    EXPECT_FALSE(web->GetProductIDs().has_value());
    EXPECT_TRUE(recording->Has("Warning: InitiatePurchase - Purchasing is not initialized!"));
    EXPECT_EQ(AGame::Service<IPurchasingManager>(), std::static_pointer_cast<IPurchasingManager>(web));
}

} // namespace
} // namespace Vesk::Purchasing::ManagerTests
