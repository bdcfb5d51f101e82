/*
 * Drives the purchasing client from start to delivery against a store double and checks what a
 * listener hears. Start builds a new listener and session, the test then acts through the
 * controller, and Step runs the frames in which the store's answers arrive. Expectations compare
 * the listener's list of text lines, so they check order and count as well as content. The first
 * fixture scripts the store's outcomes; the second derives from it and swaps in the FakeStore.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/io/FileText.h"
#include "platform/purchasing/FakeStore.h"
#include "platform/purchasing/PurchasingClient.h"
#include "platform/runtime/Application.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedStore.h"

namespace Engine::Purchasing::ClientTests
{
namespace
{
using Strings = std::vector<std::string>;

/// Records what the client tells it and answers deliveries by script.
class RecordingListener final : public IStoreListener
{
public:
    void OnInitialized(IStoreController& storeController, IExtensionProvider& provider) override
    {
        controller = &storeController;
        extensions = &provider;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override
    {
        heard.push_back("init failed " + InitializationFailureReasonName(reason));
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override
    {
        heard.push_back("init failed " + InitializationFailureReasonName(reason) + ": " + message);
    }
    // Records the definition ID and transaction ID, as in "process gems T1", then returns whatever
    // `answer` holds at that moment. A test that wants Pending has to set it before the step that
    // delivers.
    PurchaseProcessingResult ProcessPurchase(const Ptr<Product>& product) override
    {
        heard.push_back("process " + product->definition().id + " " + product->transactionID());
        return answer;
    }
    void OnPurchaseFailed(const Ptr<Product>& product, PurchaseFailureReason reason) override
    {
        heard.push_back("failed " + product->definition().id + " " + PurchaseFailureReasonName(reason));
    }
    void OnPurchaseFailed(const Ptr<Product>& product, const PurchaseFailureDescription& description) override
    {
        heard.push_back("failed " + product->definition().id + " " + PurchaseFailureReasonName(description.reason) +
                        ": " + description.message);
    }

    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    Strings heard;
    // Null until OnInitialized, and not owned. Tests that go through it need a start that
    // succeeded.
    IStoreController* controller = nullptr;
    IExtensionProvider* extensions = nullptr;
};

class PurchasingClientTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        store = ScriptedStore::Install();
    }

    /// A fresh listener and store session over the same save folder, started and stepped until it answered.
    void Start(AppStore appStore = AppStore::GooglePlay)
    {
        StandardPurchasingModule::SetAppStore(appStore);
        // Each start replaces the listener, so `heard` covers one session and `answer` is back to
        // Complete.
        listener = std::make_shared<RecordingListener>();
        ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
        // Two IDs are in play: tests pass "gems" to the controller but script the store under
        // "gp.gems". The product "noads" has no store ID of its own and reaches the store as
        // "noads".
        builder.AddProduct("gems", ProductType::Consumable, {{"GooglePlay", "gp.gems"}});
        builder.AddProduct("noads", ProductType::NonConsumable);
        PurchasingClient::Initialize(listener, builder);
        Step();
    }

    std::shared_ptr<ScriptedStore> store;
    std::shared_ptr<RecordingListener> listener;
};

TEST_F(PurchasingClientTest, StartsWithTheStoreIDsOfTheSelectedStoreAndMarksUnsoldProductsUnavailable)
{
    store->unavailable = {"noads"};
    Start();
    EXPECT_EQ(store->journal, Strings{"Initialize gp.gems,noads"});
    // A fatal check, since the controller used below would still be null after a failed start.
    ASSERT_EQ(listener->heard, Strings{"initialized"});
    EXPECT_TRUE(listener->controller->products()->WithID("gems")->availableToPurchase());
    EXPECT_FALSE(listener->controller->products()->WithID("noads")->availableToPurchase());
    // Start selects Google Play by default, so its extension is found while the Apple one comes
    // back null.
    EXPECT_NE(listener->extensions->GetExtension<IGooglePlayStoreExtensions>(), nullptr);
    EXPECT_EQ(listener->extensions->GetExtension<IAppleExtensions>(), nullptr);
}

TEST_F(PurchasingClientTest, WithoutADeviceStoreTheStartFailsAsUnavailable)
{
    PurchasingClient::SetDeviceStore(nullptr);
    Start();
    // A single line with a message shows that the failure came through the overload that takes
    // one; the other overload would have recorded the reason alone.
    EXPECT_EQ(listener->heard, Strings{"init failed PurchasingUnavailable: No store is available on this device"});
}

TEST_F(PurchasingClientTest, APendingPurchaseReturnsAtEachStartUntilConfirmedThenNever)
{
    Start();
    listener->answer = PurchaseProcessingResult::Pending;
    listener->controller->InitiatePurchase("gems");
    Step();
    Start();
    // The new listener hears T1 without any InitiatePurchase in its session: the open purchase
    // came back with the start, under its old transaction ID.
    ASSERT_EQ(listener->heard, (Strings{"initialized", "process gems T1"}));
    listener->controller->ConfirmPendingPurchase(listener->controller->products()->WithID("gems"));
    Start();
    EXPECT_EQ(listener->heard, Strings{"initialized"});
}

TEST_F(PurchasingClientTest, MalformedDeliveriesAreLoggedAndDropped)
{
    Start();
    listener->controller->InitiatePurchase("gems");
    Step();
    // Drops the lines of the start and the regular purchase, so the final check for an empty list
    // covers the malformed deliveries alone.
    listener->heard.clear();
    struct Case
    {
        const char* id;
        const char* receipt;
        const char* transaction;
        const char* logged;
    };
    // Each row has one defect: an ID nobody configured, an empty ID, an empty receipt, and a
    // repeated transaction. The last row depends on the purchase above, which was answered
    // Complete under T1; X1 to X3 are new, so those rows cannot be dropped as repeats.
    const Case cases[] = {
        {"unknown", "r", "X1", "a purchase of 'unknown', which it does not sell"},
        {"", "r", "X2", "a purchase of a product without an ID"},
        {"gp.gems", "", "X3", "without a receipt or transaction ID"},
        {"gp.gems", "receipt-T1", "T1", "Transaction 'T1' was delivered after it was completed"},
    };
    for (const Case& c : cases)
    {
        store->DeliverPurchase(c.id, c.receipt, c.transaction);
        Step();
        EXPECT_TRUE(log().ContainsFragment(c.logged)) << c.logged;
    }
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(PurchasingClientTest, ADeferredPurchaseIsSeenAsDeferredThenDeliveredWhenApproved)
{
    store->purchases["gp.gems"] = {ScriptedStore::Outcome::DeferThenApprove, {}, {}, {}, 3};
    Start();
    listener->controller->InitiatePurchase("gems");
    Step();
    // The listener is already handed the purchase while it is deferred. ProcessPurchase alone
    // therefore does not tell whether it was approved; IsPurchasedProductDeferred does.
    ASSERT_EQ(listener->heard, (Strings{"initialized", "process gems T1"}));
    auto* googlePlay = listener->extensions->GetExtension<IGooglePlayStoreExtensions>();
    EXPECT_TRUE(googlePlay->IsPurchasedProductDeferred(listener->controller->products()->WithID("gems")));
    Step(3);
    // Approval delivers T1 a second time, although the listener answered Complete to the first
    // delivery.
    EXPECT_EQ(listener->heard, (Strings{"initialized", "process gems T1", "process gems T1"}));
    EXPECT_FALSE(googlePlay->IsPurchasedProductDeferred(listener->controller->products()->WithID("gems")));
}

TEST_F(PurchasingClientTest, ARestoreDeliversCompletedNonConsumablesAgainAndReportsItsEnd)
{
    Start();
    listener->controller->InitiatePurchase("noads");
    Step();
    // The first delivery went to the previous listener, so the "process noads T1" checked below
    // belongs to this session.
    Start();
    std::vector<std::string> ends;
    // The completion captures `ends` by reference and runs during a later step, so the vector has
    // to outlive that step. A bool prints as 1 or 0 with the error appended: success without an
    // error gives "1", failure gives "0Restore failed".
    listener->extensions->GetExtension<IGooglePlayStoreExtensions>()->RestoreTransactions(
        [&](bool success, const std::string& error) { ends.push_back(std::to_string(success) + error); });
    Step();
    EXPECT_EQ(listener->heard, (Strings{"initialized", "process noads T1"}));
    store->restoreSucceeds = false;
    listener->extensions->GetExtension<IGooglePlayStoreExtensions>()->RestoreTransactions(
        [&](bool success, const std::string& error) { ends.push_back(std::to_string(success) + error); });
    Step();
    EXPECT_EQ(ends, (Strings{"1", "0Restore failed"}));
}

TEST_F(PurchasingClientTest, ADamagedTransactionsFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // Opening a file for writing does not create its folders.
    std::filesystem::create_directories(PurchasingClient::TransactionsFile().parent_path());
    {
        std::FILE* file = std::fopen(PurchasingClient::TransactionsFile().c_str(), "w");
        // The array and object are never closed, so this is not valid JSON. It is written before
        // Start because the client has to find it while starting.
        std::fputs("{\"open\": [", file);
        std::fclose(file);
    }
    Start();
    EXPECT_EQ(listener->heard, Strings{"initialized"});
    EXPECT_TRUE(log().ContainsFragment("could not be read"));
    std::filesystem::path aside = PurchasingClient::TransactionsFile();
    // Appends to the file name itself; the /= operator would have added a path component instead.
    aside += ".damaged";
    EXPECT_EQ(ReadAllText(aside), "{\"open\": [");
}

TEST_F(PurchasingClientTest, AFailureWithAMessageIsDescribedAndRemembered)
{
    store->purchases["gp.gems"] = {ScriptedStore::Outcome::Fail, PurchaseFailureReason::PaymentDeclined,
                                   StoreSpecificPurchaseErrorCode::PaymentDeclined, "card refused"};
    Start();
    listener->controller->InitiatePurchase("gems");
    Step();
    // The text after the colon can only come from the overload that takes a description.
    EXPECT_EQ(listener->heard.back(), "failed gems PaymentDeclined: card refused");
    auto* history = listener->extensions->GetExtension<ITransactionHistoryExtensions>();
    EXPECT_EQ(history->GetLastStoreSpecificPurchaseErrorCode(), StoreSpecificPurchaseErrorCode::PaymentDeclined);
    EXPECT_EQ(history->GetLastPurchaseFailureDescription()->message, "card refused");
}

/// The headless device's store: it sells every product with a price and metadata and approves purchases.
class FakeStoreTest : public PurchasingClientTest
{
protected:
    void SetUp() override
    {
        // The base installs the ScriptedStore, so the fake is set afterwards to be the device
        // store when Start runs.
        PurchasingClientTest::SetUp();
        fake = std::make_shared<FakeStore>();
        PurchasingClient::SetDeviceStore(fake);
    }

    std::shared_ptr<FakeStore> fake;
};

TEST_F(FakeStoreTest, SellsEveryProductWithItsMetadataOrTheDefaultPrice)
{
    ProductMetadata gems;
    gems.localizedTitle = "Gem pouch";
    gems.localizedDescription = "100 gems";
    gems.localizedPriceString = "4,99 €";
    gems.isoCurrencyCode = "EUR";
    // 499 with two decimal places, which is 4.99.
    gems.localizedPrice = Decimal(499, 2);
    // Set under the store's ID, not "gems", and before Start, because metadata arrives with the
    // products when the store starts.
    fake->SetMetadata("gp.gems", gems);
    Start();
    ASSERT_EQ(listener->heard, Strings{"initialized"});
    const ProductMetadata& sold = listener->controller->products()->WithID("gems")->metadata();
    EXPECT_EQ(sold.localizedPriceString, "4,99 €");
    EXPECT_EQ(sold.localizedPrice, Decimal(499, 2));
    EXPECT_EQ(sold.localizedTitle, "Gem pouch");
    const Ptr<Product> noads = listener->controller->products()->WithID("noads");
    EXPECT_TRUE(noads->availableToPurchase());
    // Nothing was set for "noads", so it gets the default price, and its ID serves as title.
    EXPECT_EQ(noads->metadata().localizedPriceString, "$0.99");
    EXPECT_EQ(noads->metadata().localizedPrice, Decimal(99, 2));
    EXPECT_EQ(noads->metadata().isoCurrencyCode, "USD");
    EXPECT_EQ(noads->metadata().localizedTitle, "noads");
}

TEST_F(FakeStoreTest, ApprovesPurchasesAndHoldsThoseOfDeferredProductsAsDeferredFirst)
{
    fake->SetDeferred("gp.gems", true);
    Start();
    // Both purchases are made before any frame runs, so one step delivers both, numbered in the
    // order they were made.
    listener->controller->InitiatePurchase("noads");
    listener->controller->InitiatePurchase("gems");
    Step();
    ASSERT_EQ(listener->heard, (Strings{"initialized", "process noads fake-1", "process gems fake-2"}));
    auto* googlePlay = listener->extensions->GetExtension<IGooglePlayStoreExtensions>();
    const Ptr<Product> gems = listener->controller->products()->WithID("gems");
    EXPECT_TRUE(googlePlay->IsPurchasedProductDeferred(gems));
    // The fake approves on the next frame and delivers fake-2 again.
    Step();
    EXPECT_FALSE(googlePlay->IsPurchasedProductDeferred(gems));
    EXPECT_EQ(listener->heard.back(), "process gems fake-2");
}

} // namespace
} // namespace Engine::Purchasing::ClientTests
