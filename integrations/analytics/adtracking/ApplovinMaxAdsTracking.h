#pragma once

#include <string>
#include <typeindex>

#include "core/loader/IDependencyOwner.h"
#include "core/loader/ILoadable.h"
#include "integrations/analytics/adtracking/MaxCallbackSubscriptions.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Analytics::ApplovinMax
{

/// Logs the mediation SDK's advert revenue, clicks and displays as analytics events with the revenue in US dollars.
class ApplovinMaxAdsTracking : public Engine::MonoBehaviour,
                               public Loader::ILoadable,
                               public Loader::IDependencyOwner,
                               public Engine::IAssetFieldReader
{
public:
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* AD_VIEW = "ad_view";
    static constexpr const char* AD_CLICK = "ad_click";

    void SetTrackAdClicks(bool value) { m_TrackAdClicks = value; }
    void SetTrackAdViews(bool value) { m_TrackAdViews = value; }

    /// Subscribes the revenue of interstitials, rewarded adverts and banners, their clicks when tracked, and the
    /// displays of interstitials and rewarded adverts when tracked; completes in the next frame.
    Engine::Task<> Load(Loader::LoadProgressCallback progress) override;
    /// None.
    Engine::Seq<std::type_index> GetDependencies() override;

    /// Reads "_TrackAdClicks" and "_TrackAdViews".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void OnRevenuePaid(const std::string& adUnitId, const Engine::MediationAdInfo& info);
    void OnClicked(const std::string& adUnitId, const Engine::MediationAdInfo& info);
    void OnDisplayed(const std::string& adUnitId, const Engine::MediationAdInfo& info);

    bool m_TrackAdClicks = true;
    bool m_TrackAdViews = true;
    std::unique_ptr<MaxCallbackSubscriptions> _subscriptions;
};

} // namespace Vesk::Analytics::ApplovinMax
