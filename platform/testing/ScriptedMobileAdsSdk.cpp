/*
 * Plays a mobile ads SDK for tests: loads answer from a script per ad unit, and a show advances
 * only when the test calls the advert's step methods. Load builds the advert or the error and
 * completes through the delivery object, at once or after some frames. Adverts share that
 * delivery, so SetRaiseAdEventsOnMainThread changes the thread for adverts already made as well as
 * later ones.
 */
#include "platform/testing/ScriptedMobileAdsSdk.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Engine
{

namespace
{

// Outlives the Load call that starts it, so the parameters are taken by value and the coroutine
// keeps them. The thread is chosen after the wait, not when Load was called.
Task<> AnswerMobileAdsLoadLater(int frames, std::shared_ptr<ScriptedMobileAdsDelivery> delivery,
                                MobileAdsLoadCompletion completion, std::shared_ptr<IMobileAdsAdvert> advert,
                                std::optional<MobileAdsError> error)
{
    Task<> wait = Tasks::DelayFrame(frames);
    co_await wait;
    delivery->Run([&] { completion(advert, error); });
}

} // namespace

void ScriptedMobileAdsDelivery::Run(const std::function<void()>& answer) const
{
    if (OnMainThread)
    {
        answer();
        return;
    }
    // Callers pass lambdas that capture locals by reference, so Run must not return before the
    // worker is done. An exception must not leave the answer here, as std::thread would call
    // std::terminate.
    std::thread worker(answer);
    worker.join();
}

ScriptedMobileAdsAdvert::ScriptedMobileAdsAdvert(std::shared_ptr<ScriptedMobileAdsDelivery> delivery,
                                                 MobileAdsKind kind, std::string unit, MobileAdsResponseInfo info)
    : Kind(kind), Unit(std::move(unit)), _delivery(std::move(delivery)), _info(std::move(info))
{
}

void ScriptedMobileAdsAdvert::Show(std::function<void(const MobileAdsReward&)> onReward)
{
    // From here CanShowAd stays false, even after FailToShow: an advert serves one show.
    _shown = true;
    _onReward = std::move(onReward);
}

MobileAdsSubscription ScriptedMobileAdsAdvert::Subscribe(MobileAdsAdvertEvents events)
{
    _subscribers[++_next] = std::move(events);
    return _next;
}

void ScriptedMobileAdsAdvert::Raise(const std::function<void(const MobileAdsAdvertEvents&)>& raise)
{
    if (_destroyed)
        return;
    // Copied because a handler may subscribe or unsubscribe while being called, which changes
    // _subscribers. A subscriber removed that way is still called this round.
    std::vector<MobileAdsAdvertEvents> targets;
    for (const auto& [id, events] : _subscribers)
        targets.push_back(events);
    _delivery->Run([&] {
        for (const auto& events : targets)
            raise(events);
    });
}

void ScriptedMobileAdsAdvert::Open()
{
    Raise([](const MobileAdsAdvertEvents& e) {
        if (e.ImpressionRecorded)
            e.ImpressionRecorded();
        if (e.FullScreenOpened)
            e.FullScreenOpened();
    });
}

void ScriptedMobileAdsAdvert::EarnReward()
{
    if (!_onReward)
        return;
    // A copy, so the callback stays intact if it leads to another Show, which replaces _onReward.
    // The member is not cleared, so each EarnReward call rewards again.
    const auto onReward = _onReward;
    _delivery->Run([&] { onReward(MobileAdsReward{"coins", 1.0}); });
}

void ScriptedMobileAdsAdvert::Close()
{
    Raise([](const MobileAdsAdvertEvents& e) {
        if (e.FullScreenClosed)
            e.FullScreenClosed();
    });
}

void ScriptedMobileAdsAdvert::FailToShow(MobileAdsError error)
{
    Raise([&](const MobileAdsAdvertEvents& e) {
        if (e.FullScreenFailed)
            e.FullScreenFailed(error);
    });
}

void ScriptedMobileAdsAdvert::Pay(double value, std::string precisionType)
{
    const MobileAdsPaidValue paid{value, "USD", std::move(precisionType)};
    Raise([&](const MobileAdsAdvertEvents& e) {
        if (e.Paid)
            e.Paid(paid);
    });
}

void ScriptedMobileAdsSdk::SetRaiseAdEventsOnMainThread(bool onMainThread)
{
    _delivery->OnMainThread = onMainThread;
    Journal.push_back(onMainThread ? "events on main thread" : "events on any thread");
}

void ScriptedMobileAdsSdk::Initialize(std::function<void()> completion)
{
    Journal.push_back("initialize");
    if (completion)
        _delivery->Run(completion);
}

void ScriptedMobileAdsSdk::OpenAdInspector(std::function<void(std::optional<MobileAdsError>)> closed)
{
    Journal.push_back("inspector");
    if (closed)
        _delivery->Run([&] { closed(InspectorError); });
}

void ScriptedMobileAdsSdk::Load(MobileAdsKind kind, const std::string& adUnitId, const MobileAdsRequest& request,
                                MobileAdsLoadCompletion completion)
{
    std::string call = "load " + Name(kind) + " " + adUnitId;
    for (const auto& [key, value] : request.Extras)
        call += " " + key + "=" + value;
    Journal.push_back(call);
    const auto found = Answers.find(adUnitId);
    const LoadAnswer answer = found != Answers.end() ? found->second : LoadAnswer{};
    // Checked before an advert is made: a load that never answers, or has no completion, is
    // journaled but adds nothing to Adverts.
    if (answer.Result == LoadAnswer::Outcome::Never || !completion)
        return;
    std::shared_ptr<IMobileAdsAdvert> advert;
    std::optional<MobileAdsError> error;
    if (answer.Result == LoadAnswer::Outcome::Filled)
    {
        // The number runs across all units: with one advert already in Adverts, loading "unit-a"
        // gives "unit-a#2".
        const std::string id = adUnitId + "#" + std::to_string(Adverts.size() + 1);
        MobileAdsResponseInfo info{id, "ScriptedAdapter", {"ScriptedAdapter", "Scripted Source", "source-1", id}};
        Adverts.push_back(std::make_shared<ScriptedMobileAdsAdvert>(_delivery, kind, adUnitId, std::move(info)));
        advert = Adverts.back();
    }
    else
        error = answer.Error;
    if (answer.AfterFrames > 0)
    {
        // A filled advert is already in Adverts during the wait, so Last can return it before the
        // completion has run.
        AnswerMobileAdsLoadLater(answer.AfterFrames, _delivery, std::move(completion), std::move(advert),
                                 std::move(error))
            .Forget();
        return;
    }
    _delivery->Run([&] { completion(advert, error); });
}

ScriptedMobileAdsAdvert& ScriptedMobileAdsSdk::Last() const
{
    if (Adverts.empty())
        throw std::logic_error("the scripted SDK made no advert");
    return *Adverts.back();
}

int ScriptedMobileAdsSdk::Count(const std::string& call) const
{
    // Compares whole entries, so "load rewarded unit-a" does not count a load journaled with
    // extras.
    return static_cast<int>(std::count(Journal.begin(), Journal.end(), call));
}

std::string ScriptedMobileAdsSdk::Name(MobileAdsKind kind)
{
    return kind == MobileAdsKind::Interstitial ? "interstitial" : "rewarded";
}

} // namespace Engine
