#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adnetworks/MobileAdsSdk.h"

namespace Engine
{

/// Runs the scripted SDK's answers on the calling thread once it was told to raise events on the main thread, and
/// on a worker thread (joined before the call goes on) until then.
struct ScriptedMobileAdsDelivery
{
    std::atomic<bool> OnMainThread = false;

    void Run(const std::function<void()>& answer) const;
};

/// An advert of the scripted SDK; a test plays a show through it.
class ScriptedMobileAdsAdvert final : public IMobileAdsAdvert
{
public:
    ScriptedMobileAdsAdvert(std::shared_ptr<ScriptedMobileAdsDelivery> delivery, MobileAdsKind kind, std::string unit,
                            MobileAdsResponseInfo info);

    bool CanShowAd() override { return !_destroyed && !_shown; }
    void Show(std::function<void(const MobileAdsReward&)> onReward) override;
    MobileAdsResponseInfo GetResponseInfo() override { return _info; }
    MobileAdsSubscription Subscribe(MobileAdsAdvertEvents events) override;
    void Unsubscribe(MobileAdsSubscription subscription) override { _subscribers.erase(subscription); }
    void Destroy() override { _destroyed = true; }

    /// The steps of a show. A destroyed advert raises no more events, but a reward it earned still reaches the
    /// callback its show was given.
    void Open();
    void EarnReward();
    void Close();
    void FailToShow(MobileAdsError error);
    void Pay(double value, std::string precisionType);

    bool Destroyed() const { return _destroyed; }
    bool Shown() const { return _shown; }
    std::size_t Subscribers() const { return _subscribers.size(); }

    const MobileAdsKind Kind;
    const std::string Unit;

private:
    void Raise(const std::function<void(const MobileAdsAdvertEvents&)>& raise);

    std::shared_ptr<ScriptedMobileAdsDelivery> _delivery;
    MobileAdsResponseInfo _info;
    std::map<MobileAdsSubscription, MobileAdsAdvertEvents> _subscribers;
    MobileAdsSubscription _next = 0;
    std::function<void(const MobileAdsReward&)> _onReward;
    bool _shown = false;
    bool _destroyed = false;
};

/// A Google Mobile Ads SDK a test drives: each ad unit's loads answer as scripted (a filled advert, an error, or
/// never; at once or after some frames), the calls are kept in a journal, and every advert made is kept.
class ScriptedMobileAdsSdk final : public IMobileAdsSdk
{
public:
    /// How the loads of one ad unit answer.
    struct LoadAnswer
    {
        enum class Outcome
        {
            Filled,
            Failed,
            Never,
        };
        Outcome Result = Outcome::Filled;
        /// Frames before the answer; 0 answers inside the call.
        int AfterFrames = 0;
        MobileAdsError Error{3, "No fill.", "no cause"};
    };

    /// Per ad unit; a unit without an entry fills at once.
    std::map<std::string, LoadAnswer> Answers;
    std::optional<MobileAdsError> InspectorError;
    /// Calls in order: "events on main thread", "initialize", "inspector", "load <kind> <unit>[ key=value...]".
    std::vector<std::string> Journal;
    /// Every advert made by a filled load, in order.
    std::vector<std::shared_ptr<ScriptedMobileAdsAdvert>> Adverts;

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void()> completion) override;
    void OpenAdInspector(std::function<void(std::optional<MobileAdsError>)> closed) override;
    void Load(MobileAdsKind kind, const std::string& adUnitId, const MobileAdsRequest& request,
              MobileAdsLoadCompletion completion) override;

    /// The last advert made; fails the test's expectations by throwing when there is none.
    ScriptedMobileAdsAdvert& Last() const;
    /// How many journal entries are `call`.
    int Count(const std::string& call) const;

    static std::string Name(MobileAdsKind kind);

private:
    std::shared_ptr<ScriptedMobileAdsDelivery> _delivery = std::make_shared<ScriptedMobileAdsDelivery>();
};

} // namespace Engine
