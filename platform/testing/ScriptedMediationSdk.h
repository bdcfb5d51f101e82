/*
 * Stands in for an advert mediation SDK whose progress the test controls. Calls from the code
 * under test are mostly written to Calls as text or kept in public fields; of these only the
 * consent flow completes by itself. The test then plays the SDK's side: Load, Display, Hide and
 * the like update the ready set where needed and go through Each, which copies the matching
 * subscribers and hands them to Deliver. Deliver runs them on the calling thread or on a joined
 * worker, so the callbacks have returned before the test's call does.
 */
#pragma once

#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/adnetworks/MediationSdk.h"

namespace Engine::Testing
{

/// A mediation SDK a test drives: it records each call and answers only when told, on the calling thread or,
/// with `OnWorkerThread`, on a worker thread.
class ScriptedMediationSdk final : public IMediationSdk
{
public:
    // Read at each delivery, so a test can switch threads between two answers.
    bool OnWorkerThread = false;
    // Entries are whole lines of text, such as "load rewarded unit-1" or "banner extra unit-1
    // key=value".
    std::vector<std::string> Calls;
    std::string SdkKey, UserId;
    bool Consent = false;
    bool Muted = false;
    MediationBannerPosition BannerPosition = MediationBannerPosition::BottomCenter;
    Color BannerBackground;
    bool BannerAutoRefresh = true;

    void SetSdkKey(const std::string& key) override { SdkKey = key; }
    void SetUserId(const std::string& userId) override { UserId = userId; }
    void SetHasUserConsent(bool consent) override
    {
        Consent = consent;
        Calls.push_back(consent ? "consent" : "no consent");
    }
    void InitializeSdk() override { Calls.push_back("initialize"); }
    MediationSubscription SubscribeInitialized(std::function<void()> callback) override
    {
        // Ids come from one counter shared with Subscribe, starting at 1, so the two maps never
        // hold the same id.
        _initialized[++_next] = std::move(callback);
        return _next;
    }
    MediationSubscription Subscribe(MediationAdKind kind, MediationAdCallbacks callbacks) override
    {
        _subscribers[++_next] = {kind, std::move(callbacks)};
        return _next;
    }
    void Unsubscribe(MediationSubscription subscription) override
    {
        // The caller does not say which map holds the id, so both are tried; erasing a missing key
        // does nothing, and a repeated Unsubscribe has no effect.
        _initialized.erase(subscription);
        _subscribers.erase(subscription);
    }
    void LoadAd(MediationAdKind kind, const std::string& adUnitId) override
    {
        // Only journals: the advert becomes ready when the test calls Load.
        Calls.push_back("load " + Name(kind) + " " + adUnitId);
    }
    bool IsAdReady(MediationAdKind kind, const std::string& adUnitId) override
    {
        return _ready.contains({kind, adUnitId});
    }
    void ShowAd(MediationAdKind kind, const std::string& adUnitId) override
    {
        // Leaves the ready state alone; Display or FailDisplay clears it.
        Calls.push_back("show " + Name(kind) + " " + adUnitId);
    }
    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) override
    {
        BannerPosition = position;
        Calls.push_back("create banner " + adUnitId + " " + Name(position));
    }
    void UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) override
    {
        BannerPosition = position;
        Calls.push_back("move banner " + adUnitId + " " + Name(position));
    }
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override
    {
        Calls.push_back("banner extra " + adUnitId + " " + key + "=" + value);
    }
    void StartBannerAutoRefresh(const std::string& adUnitId) override
    {
        BannerAutoRefresh = true;
        Calls.push_back("start refresh " + adUnitId);
    }
    void StopBannerAutoRefresh(const std::string& adUnitId) override
    {
        BannerAutoRefresh = false;
        Calls.push_back("stop refresh " + adUnitId);
    }
    void SetBannerBackgroundColor(const std::string&, Color color) override { BannerBackground = color; }
    void ShowBanner(const std::string& adUnitId) override
    {
        _hiddenBanners.erase(adUnitId);
        Calls.push_back("show banner " + adUnitId);
    }
    void HideBanner(const std::string& adUnitId) override
    {
        _hiddenBanners.insert(adUnitId);
        Calls.push_back("hide banner " + adUnitId);
    }
    void DestroyBanner(const std::string& adUnitId) override
    {
        // The hidden mark stays, so a unit that was hidden, destroyed and loaded again is off
        // screen until ShowBanner.
        _ready.erase({MediationAdKind::Banner, adUnitId});
        Calls.push_back("destroy banner " + adUnitId);
    }
    // A width of 320 gives a height of 40.
    float GetAdaptiveBannerHeight(float width) override { return width / 8.0f; }
    bool IsMuted() override { return Muted; }
    void SetMuted(bool muted) override { Muted = muted; }
    void SetCreativeDebuggerEnabled(bool) override {}
    void ShowMediationDebugger() override {}
    void ShowCreativeDebugger() override {}
    void ShowCmpForExistingUser(std::function<void()> completion) override
    {
        Calls.push_back("cmp flow");
        if (completion)
            completion();
    }

    /// The SDK reports that it is initialised.
    void FinishInitialization()
    {
        // Copied so that a callback may subscribe or unsubscribe while the loop runs.
        auto callbacks = _initialized;
        Deliver([callbacks] {
            for (const auto& [id, callback] : callbacks)
                callback();
        });
    }

    /// Each answer below reaches every subscriber of the kind.
    void Load(MediationAdKind kind, const std::string& unit, MediationAdInfo info = {})
    {
        // Marked ready before the callbacks run, so a Loaded handler that asks IsAdReady gets
        // true.
        _ready.insert({kind, unit});
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.Loaded, unit, Info(unit, info)); });
    }
    void FailLoad(MediationAdKind kind, const std::string& unit, MediationError error)
    {
        // The ready state is untouched: an advert loaded earlier for this unit stays ready after a
        // failed load.
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.LoadFailed, unit, error); });
    }
    /// A show goes displayed; the advert is no longer ready.
    void Display(MediationAdKind kind, const std::string& unit, MediationAdInfo info = {})
    {
        // Cleared before the callbacks, so a Displayed handler that prepares the next load already
        // sees the unit as not ready.
        _ready.erase({kind, unit});
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.Displayed, unit, Info(unit, info)); });
    }
    /// A loaded banner is on screen unless it was hidden since its last show.
    bool BannerOnScreen(const std::string& unit) const
    {
        return _ready.contains({MediationAdKind::Banner, unit}) && !_hiddenBanners.contains(unit);
    }
    void Click(MediationAdKind kind, const std::string& unit, MediationAdInfo info = {})
    {
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.Clicked, unit, Info(unit, info)); });
    }
    void Reward(const std::string& unit)
    {
        Each(MediationAdKind::Rewarded, [&](const MediationAdCallbacks& c) {
            Call(c.RewardReceived, unit, MediationReward{"coins", 1}, Info(unit, {}));
        });
    }
    void Hide(MediationAdKind kind, const std::string& unit)
    {
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.Hidden, unit, Info(unit, {})); });
    }
    void FailDisplay(MediationAdKind kind, const std::string& unit, MediationError error)
    {
        // A failed show uses up the advert just as Display does, so another Load is needed before
        // IsAdReady is true again.
        _ready.erase({kind, unit});
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.DisplayFailed, unit, error, Info(unit, {})); });
    }
    void PayRevenue(MediationAdKind kind, const std::string& unit, double revenue, const std::string& precision)
    {
        // Info sets the unit and a default network name; the overload below passes its info on
        // without this step.
        MediationAdInfo info = Info(unit, {});
        info.Revenue = revenue;
        info.RevenuePrecision = precision;
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.RevenuePaid, unit, info); });
    }
    /// Revenue of an advert the test describes whole: the unit given to the callbacks is `unit`, the info's own
    /// unit stays as given (empty included).
    void PayRevenue(MediationAdKind kind, const std::string& unit, const MediationAdInfo& info)
    {
        Each(kind, [&](const MediationAdCallbacks& c) { Call(c.RevenuePaid, unit, info); });
    }

    std::size_t Subscribers(MediationAdKind kind) const
    {
        std::size_t count = 0;
        for (const auto& [id, subscriber] : _subscribers)
            count += subscriber.first == kind ? 1 : 0;
        return count;
    }

    static std::string Name(MediationAdKind kind)
    {
        switch (kind)
        {
        case MediationAdKind::Rewarded:
            return "rewarded";
        case MediationAdKind::Interstitial:
            return "interstitial";
        case MediationAdKind::AppOpen:
            return "app open";
        case MediationAdKind::Banner:
            return "banner";
        case MediationAdKind::Mrec:
            return "mrec";
        }
        return "?";
    }

    static std::string Name(MediationBannerPosition position)
    {
        // Indexed by the enumerator's number, so the order here must follow
        // MediationBannerPosition. An index of 9 or more gives "?".
        static constexpr const char* names[] = {"top left",    "top centre",    "top right",
                                                "centred",     "centre left",   "centre right",
                                                "bottom left", "bottom centre", "bottom right"};
        const auto index = static_cast<std::size_t>(position);
        return index < std::size(names) ? names[index] : "?";
    }

