/*
 * Plays an offer wall SDK by script: connecting, requesting content and asking for the balance
 * each journal the call, then raise the event the test configured, or none. Placements report
 * through the Raise of the SDK that made them. Events the real SDK would send by itself, such as a
 * dismissal or a late balance, come when the test calls the matching method.
 */
#include "platform/testing/ScriptedOfferWallSdk.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

namespace Engine
{

void ScriptedOfferWallPlacement::RequestContent()
{
    _sdk.Journal.push_back("request " + _name);
    const auto found = _sdk.Requests.find(_name);
    const auto outcome = found != _sdk.Requests.end() ? found->second : ScriptedOfferWallSdk::RequestOutcome::Succeeded;
    if (outcome == ScriptedOfferWallSdk::RequestOutcome::Never)
        return;
    if (outcome == ScriptedOfferWallSdk::RequestOutcome::Failed)
    {
        const std::string error = _sdk.RequestError;
        _sdk.Raise([&](const OfferWallSdkEvents& e) {
            if (e.RequestFailed)
                e.RequestFailed(_name, error);
        });
        return;
    }
    _sdk.Raise([&](const OfferWallSdkEvents& e) {
        if (e.RequestSucceeded)
            e.RequestSucceeded(_name);
    });
    // Comes after the success event, so a RequestSucceeded handler still finds ContentReady as it
    // was before the request.
    _sdk.MakeContentReady(_name);
}

void ScriptedOfferWallPlacement::ShowContent()
{
    _sdk.Journal.push_back("show " + _name);
    // Cleared before the event, so a ContentShown handler already sees the content as used up.
    ContentReady = false;
    _sdk.Raise([&](const OfferWallSdkEvents& e) {
        if (e.ContentShown)
            e.ContentShown(_name);
    });
}

void ScriptedOfferWallSdk::Connect(const std::string& appKey, const std::optional<std::string>& userId)
{
    Journal.push_back("connect " + appKey + (userId ? " user=" + *userId : ""));
    // Copied before raising, so a handler that changes ConnectCode or ConnectMessage does not
    // alter what later subscribers receive.
    const int code = ConnectCode;
    const std::string message = ConnectMessage;
    switch (Connection)
    {
    case ConnectOutcome::Succeeded:
        // Set before the event, so handlers already find the SDK connected. The other outcomes
        // leave Connected as it was.
        Connected = true;
        Raise([](const OfferWallSdkEvents& e) {
            if (e.ConnectSucceeded)
                e.ConnectSucceeded();
        });
        break;
    case ConnectOutcome::Failed:
        Raise([&](const OfferWallSdkEvents& e) {
            if (e.ConnectFailed)
                e.ConnectFailed(code, message);
        });
        break;
    case ConnectOutcome::Warning:
        Raise([&](const OfferWallSdkEvents& e) {
            if (e.ConnectWarning)
                e.ConnectWarning(code, message);
        });
        break;
    case ConnectOutcome::Never:
        break;
    }
}

void ScriptedOfferWallSdk::TrackPurchase(const std::string& isoCurrencyCode, double price)
{
    // A price of 4.99 in USD is journaled as "track USD 4.99".
    Journal.push_back(fmt::format("track {} {}", isoCurrencyCode, price));
}

std::shared_ptr<IOfferWallPlacement> ScriptedOfferWallSdk::CreatePlacement(const std::string& name)
{
    Journal.push_back("create " + name);
    auto placement = std::make_shared<ScriptedOfferWallPlacement>(*this, name);
    // Creating a name again replaces its entry, and MakeContentReady then flags the newer
    // placement.
    Placements[name] = placement;
    return placement;
}

void ScriptedOfferWallSdk::RequestBalance()
{
    Journal.push_back("balance");
    // With any other value nothing is sent, and the test can answer later through AnswerBalance or
    // FailBalance.
    if (Balance == BalanceOutcome::Answered)
        AnswerBalance(CurrencyName, BalanceAmount);
    else if (Balance == BalanceOutcome::Failed)
        FailBalance(BalanceError);
}

OfferWallSdkSubscription ScriptedOfferWallSdk::Subscribe(OfferWallSdkEvents events)
{
    _subscribers[++_next] = std::move(events);
    return _next;
}

void ScriptedOfferWallSdk::Dismiss(const std::string& placement)
{
    Raise([&](const OfferWallSdkEvents& e) {
        if (e.ContentDismissed)
            e.ContentDismissed(placement);
    });
}

void ScriptedOfferWallSdk::MakeContentReady(const std::string& placement)
{
    // The flag is set first so that ContentReady handlers see it. For a name with no placement the
    // event still goes out.
    if (const auto found = Placements.find(placement); found != Placements.end())
        found->second->ContentReady = true;
    Raise([&](const OfferWallSdkEvents& e) {
        if (e.ContentReady)
            e.ContentReady(placement);
    });
}

void ScriptedOfferWallSdk::AnswerBalance(const std::string& currencyName, std::int64_t balance)
{
    Raise([&](const OfferWallSdkEvents& e) {
        if (e.BalanceReceived)
            e.BalanceReceived(currencyName, balance);
    });
}

void ScriptedOfferWallSdk::FailBalance(const std::string& error)
{
    Raise([&](const OfferWallSdkEvents& e) {
        if (e.BalanceFailed)
            e.BalanceFailed(error);
    });
}

void ScriptedOfferWallSdk::SetUserIdFailed(int code, const std::string& message)
{
    Raise([&](const OfferWallSdkEvents& e) {
        if (e.SetUserIdFailed)
            e.SetUserIdFailed(code, message);
    });
}

int ScriptedOfferWallSdk::Count(const std::string& call) const
{
    return static_cast<int>(std::count(Journal.begin(), Journal.end(), call));
}

void ScriptedOfferWallSdk::Raise(const std::function<void(const OfferWallSdkEvents&)>& raise)
{
    // Handlers may subscribe or unsubscribe while being called, which changes _subscribers, so the
    // loop runs over copies.
    std::vector<OfferWallSdkEvents> targets;
    for (const auto& [id, events] : _subscribers)
        targets.push_back(events);
    const auto deliver = [&] {
        for (const auto& events : targets)
            raise(events);
    };
    if (!OnWorkerThread)
    {
        deliver();
        return;
    }
    // Joined before returning, since deliver and raise hold references to locals of this call and
    // its callers.
    std::thread worker(deliver);
    worker.join();
}

} // namespace Engine
