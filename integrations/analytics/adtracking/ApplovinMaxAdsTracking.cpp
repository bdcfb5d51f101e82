/*
 * Turns the mediation SDK's advert callbacks into analytics events. Load subscribes one set of
 * handlers for each advert kind, and the subscriptions object brings each callback to the main
 * thread before it reaches a handler here. The handlers differ only in the event name they pass to
 * LogAdEvent. The subscriptions last until OnDestroy or another Load.
 */
#include "integrations/analytics/adtracking/ApplovinMaxAdsTracking.h"

#include "integrations/analytics/adtracking/MaxAdEvents.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tasks/Tasks.h"

namespace Vesk::Analytics::ApplovinMax
{

namespace
{
constexpr const char* ADS_TRACKING_NAME = "ApplovinMaxAdsTracking";
}

// Load looks at the two switches once, while it subscribes, so a later change has no effect on
// handlers already made.
void ApplovinMaxAdsTracking::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TrackAdClicks", m_TrackAdClicks);
    context.Read(fields, "_TrackAdViews", m_TrackAdViews);
}

Engine::Seq<std::type_index> ApplovinMaxAdsTracking::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector({});
}

Engine::Task<> ApplovinMaxAdsTracking::Load(Loader::LoadProgressCallback /*progress*/)
{
    // A second Load replaces the old object, whose destructor ends its subscriptions, so events
    // are not logged twice.
    _subscriptions = std::make_unique<MaxCallbackSubscriptions>(weak_from_this());
    const auto bind =
        [this](void (ApplovinMaxAdsTracking::*handler)(const std::string&, const Engine::MediationAdInfo&)) {
            // Captures a bare pointer to this component. That relies on the subscriptions object
            // checking that the owner is alive before each call.
            return MaxAdCallback([this, handler](const std::string& unit, const Engine::MediationAdInfo& info) {
                (this->*handler)(unit, info);
            });
        };
    for (const Engine::MediationAdKind kind :
         {Engine::MediationAdKind::Interstitial, Engine::MediationAdKind::Rewarded, Engine::MediationAdKind::Banner})
    {
        MaxCallbackSubscriptions::Handlers handlers;
        handlers.RevenuePaid = bind(&ApplovinMaxAdsTracking::OnRevenuePaid);
        if (m_TrackAdClicks)
            handlers.Clicked = bind(&ApplovinMaxAdsTracking::OnClicked);
        // Banner displays are no advert views.
        if (m_TrackAdViews && kind != Engine::MediationAdKind::Banner)
            handlers.Displayed = bind(&ApplovinMaxAdsTracking::OnDisplayed);
        _subscriptions->Subscribe(kind, handlers);
    }
    return Engine::Tasks::NextFrame();
}

void ApplovinMaxAdsTracking::OnDestroy()
{
    _subscriptions.reset();
    MonoBehaviour::OnDestroy();
}

void ApplovinMaxAdsTracking::OnRevenuePaid(const std::string& /*adUnitId*/, const Engine::MediationAdInfo& info)
{
    LogAdEvent(ADS_TRACKING_NAME, AD_IMPRESSION, info);
}

void ApplovinMaxAdsTracking::OnClicked(const std::string& /*adUnitId*/, const Engine::MediationAdInfo& info)
{
    LogAdEvent(ADS_TRACKING_NAME, AD_CLICK, info);
}

void ApplovinMaxAdsTracking::OnDisplayed(const std::string& /*adUnitId*/, const Engine::MediationAdInfo& info)
{
    LogAdEvent(ADS_TRACKING_NAME, AD_VIEW, info);
}

} // namespace Vesk::Analytics::ApplovinMax
