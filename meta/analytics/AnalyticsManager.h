#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "adverts/core/AdvertParts.h"
#include "currency/model/ACurrencyPocket.h"
#include "integrations/analytics/pipeline/BaseAnalyticsManager.h"
#include "meta/analytics/VideoAdNotAvailableTrackingCooldownHelper.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/purchasing/Product.h"
#include "platform/signals/Signal.h"
#include "purchasing/offers/OfferManager.h"

namespace Vesk::Adverts
{
class IAds;
} // namespace Vesk::Adverts

namespace Vesk::Analytics::ABTesting
{
class AbTestContextConfig;
class AbTestContextVariable;
} // namespace Vesk::Analytics::ABTesting

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
} // namespace Vesk::CurrencySystem

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PersistentIntVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Vesk::Purchasing
{
class IPurchasingManager;
} // namespace Vesk::Purchasing

namespace Cogfront
{
class WorldManager;
struct LevelStartedEvent;
struct LevelEndedEvent;
struct ShopRerollEvent;
struct TalentUpgradeEvent;
struct UnitUpgradeEvent;
} // namespace Cogfront

namespace Cogfront::Entities::Analytics::Scripts
{

struct EventFirstAppOpen;
struct EventLoadCompleted;
struct EventSessionCounterChanged;
struct EventRetentionCounterChanged;
struct EventDailyRewardsInteraction;

/// The game's analytics: turns the game's events, service signals and purchases into analytics events with fixed
/// names and parameters, keeps six user properties current, raises conversion events at milestones and reports the
/// A/B variant the build was assigned.
class AnalyticsManager : public Vesk::Analytics::BaseAnalyticsManager, public Engine::IAssetFieldReader
{
public:
    using IntVariable = Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
    using IntPocket = Vesk::CurrencySystem::ACurrencyPocket<int32_t>;
    using AnalyticsParameter = Vesk::Analytics::AnalyticsParameter;
    using AnalyticsParameters = Vesk::Analytics::AnalyticsParameters;

    static constexpr std::array<int32_t, 6> RetentionEligibleValues{1, 3, 5, 7, 14, 30};
    static constexpr std::array<int32_t, 5> AdsWatchedEligibleValues{3, 5, 10, 20, 30};
    static constexpr std::array<int32_t, 4> SessionEligibleValues{2, 3, 4, 5};

    AnalyticsManager();
    ~AnalyticsManager() override;

    std::string ParamTimeInGameID() const override { return "time_in_game"; }

    /// "{format}" filled with the currency's analytics id and the amount as a 32-bit parameter; none for an amount
    /// that is not a whole-number one of a present currency.
    static std::optional<AnalyticsParameter>
    CurrencyParameter(const char* format, const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>>& amount);

    void SetRewardedAdsWatched(Engine::Ptr<IntVariable> variable) { m_RewardedAdsWatched = std::move(variable); }
    void SetInterstitialAdsWatched(Engine::Ptr<IntVariable> variable)
    {
        m_InterstitialAdsWatched = std::move(variable);
    }
    void SetABTestContextConfig(Engine::Ptr<Vesk::Analytics::ABTesting::AbTestContextConfig> config)
    {
        m_ABTestContextConfig = std::move(config);
    }
    void SetAssignedAbTestContextVariable(Engine::Ptr<Vesk::Analytics::ABTesting::AbTestContextVariable> variable)
    {
        m_AssignedAbTestContextVariable = std::move(variable);
    }

    /// Reads "_RewardedAdsWatched", "_InterstitialAdsWatched" and "_AssignedAbTestContextVariable" (references); the
    /// build's A/B config is set by the build.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// An authored service sends through the analytics sink on its own object; code may set another later.
    void Awake() override;
    void PopulateDependencies(DependencySet& dependencies) override;
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void OnDestroy() override;

private:
    void SubscribeToAds();
    /// Only while the advert service lives: it drops its signals when it goes.
    void UnsubscribeFromAds();
    void OnWorldManagerRegistered(Engine::Ptr<WorldManager> worldManager);
    void UpdateWorldUserProperties();
    void SubscribeToPocket(const Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& definition,
                           const std::string& propertyName, Engine::Ptr<IntPocket>& kept);
    void RegisterEventHandlers();
    void OnOfferManagerRegistered(Engine::Ptr<Vesk::UniversalOffers::OfferManager> offerManager);
    void OnPurchasingManagerRegistered(Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasingManager);

    void OnRewardedVideoCompleted(std::string locationId);
    void OnInterstitialVisibleChange(bool visible);
    void OnRewardedVideoFailedToDisplay(std::string locationId, Vesk::Adverts::AdInfoPtr info);
    void OnOfferPurchased(Vesk::UniversalOffers::OfferManager::OfferPtr offer,
                          Vesk::UniversalOffers::OfferManager::ContextPtr context);
    void OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased, bool consumed,
                          Engine::Purchasing::PurchaseFailureReason reason);

    void OnFirstAppOpen(EventFirstAppOpen& event);
    void OnLoadCompleted(EventLoadCompleted& event);
    void OnSessionCounterChanged(EventSessionCounterChanged& event);
    void OnRetentionCounterChanged(EventRetentionCounterChanged& event);
    void OnDailyRewardsInteraction(EventDailyRewardsInteraction& event);
    void OnLevelStarted(LevelStartedEvent& event);
    void OnLevelEnded(LevelEndedEvent& event);
    void OnTalentUpgrade(TalentUpgradeEvent& event);
    void OnUnitUpgrade(UnitUpgradeEvent& event);
    void OnShopReroll(ShopRerollEvent& event);
    void AssignABTest();
    /// Logs `eventName` through the manager with `parameters` and no appended context.
    void LogGameEvent(const std::string& eventName, AnalyticsParameters parameters);

    Engine::Ptr<IntVariable> m_RewardedAdsWatched;
    Engine::Ptr<IntVariable> m_InterstitialAdsWatched;
    VideoAdNotAvailableTrackingCooldownHelper _videoAdNotAvailableTrackingCooldownHelper;
    Engine::Ptr<Vesk::Analytics::ABTesting::AbTestContextConfig> m_ABTestContextConfig;
    Engine::Ptr<Vesk::Analytics::ABTesting::AbTestContextVariable> m_AssignedAbTestContextVariable;

    // The services and pockets whose signals the bookkeeping holds by reference are kept alive with the manager.
    Engine::Ptr<Vesk::Adverts::IAds> _ads;
    Engine::Ptr<WorldManager> _worldManager;
    Engine::Ptr<IntPocket> _softCurrencyPocket;
    Engine::Ptr<IntPocket> _gemsPocket;
    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> _purchasingManager;
    Engine::Weak<Vesk::UniversalOffers::OfferManager> _offerManager;
    bool _loaded = false;
};

} // namespace Cogfront::Entities::Analytics::Scripts
