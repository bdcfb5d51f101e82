#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "adverts/core/AdsTypes.h"
#include "adverts/core/AdvertParts.h"
#include "core/events/EventHandler.h"
#include "core/services/AService.h"
#include "data/variables/AVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"

namespace Vesk::Adverts
{
class IAds;
} // namespace Vesk::Adverts

namespace Vesk::Timer
{
class BaseTimerController;
} // namespace Vesk::Timer

namespace Cogfront::Entities::Monetization
{

class AdPlacementsConfigData;
class AdPlacementsConfigDataEntry;
class MonetizationConfigData;
class MonetizationDataVariable;
class MonetizationSO;
struct AdsRemovedEvent;

/// The game's advert policy: when the bottom banner and interstitials behind named placements may show, the two
/// interstitial cooldowns driven by the advert service's signals, and the placement use records.
class MonetizationManager : public Vesk::Core::AService<MonetizationManager>, public Engine::IAssetFieldReader
{
public:
    using TimerPtr = Engine::Ptr<Vesk::Timer::BaseTimerController>;

    MonetizationManager();
    ~MonetizationManager() override;

    Engine::Ptr<MonetizationConfigData> m_MonetizationRemoteConfigData;
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<int32_t>> m_GamesPlayedVariable;
    std::string m_BannerPlacementID;
    Engine::Ptr<AdPlacementsConfigData> m_AdPlacementsRemoteConfig;
    TimerPtr m_RemoveAdsPopupCooldownTimer;
    TimerPtr m_InterstitialsCooldownTimer;
    TimerPtr m_InterstitialsCooldownAfterRewardedAdTimer;
    Engine::Ptr<MonetizationDataVariable> m_Data;

    int32_t GamesPlayed() const;
    /// The saved placement use; null without the variable.
    Engine::Ptr<MonetizationSO> Data() const;
    bool IsAnyAdVisiblyOpen() const;
    bool CanShowAds() const;
    bool CanShowBanner() const;
    bool CanShowInterstitial(bool ignoreCooldowns) const;
    bool CanShowRewardedAd() const;
    bool CanShowAdPlacement(const std::string& placementID);
    bool ShowBannerIfPossible(Vesk::Adverts::BannerPosition bannerPosition);
    bool ShowInterstitialIfPossible(const std::string& placementID, std::function<void()> onInterstitialClosedOrFailed);
    void RecordAdPlacementUse(const std::string& placementID);
    bool TryGetConfigEntryForAdPlacement(const std::string& placementID,
                                         const AdPlacementsConfigDataEntry*& entry) const;
    bool IsAdPlacementUnderCooldown(const std::string& placementID);
    bool MaxUseStreakForAdPlacementReached(const std::string& placementID);
    bool CheckRandomShowChance(const std::string& placementID);
    void RecordCurrentSessionStart();
    void RecordCurrentMatchStartEpoch();
    int64_t GetSecondsFromSessionStart() const;
    int64_t GetSecondsFromStartOfCurrentMatch() const;
    void ForceStartInterestCooldown(float cooldownTime);
    void StartInterstitialCooldown(float cooldownTime);
    void StartInterstitialCooldown();
    void CancelInterestCooldown();
    void CancelRemoveAdsPopupCooldown();
    void TryToOpenRemoveAdsPopup() {}
    int32_t SkipItFreePackageAtGames() const;
    /// The banner shown when it may show, else hidden; run on each change of the games played and each removal.
    void UpdateBannerVisibility();

    Engine::Signal<std::string>& AdPlacementUseStreakResetted() { return _adPlacementUseStreakResetted; }
    /// The source of the placement chance draw, a number in [0, 1]; the engine's random source by default.
    void SetChanceDraw(std::function<float()> draw) { _chanceDraw = std::move(draw); }

    /// Reads "_MonetizationRemoteConfigData", "_GamesPlayedVariable", "_AdPlacementsRemoteConfig" and "_Data"
    /// (references) and "_BannerPlacementID"; the three timer controllers are components its scene sets.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdsRegistered(Engine::Ptr<Vesk::Adverts::IAds> ads);
    void OnInterstitialVisibleChange(bool visible);
    void OnInterstitialFailedToDisplay(Vesk::Adverts::AdInfoPtr info);
    void OnRewardedVideoCompleted(std::string locationId);
    void OnGamesPlayedChanged(Vesk::DataStructures::Variables::IVariable<int32_t>& variable);
    void OnAdsRemoved(AdsRemovedEvent& event);
    static void StartTimer(const TimerPtr& timer, double seconds);

    Engine::Signal<> _onInterstitialClosedOrFailed;
    Engine::Signal<std::string> _adPlacementUseStreakResetted;
    int64_t _epochCurrentMatchStart = 0;
    int64_t _epochSessionStart = 0;
    std::function<float()> _chanceDraw;
    Engine::Ptr<Vesk::Adverts::IAds> _ads;
    bool _started = false;
};

} // namespace Cogfront::Entities::Monetization
