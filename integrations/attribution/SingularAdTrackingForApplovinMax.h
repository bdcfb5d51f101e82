#pragma once

#include <memory>
#include <string>

#include "integrations/analytics/adtracking/MaxCallbackSubscriptions.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/attribution/SingularSdk.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::External::Singular
{

/// Hands the mediation SDK's advert revenue to the attribution SDK, and its views and clicks when tracked.
class SingularAdTrackingForApplovinMax : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    static constexpr const char* SGL_AD_VIEW = "sgl_ad_view";
    static constexpr const char* SGL_AD_CLICK = "sgl_ad_click";

    void SetTrackAdViews(bool value) { m_TrackAdViews = value; }
    void SetTrackAdClicks(bool value) { m_TrackAdClicks = value; }

    /// The attribution record of one advert: its placement, else the ad unit, else "none".
    static Engine::SingularAdData ToAdData(const std::string& adUnitId, const Engine::MediationAdInfo& info);

    /// Reads "_TrackAdViews" and "_TrackAdClicks".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Subscribes the revenue of interstitials, rewarded adverts, banners and medium rectangles, the clicks of the
    /// first three and the views of the first two when tracked.
    void Start() override;
    void OnDestroy() override;

private:
    void OnRevenuePaid(const std::string& adUnitId, const Engine::MediationAdInfo& info);
    void OnClicked(const std::string& adUnitId, const Engine::MediationAdInfo& info);
    void OnDisplayed(const std::string& adUnitId, const Engine::MediationAdInfo& info);

    bool m_TrackAdViews = false;
    bool m_TrackAdClicks = false;
    std::unique_ptr<Analytics::ApplovinMax::MaxCallbackSubscriptions> _subscriptions;
};

} // namespace Vesk::External::Singular
