#include "platform/testing/ScriptedStore.h"

#include <algorithm>

#include "platform/purchasing/PurchasingClient.h"
#include "platform/runtime/Runtime.h"

namespace Engine::Purchasing
{

std::shared_ptr<ScriptedStore> ScriptedStore::Install()
{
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
    _callback = std::move(callback);
    switch (start)
    {
    case Start::Succeed:
    {
        std::vector<ProductDescription> described;
        for (const ProductDefinition& product : products)
        {
            if (std::find(unavailable.begin(), unavailable.end(), product.storeSpecificId) != unavailable.end())
                continue;
            ProductMetadata data;
            if (auto found = metadata.find(product.storeSpecificId); found != metadata.end())
                data = found->second;
            else
            {
                data.localizedTitle = product.storeSpecificId;
                data.localizedPriceString = "$0.99";
                data.isoCurrencyCode = "USD";
                data.localizedPrice = Decimal(99, 2);
            }
            described.push_back({product.storeSpecificId, data});
        }
        After(delayFrames, [described](IStoreCallback& answer) { answer.OnProductsRetrieved(described); });
        break;
    }
    case Start::Fail:
        After(delayFrames, [reason = startFailure, message = startMessage](IStoreCallback& answer) {
            answer.OnSetupFailed(reason, message);
        });
        break;
    case Start::Disconnect:
        After(delayFrames, [](IStoreCallback& answer) {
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
    const std::string transaction = "T" + std::to_string(++_transactions);
    const std::string receipt = "receipt-" + transaction;
    _lastTransaction[storeSpecificId] = transaction;
    const std::string id = storeSpecificId;
    switch (script.outcome)
    {
    case Outcome::Approve:
        After(delayFrames, [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(id, receipt, transaction); });
        break;
    case Outcome::Fail:
        After(delayFrames,
              [=](IStoreCallback& answer) { answer.OnPurchaseFailed(id, script.reason, script.code, script.message); });
        break;
    case Outcome::Cancel:
        After(delayFrames, [=](IStoreCallback& answer) {
            answer.OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled,
                                    StoreSpecificPurchaseErrorCode::UserCancelled, "");
        });
        break;
    case Outcome::DeferThenApprove:
    case Outcome::DeferThenFail:
    {
        After(delayFrames, [=](IStoreCallback& answer) { answer.OnPurchaseDeferred(id, receipt, transaction); });
        const bool approve = script.outcome == Outcome::DeferThenApprove;
        After(delayFrames + std::max(1, script.deferralFrames), [=](IStoreCallback& answer) {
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
    After(delayFrames, [success = restoreSucceeds, error = restoreError](IStoreCallback& answer) {
        answer.OnRestoreFinished(success, success ? std::string() : error);
    });
}

void ScriptedStore::DeliverPurchase(const std::string& storeSpecificId, const std::string& receipt,
                                    const std::string& transactionId)
{
    After(delayFrames,
          [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(storeSpecificId, receipt, transactionId); });
}

std::string ScriptedStore::LastTransaction(const std::string& storeSpecificId) const
{
    const auto found = _lastTransaction.find(storeSpecificId);
    return found == _lastTransaction.end() ? std::string() : found->second;
}

void ScriptedStore::After(int frames, std::function<void(IStoreCallback&)> answer)
{
    _queue.push_back({std::max(1, frames), std::move(answer)});
    if (_hooked || Runtime::Current() == nullptr)
        return;
    _hooked = true;
    // The hook holds the store weakly: it goes with the runtime, and does nothing once the store is gone.
    Runtime::Current()->AddPhaseHook(FramePhase::Update, [weak = weak_from_this()] {
        if (auto store = weak.lock())
            store->Tick();
    });
}

void ScriptedStore::Tick()
{
    std::vector<std::function<void(IStoreCallback&)>> due;
    for (auto it = _queue.begin(); it != _queue.end();)
    {
        if (--it->frames <= 0)
        {
            due.push_back(std::move(it->answer));
            it = _queue.erase(it);
        }
        else
            ++it;
    }
    for (auto& answer : due)
        if (auto callback = _callback.lock())
            answer(*callback);
}

} // namespace Engine::Purchasing
