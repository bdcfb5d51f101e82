#pragma once

#include <string>

#include "adverts/core/MultiSourceAdsManager.h"
#include "platform/signals/Signal.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PersistentBoolVariable;
class PersistentIntVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Cogfront::Entities::Monetization
{

/// The game's advert service: remembers the bought removal of adverts, counts the shown interstitials and watched
/// videos, and keeps room for the banner only while one is set to show.
class AdsManager : public Vesk::Adverts::MultiSourceAdsManager
{
public:
    using BoolVariable = Vesk::DataStructures::Variables::PersistentVariables::PersistentBoolVariable;
    using IntVariable = Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;

    AdsManager();
    ~AdsManager() override;

    Engine::Ptr<BoolVariable> m_HasRemoveAdsVariable;
    Engine::Ptr<IntVariable> m_RewardedAdsWatched;
    Engine::Ptr<IntVariable> m_InterstitialAdsWatched;

    /// The saved removal; without its variable, the base's flag.
    bool HasRemoveAds() override;
    /// Saved at the end of the frame; the change from false to true triggers one `AdsRemovedEvent`.
    void SetHasRemoveAds(bool value) override;
    /// The base's show; a shown one is counted.
    bool ShowInterstitialIfReady(const std::string& placementID) override;
    /// Counted, then reported as the base does.
    void OnRewardedVideoCompleted(const std::string& uniqueVideoID) override;

    /// Also reads "_HasRemoveAdsVariable", "_RewardedAdsWatched" and "_InterstitialAdsWatched" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void OnDestroy() override;

private:
    void OnBannerSetToVisible(bool visible);

    Engine::Signal<bool>::Callback _onBannerSetToVisible;
};

} // namespace Cogfront::Entities::Monetization
