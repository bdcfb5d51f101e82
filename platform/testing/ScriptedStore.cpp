/*
 * Plays a device store for tests by turning scripted settings into queued answers. Install hands
 * the store to PurchasingClient; Initialize then passes the callback to `_answers`, and later
 * requests queue lambdas there that report to it. A request reads the script and `delayFrames`
 * when it is called and the lambda carries copies, so changing the script affects later requests
 * but not answers already queued. Initialize has to come first, since it is what supplies the
 * callback.
 */
#include "platform/testing/ScriptedStore.h"

#include <algorithm>

#include "platform/purchasing/PurchasingClient.h"

namespace Engine::Purchasing
{

std::shared_ptr<ScriptedStore> ScriptedStore::Install()
{
    // Ownership is shared: the client gets one pointer and the test keeps another to edit the
    // script and read the journal.
    auto store = std::make_shared<ScriptedStore>();
    PurchasingClient::SetDeviceStore(store);
    return store;
}

void ScriptedStore::Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<IStoreCallback> callback)
{
    std::string names;
    for (const ProductDefinition& product : products)
        names += (names.empty() ? "" : ",") + product.storeSpecificId;
    journal.push_back("Initialize " + names);
    configured = products;
    // Set before anything is queued below, so the answers of this start go to the new callback. It
    // is a weak pointer, so the store does not keep its listener alive.
    _answers->SetCallback(std::move(callback));
    switch (start)
    {
    case Start::Succeed:
    {
        // Stands in for products without an entry in `metadata`. Decimal(99, 2) is 99 with two
        // decimals, matching the "$0.99" text.
        ProductMetadata fallback;
        fallback.localizedPriceString = "$0.99";
        fallback.isoCurrencyCode = "USD";
        fallback.localizedPrice = Decimal(99, 2);
        std::vector<ProductDescription> described;
        for (const ProductDefinition& product : products)
        {
            // An unavailable product is left out of the answer rather than reported as an error;
            // the start still succeeds, even if the list ends up empty.
            if (std::find(unavailable.begin(), unavailable.end(), product.storeSpecificId) != unavailable.end())
                continue;
            fallback.localizedTitle = product.storeSpecificId;
            described.push_back(DescribeProduct(product, metadata, fallback));
        }
        _answers->After(delayFrames, [described](IStoreCallback& answer) { answer.OnProductsRetrieved(described); });
        break;
    }
    case Start::Fail:
        _answers->After(delayFrames, [reason = startFailure, message = startMessage](IStoreCallback& answer) {
            answer.OnSetupFailed(reason, message);
        });
        break;
    case Start::Disconnect:
        _answers->After(delayFrames, [](IStoreCallback& answer) {
            // Both answers come in the same frame, the disconnection first, so a listener sees the
            // cause before the failed setup.
            answer.OnServiceDisconnected();
            answer.OnSetupFailed(InitializationFailureReason::PurchasingUnavailable, "Billing disconnected");
        });
        break;
    case Start::Never:
        break;
    }
}

void ScriptedStore::Purchase(const std::string& storeSpecificId)
{
    journal.push_back("Purchase " + storeSpecificId);
    PurchaseScript script;
    if (auto found = purchases.find(storeSpecificId); found != purchases.end())
        script = found->second;
    // Numbers rise with each purchase whatever its outcome: the first gets "T1" and "receipt-T1",
    // the next "T2".
    const std::string transaction = "T" + std::to_string(++_transactions);
    const std::string receipt = "receipt-" + transaction;
    // Recorded before the outcome is known, so LastTransaction also gives the ID of a purchase
    // that fails or never answers.
    _lastTransaction[storeSpecificId] = transaction;
    const std::string id = storeSpecificId;
    switch (script.outcome)
    {
    case Outcome::Approve:
        _answers->After(delayFrames,
                        [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(id, receipt, transaction); });
        break;
    case Outcome::Fail:
        _answers->After(delayFrames, [=](IStoreCallback& answer) {
            answer.OnPurchaseFailed(id, script.reason, script.code, script.message);
        });
        break;
    case Outcome::Cancel:
        _answers->After(delayFrames, [=](IStoreCallback& answer) {
            answer.OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled,
                                    StoreSpecificPurchaseErrorCode::UserCancelled, "");
        });
        break;
    case Outcome::DeferThenApprove:
    case Outcome::DeferThenFail:
    {
        _answers->After(delayFrames,
                        [=](IStoreCallback& answer) { answer.OnPurchaseDeferred(id, receipt, transaction); });
        const bool approve = script.outcome == Outcome::DeferThenApprove;
        // At least one frame separates the deferral from its end, even for a `deferralFrames` of 0
        // or less. With `delayFrames` 1 and `deferralFrames` 3 the waits are 1 and 4 frames. An
        // approval repeats the deferred receipt and transaction ID, so the two can be matched.
        _answers->After(delayFrames + std::max(1, script.deferralFrames), [=](IStoreCallback& answer) {
            if (approve)
                answer.OnPurchaseSucceeded(id, receipt, transaction);
            else
                answer.OnPurchaseFailed(id, PurchaseFailureReason::PaymentDeclined,
                                        StoreSpecificPurchaseErrorCode::PaymentDeclined, "");
        });
        break;
    }
    case Outcome::Never:
        break;
    }
}

void ScriptedStore::RestoreTransactions()
{
    journal.push_back("Restore");
    _answers->After(delayFrames, [success = restoreSucceeds, error = restoreError](IStoreCallback& answer) {
        answer.OnRestoreFinished(success, success ? std::string() : error);
    });
}

void ScriptedStore::DeliverPurchase(const std::string& storeSpecificId, const std::string& receipt,
                                    const std::string& transactionId)
{
    // Bypasses the script: nothing is journalled and LastTransaction does not change.
    _answers->After(delayFrames, [=](IStoreCallback& answer) {
        answer.OnPurchaseSucceeded(storeSpecificId, receipt, transactionId);
    });
}

std::string ScriptedStore::LastTransaction(const std::string& storeSpecificId) const
{
    const auto found = _lastTransaction.find(storeSpecificId);
    return found == _lastTransaction.end() ? std::string() : found->second;
}

} // namespace Engine::Purchasing
