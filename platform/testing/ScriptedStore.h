#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/purchasing/StoreAnswers.h"
#include "platform/purchasing/StoreBackend.h"

namespace Engine::Purchasing
{

/// A scripted store for tests, installed as the device's store. It answers a frame or more after each request (as
/// a store does, never inside the call), by script: how it starts, how each product's purchases end, how a restore
/// ends; and it delivers malformed purchases on request. Every request is written to `journal`.
class ScriptedStore final : public IStoreBackend
{
public:
    /// How Initialize ends.
    enum class Start
    {
        Succeed,
        /// OnSetupFailed with `startFailure` and `startMessage`.
        Fail,
        /// A disconnection of the billing service, then OnSetupFailed(PurchasingUnavailable, "Billing disconnected").
        Disconnect,
        Never,
    };
    /// How a purchase ends.
    enum class Outcome
    {
        Approve,
        /// OnPurchaseFailed with the script's reason, code and message.
        Fail,
        /// OnPurchaseFailed(UserCancelled).
        Cancel,
        /// Deferred now, approved `deferralFrames` later.
        DeferThenApprove,
        /// Deferred now, declined (PaymentDeclined) `deferralFrames` later.
        DeferThenFail,
        Never,
    };
    struct PurchaseScript
    {
        Outcome outcome = Outcome::Approve;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        StoreSpecificPurchaseErrorCode code = StoreSpecificPurchaseErrorCode::Unknown;
        std::string message;
        int deferralFrames = 1;
    };
    /// A script of that outcome and no failure details.
    static PurchaseScript Script(Outcome outcome, int deferralFrames = 1)
    {
        PurchaseScript script;
        script.outcome = outcome;
        script.deferralFrames = deferralFrames;
        return script;
    }

    /// Makes a store and installs it as the device's store.
    static std::shared_ptr<ScriptedStore> Install();

    Start start = Start::Succeed;
    InitializationFailureReason startFailure = InitializationFailureReason::PurchasingUnavailable;
    std::string startMessage;
    /// Frames each answer waits (at least 1).
    int delayFrames = 1;
    /// Store-specific IDs the store does not sell (reported unavailable).
    std::vector<std::string> unavailable;
    /// Metadata by store-specific ID; a product without gets its ID as title and "0.99" USD.
    std::map<std::string, ProductMetadata> metadata;
    /// Purchase scripts by store-specific ID; the rest are approved.
    std::map<std::string, PurchaseScript> purchases;
    bool restoreSucceeds = true;
    std::string restoreError = "Restore failed";
    /// "Initialize a,b", "Purchase a", "Restore", in order.
    std::vector<std::string> journal;
    /// The products of the last Initialize.
    std::vector<ProductDefinition> configured;

    void Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<IStoreCallback> callback) override;
    void Purchase(const std::string& storeSpecificId) override;
    void RestoreTransactions() override;

    /// Delivers a purchase as the store would, a frame later, with whatever IDs and receipt are given.
    void DeliverPurchase(const std::string& storeSpecificId, const std::string& receipt,
                         const std::string& transactionId);
    /// The transaction ID of the latest purchase of that product; empty without one.
    std::string LastTransaction(const std::string& storeSpecificId) const;

private:
    /// A test's store answers on the runtime of its test only.
    const std::shared_ptr<StoreAnswers> _answers = std::make_shared<StoreAnswers>(StoreAnswers::Runtimes::First);
    int _transactions = 0;
    std::map<std::string, std::string> _lastTransaction;
};

} // namespace Engine::Purchasing
