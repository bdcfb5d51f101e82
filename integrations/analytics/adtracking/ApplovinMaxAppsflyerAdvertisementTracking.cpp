/*
 * Logs advert revenue and clicks from the mediation SDK under its own source name, with no
 * switches and no views. Load gives the same two handlers to all three advert kinds, and OnDestroy
 * ends the subscriptions. A click can also come straight from the game through OnAdClicked, which
 * joins the same path as an SDK click.
 */
#include "integrations/analytics/adtracking/ApplovinMaxAppsflyerAdvertisementTracking.h"

#include "integrations/analytics/adtracking/MaxAdEvents.h"
#include "platform/tasks/Tasks.h"

namespace Vesk::Analytics::ApplovinMax
{

namespace
{
constexpr const char* APPSFLYER_TRACKING_NAME = "ApplovinMaxAppsflyerAdvertisementTracking";
constexpr const char* APPSFLYER_AD_IMPRESSION = "ad_impression";
} // namespace

Engine::Seq<std::type_index> ApplovinMaxAppsflyerAdvertisementTracking::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector({});
}

Engine::Task<> ApplovinMaxAppsflyerAdvertisementTracking::Load(Loader::LoadProgressCallback /*progress*/)
{
    _subscriptions = std::make_unique<MaxCallbackSubscriptions>(weak_from_this());
    // Displayed stays empty, so displays of adverts give no event.
    MaxCallbackSubscriptions::Handlers handlers;
    // The bare pointer is used only after the subscriptions object has found the owner alive.
    handlers.RevenuePaid = [this](const std::string& unit, const Engine::MediationAdInfo& info) {
        OnRevenuePaid(unit, info);
    };
    handlers.Clicked = [this](const std::string& unit, const Engine::MediationAdInfo& info) { OnClicked(unit, info); };
    for (const Engine::MediationAdKind kind :
         {Engine::MediationAdKind::Interstitial, Engine::MediationAdKind::Rewarded, Engine::MediationAdKind::Banner})
        _subscriptions->Subscribe(kind, handlers);
    return Engine::Tasks::NextFrame();
}

void ApplovinMaxAppsflyerAdvertisementTracking::OnDestroy()
{
    _subscriptions.reset();
    MonoBehaviour::OnDestroy();
}

void ApplovinMaxAppsflyerAdvertisementTracking::OnAdClicked(const Engine::MediationAdInfo& info)
{
    // The empty unit id is not lost data: OnClicked ignores that argument, and the logged unit
    // name comes from the info.
    OnClicked(std::string(), info);
}

void ApplovinMaxAppsflyerAdvertisementTracking::OnRevenuePaid(const std::string& /*adUnitId*/,
                                                              const Engine::MediationAdInfo& info)
{
    LogAdEvent(APPSFLYER_TRACKING_NAME, APPSFLYER_AD_IMPRESSION, info);
}

void ApplovinMaxAppsflyerAdvertisementTracking::OnClicked(const std::string& /*adUnitId*/,
                                                          const Engine::MediationAdInfo& info)
{
    LogAdEvent(APPSFLYER_TRACKING_NAME, AD_CLICK, info);
}

} // namespace Vesk::Analytics::ApplovinMax