private:
    static MediationAdInfo Info(const std::string& unit, MediationAdInfo info)
    {
        // The unit is always overwritten, whereas a network name the test supplied is kept.
        info.AdUnitIdentifier = unit;
        if (info.NetworkName.empty())
            info.NetworkName = "Scripted";
        return info;
    }

    template <class F, class... A> static void Call(const F& callback, const A&... args)
    {
        if (callback)
            callback(args...);
    }

    template <class F> void Each(MediationAdKind kind, F each)
    {
        // Copied before delivery: a handler may call Subscribe or Unsubscribe, and changing the
        // map under the loop could invalidate its iterator. A subscriber removed by an earlier
        // handler is still called this round, and one added meanwhile waits for the next event.
        std::vector<MediationAdCallbacks> targets;
        for (const auto& [id, subscriber] : _subscribers)
            if (subscriber.first == kind)
                targets.push_back(subscriber.second);
        // Capturing by reference is valid only because Deliver returns after the callbacks have
        // finished.
        Deliver([&] {
            for (const auto& target : targets)
                each(target);
        });
    }

    template <class F> void Deliver(F deliver)
    {
        if (!OnWorkerThread)
        {
            deliver();
            return;
        }
        // Joining keeps events in order and the captured locals alive. The caller is blocked
        // meanwhile, so a handler must not wait for the calling thread. Nor may an exception
        // escape it here, as std::thread would call std::terminate; on the calling thread it would
        // reach the test.
        std::thread worker(deliver);
        worker.join();
    }

    std::map<MediationSubscription, std::function<void()>> _initialized;
    std::map<MediationSubscription, std::pair<MediationAdKind, MediationAdCallbacks>> _subscribers;
    // Keyed by kind and unit together, so one unit name can be ready as rewarded and not as
    // interstitial.
    std::set<std::pair<MediationAdKind, std::string>> _ready;
    // Independent of readiness: a banner hidden before its load stays off screen when Load comes.
    std::set<std::string> _hiddenBanners;
    MediationSubscription _next = 0;
};

} // namespace Engine::Testing
