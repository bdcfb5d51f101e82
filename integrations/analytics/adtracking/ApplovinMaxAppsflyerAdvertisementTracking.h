#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "core/loader/IDependencyOwner.h"
#include "core/loader/ILoadable.h"
#include "integrations/analytics/adtracking/MaxCallbackSubscriptions.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Analytics::ApplovinMax
{

/// Logs the mediation SDK's advert revenue and clicks as analytics events; no designer settings.
class ApplovinMaxAppsflyerAdvertisementTracking : public Engine::MonoBehaviour,
                                                  public Loader::ILoadable,
                                                  public Loader::IDependencyOwner
{
public:
    static constexpr const char* AD_CLICK = "ad_click";

    /// Subscribes the revenue and the clicks of interstitials, rewarded adverts and banners; completes in the next
    /// frame.
    Engine::Task<> Load(Loader::LoadProgressCallback progress) override;
    /// None.
    Engine::Seq<std::type_index> GetDependencies() override;

    /// A click told by the game itself, without an ad unit.
    void OnAdClicked(const Engine::MediationAdInfo& info);

protected:
    void OnDestroy() override;

private:
    void OnRevenuePaid(const std::string& adUnitId, const Engine::MediationAdInfo& info);
    void OnClicked(const std::string& adUnitId, const Engine::MediationAdInfo& info);

    std::unique_ptr<MaxCallbackSubscriptions> _subscriptions;
};

} // namespace Vesk::Analytics::ApplovinMax
