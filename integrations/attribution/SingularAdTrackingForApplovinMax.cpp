/*
 * Listens to the mediation SDK's advert callbacks and passes them on as attribution records. Start
 * decides which callbacks each advert kind gets, the handlers convert the advert's details through
 * ToAdData, and OnDestroy ends the subscriptions. Revenue goes out as an advert revenue report,
 * clicks and views as named events with the same attributes.
 */
#include "integrations/attribution/SingularAdTrackingForApplovinMax.h"

#include <cmath>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::External::Singular
{

namespace
{
using Analytics::ApplovinMax::MaxAdCallback;
using Analytics::ApplovinMax::MaxCallbackSubscriptions;
using Engine::MediationAdKind;
} // namespace

void SingularAdTrackingForApplovinMax::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TrackAdViews", m_TrackAdViews);
    context.Read(fields, "_TrackAdClicks", m_TrackAdClicks);
}

Engine::SingularAdData SingularAdTrackingForApplovinMax::ToAdData(const std::string& adUnitId,
                                                                  const Engine::MediationAdInfo& info)
{
    Engine::SingularAdData data;
    data.AdPlatform = "Applovin";
    data.Currency = "USD";
    data.Revenue = info.Revenue;
    data.AdType = info.AdFormat;
    // A placement that is present wins even when it is an empty string. Without one, ad unit "abc"
    // gives "abc", and an empty ad unit gives "none".
    data.PlacementId = info.Placement ? *info.Placement : (!adUnitId.empty() ? adUnitId : "none");
    data.Precision = info.RevenuePrecision;
    data.AdUnitId = info.AdUnitIdentifier;
    data.NetworkName = info.NetworkName;
    data.PlacementName = info.NetworkPlacement;
    return data;
}

void SingularAdTrackingForApplovinMax::Start()
{
    MonoBehaviour::Start();
    // The subscriptions get a weak reference to this component, so it must already be owned by a
    // shared pointer when Start runs.
    _subscriptions = std::make_unique<MaxCallbackSubscriptions>(weak_from_this());
    const MaxAdCallback revenue = [this](const std::string& unit, const Engine::MediationAdInfo& info) {
        OnRevenuePaid(unit, info);
    };
    const MaxAdCallback click = [this](const std::string& unit, const Engine::MediationAdInfo& info) {
        OnClicked(unit, info);
    };
    const MaxAdCallback view = [this](const std::string& unit, const Engine::MediationAdInfo& info) {
        OnDisplayed(unit, info);
    };
    // With both flags on, interstitial and rewarded adverts get all three handlers, banners get
    // revenue and clicks, and medium rectangles get revenue alone. The flags are read only here,
    // so setting them after Start changes nothing.
    for (const MediationAdKind kind :
         {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::Banner, MediationAdKind::Mrec})
    {
        MaxCallbackSubscriptions::Handlers handlers;
        handlers.RevenuePaid = revenue;
        if (m_TrackAdClicks && kind != MediationAdKind::Mrec)
            handlers.Clicked = click;
        if (m_TrackAdViews && (kind == MediationAdKind::Interstitial || kind == MediationAdKind::Rewarded))
            handlers.Displayed = view;
        _subscriptions->Subscribe(kind, handlers);
    }
}

void SingularAdTrackingForApplovinMax::OnDestroy()
{
    // Dropped before the base class is torn down, since the handlers capture this.
    _subscriptions.reset();
    MonoBehaviour::OnDestroy();
}

void SingularAdTrackingForApplovinMax::OnRevenuePaid(const std::string& adUnitId, const Engine::MediationAdInfo& info)
{
    // Not a number fails the comparison as well.
    if (!(info.Revenue > 0.0) || !std::isfinite(info.Revenue))
    {
        // Zero, negative, infinite and not-a-number revenue all end here and are never reported;
        // clicks and views are sent whatever the revenue.
        VDEBUG_LOG_ERROR("Failed to parse valid revenue value from ad info or revenue is not greater than 0");
        return;
    }
    Engine::SingularSdk::Current().AdRevenue(ToAdData(adUnitId, info));
}

void SingularAdTrackingForApplovinMax::OnClicked(const std::string& adUnitId, const Engine::MediationAdInfo& info)
{
    Engine::SingularSdk::Current().Event(ToAdData(adUnitId, info).ToAttributes(), SGL_AD_CLICK);
}

void SingularAdTrackingForApplovinMax::OnDisplayed(const std::string& adUnitId, const Engine::MediationAdInfo& info)
{
    Engine::SingularSdk::Current().Event(ToAdData(adUnitId, info).ToAttributes(), SGL_AD_VIEW);
}

} // namespace Vesk::External::Singular
