#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/adnetworks/OfferWallSdk.h"

namespace Engine
{

class ScriptedOfferWallSdk;

/// A placement of the scripted SDK: its requests answer as the SDK's script says for its name.
class ScriptedOfferWallPlacement final : public IOfferWallPlacement
{
public:
    ScriptedOfferWallPlacement(ScriptedOfferWallSdk& sdk, std::string name) : _sdk(sdk), _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    void RequestContent() override;
    bool IsContentReady() override { return ContentReady; }
    void ShowContent() override;

    bool ContentReady = false;

private:
    ScriptedOfferWallSdk& _sdk;
    std::string _name;
};

/// An offer-wall SDK a test drives: the connect, each placement's requests and the balance request answer as
/// scripted, on the calling thread or, with `OnWorkerThread`, on a worker thread (joined before the call goes on);
/// the calls are kept in a journal.
class ScriptedOfferWallSdk final : public IOfferWallSdk
{
public:
    enum class ConnectOutcome
    {
        Succeeded,
        Failed,
        Warning,
        Never,
    };
    enum class RequestOutcome
    {
        /// Request success, then content ready.
        Succeeded,
        Failed,
        Never,
    };
    enum class BalanceOutcome
    {
        Answered,
        Failed,
        /// Held until the test calls `AnswerBalance` or `FailBalance`.
        Delayed,
    };

    ConnectOutcome Connection = ConnectOutcome::Succeeded;
    int ConnectCode = 0;
    std::string ConnectMessage;
    /// Per placement name; a placement without an entry gets content at once.
    std::map<std::string, RequestOutcome> Requests;
    std::string RequestError = "no content";
    BalanceOutcome Balance = BalanceOutcome::Answered;
    std::string CurrencyName = "credits";
    std::int64_t BalanceAmount = 0;
    std::string BalanceError = "balance unavailable";
    bool OnWorkerThread = false;

    bool Connected = false;
    std::optional<bool> UserConsent, SubjectToGdpr, BelowConsentAge, OptedOut;
    /// Calls in order: "connect <key>[ user=<id>]", "user <id>", "track <code> <price>", "create <placement>",
    /// "request <placement>", "show <placement>", "balance".
    std::vector<std::string> Journal;
    std::map<std::string, std::shared_ptr<ScriptedOfferWallPlacement>> Placements;

    void Connect(const std::string& appKey, const std::optional<std::string>& userId) override;
    bool IsConnected() override { return Connected; }
    void SetUserId(const std::string& userId) override { Journal.push_back("user " + userId); }
    void OptOutAdvertisingId(bool optOut) override { OptedOut = optOut; }
    void SetUserConsent(bool consent) override { UserConsent = consent; }
    void SetSubjectToGdpr(bool subject) override { SubjectToGdpr = subject; }
    void SetBelowConsentAge(bool below) override { BelowConsentAge = below; }
    void TrackPurchase(const std::string& isoCurrencyCode, double price) override;
    std::shared_ptr<IOfferWallPlacement> CreatePlacement(const std::string& name) override;
    void RequestBalance() override;
    OfferWallSdkSubscription Subscribe(OfferWallSdkEvents events) override;
    void Unsubscribe(OfferWallSdkSubscription subscription) override { _subscribers.erase(subscription); }

    /// Events a test fires.
    void Dismiss(const std::string& placement);
    void MakeContentReady(const std::string& placement);
    void AnswerBalance(const std::string& currencyName, std::int64_t balance);
    void FailBalance(const std::string& error);
    void SetUserIdFailed(int code, const std::string& message);

    /// How many journal entries are `call`.
    int Count(const std::string& call) const;
    std::size_t Subscribers() const { return _subscribers.size(); }

private:
    friend class ScriptedOfferWallPlacement;

    void Raise(const std::function<void(const OfferWallSdkEvents&)>& raise);

    std::map<OfferWallSdkSubscription, OfferWallSdkEvents> _subscribers;
    OfferWallSdkSubscription _next = 0;
};

} // namespace Engine
