#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "adverts/core/AAdverts.h"
#include "core/loader/IDependencyOwner.h"
#include "data/variables/AVariable.h"
#include "platform/adnetworks/OfferWallSdk.h"
#include "platform/object/Object.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::Adverts::TapjoyAds
{

/// The offer-wall network: connects the SDK with the player's consent, then its offer-wall part.
class TapjoyAdverts : public AAdverts
{
public:
    /// Arms the purchase reports once the network is connected and answers what must live as long as the network;
    /// the module that reaches the purchasing service sets it, so without that module no purchase is reported.
    using IAPListenerInstaller = std::function<Engine::Ptr<Engine::Object>(const Engine::Ptr<TapjoyAdverts>&)>;

    std::string m_AndroidAppKey;
    std::string m_IOSAppKey;
    bool m_TrackIAPs = true;
    bool m_InitializeOnStart = false;
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<std::string>> m_CustomUserID;
    bool IsInitialized = false;
    Engine::Signal<> OnInitialized;

    const std::string& AndroidAppKey() const { return m_AndroidAppKey; }
    const std::string& IOSAppKey() const { return m_IOSAppKey; }
    /// The variable's value, or none without a variable.
    std::optional<std::string> CustomUserID() const;
    /// This component started the connection.
    bool InitializeCalled() const { return _initializeCalled; }

    void Initialize();
    /// Ignores an empty id.
    void SetUserID(const std::string& userID);
    void SetConsent(bool consent);
    void SetConsent(bool consent, bool isSubjectToGDPR);
    void TrackPurchase(const std::string& isoCurrencyCode, double price);

    static void SetIAPListenerInstaller(IAPListenerInstaller installer);

    /// Reads "_AndroidAppKey", "_IOSAppKey", "_TrackIAPs", "_InitializeOnStart" and "_CustomUserID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleConnectSuccess();

    Engine::OfferWallSdkSubscription _subscription = 0;
    bool _initializeCalled = false;
    Engine::Ptr<Engine::Object> _purchaseTracking;
};

/// Passes consent to the network on the same object as early as possible and starts it when nothing else did.
class TapjoyInitializeWithConsent : public Engine::MonoBehaviour, public virtual Vesk::Loader::IDependencyOwner
{
public:
    Engine::Seq<std::type_index> GetDependencies() override;

protected:
    void Awake() override;
    void Start() override;
};

/// The offer wall with its message variant: shows one of the two placements and turns the SDK's balance answers into
/// currency reports for the shadow wallet `m_CustomWalletID`.
class TapjoyOfferWallAds : public Engine::MonoBehaviour, public Engine::IAssetFieldReader, public virtual IOfferWallAds
{
public:
    std::string m_PlacementID = "Offerwall";
    std::string m_MessagePlacementID = "OfferwallMessage";
    std::string m_CustomWalletID = "TapjoyOfferWall";
    bool m_CheckRewardsOnClose = true;

    /// Subscribes to the SDK, creates both placements and requests their content.
    void Initialize();
    bool Initialized() const { return _initialized; }
    bool IsMessageVariantLoaded();
    bool IsMessageVariantReady();
    bool ShowMessageVariantIfReady(const std::string& placementID);
    /// Requests content for both placements.
    void Load(const AdTag& adTag = std::nullopt);
    bool IsCurrencyUpdateRequested() const { return _currencyUpdatePromise.has_value(); }

    std::string CurrentPlacementID() const override { return _currentPlacementID; }
    Engine::Signal<bool>& OnLoadedChangeSignal() override;
    Engine::Signal<bool>& OnVisibleChangeSignal() override;
    Engine::Signal<CurrencyUpdates, std::string>& OnOfferWallCurrencyChangeSignal() override;
    bool IsLoaded() override;
    bool ShowIfReady(const std::string& placementID) override;
    /// Calls made before the answer share one pending request; each call asks the SDK again.
    Engine::Task<CurrencyUpdates> GetCurrencyUpdate() override;
    bool IsVisible() const override { return _isVisible; }

    /// "credits" gives the change and "totalCredits" the total of one "credits" update; a text that is not a 64-bit
    /// whole number is logged and leaves the update out.
    static CurrencyUpdates ProcessCurrencies(const std::map<std::string, std::string>& currencies);
    /// "[credits-Change:5 Total:40]", the updates separated by ",".
    static std::string PrintCurrencyUpdates(const CurrencyUpdates& updates);

    /// Reads "_PlacementID", "_MessagePlacementID", "_CustomWalletID" and "_CheckRewardsOnClose".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void HandleContentShown();
    void HandleContentDismissed(const std::string& placement);
    void HandleContentReady(const std::string& placement);
    void HandleBalance(const std::string& currencyName, std::int64_t balance);
    void HandleBalanceFailed(const std::string& error);
    void SetVisible(bool visible);

    bool _isVisible = false;
    bool _initialized = false;
    std::shared_ptr<Engine::IOfferWallPlacement> _placement, _messagePlacement;
    std::string _currentPlacementID;
    std::optional<Engine::TaskCompletionSource<CurrencyUpdates>> _currencyUpdatePromise;
    Engine::OfferWallSdkSubscription _subscription = 0;
    std::unique_ptr<Engine::Signal<bool>> _onLoadedChange, _onVisibleChange;
    std::unique_ptr<Engine::Signal<CurrencyUpdates, std::string>> _onCurrencyChange;
};

} // namespace Vesk::Adverts::TapjoyAds
