#pragma once

#include <optional>
#include <string>

#include "adverts/core/AAdverts.h"
#include "core/loader/IDependencyOwner.h"
#include "data/variables/AVariable.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Adverts::IronSourceAds
{

/// The IronSource network, switched off in this build: it keeps its settings, but every operation only says that the
/// network is disabled, and it offers no advert kinds.
class IronSourceAdverts : public AAdverts
{
public:
    static constexpr const char* DisabledWarning =
        "[IronSourceAdverts] Ads are disabled, use \"USE_IRONSOURCE_ADS\" define to enable";

    bool m_LoadIdsFromSettings = true;
    std::string m_AndroidAppKey;
    std::string m_IOSAppKey;
    bool m_InitializeOnStart = false;
    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<std::string>> m_CustomUserID;
    bool m_ShouldTrackNetworkState = false;
    /// Stays false while the network is switched off.
    bool IsInitialized = false;
    /// Never raised while the network is switched off.
    Engine::Signal<> OnInitialized;

    const std::string& AndroidAppKey() const { return m_AndroidAppKey; }
    const std::string& IOSAppKey() const { return m_IOSAppKey; }
    std::optional<std::string> CustomUserID() const;
    bool ShouldTrackNetworkState() const { return m_ShouldTrackNetworkState; }

    void Initialize();
    void ShowMediationDebugger();
    void ValidateIntegration();
    void SetConsent(bool consent);

    /// Reads "_LoadIdsFromSettings", "_AndroidAppKey", "_IOSAppKey", "_InitializeOnStart", "_CustomUserID" and
    /// "_ShouldTrackNetworkState".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Start() override;
};

/// The kinds carry their settings only: none of them is an advert kind.
class IronSourceRewardedVideoAds : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    static constexpr float CONFIRMATION_WAIT_TIME = 0.5f;
    float m_InitDelay = 0.0f;

    /// Reads "_InitDelay".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string _watchingVideo;
    bool _loadingVideo = false;
    bool _initialized = false;
};

class IronSourceInterstitialAds : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    bool m_AutoPreload = true;
    int32_t m_AutoPreloadDelay = 0;
    bool m_TryLoadOnFailedShowRequest = true;
    bool m_ReloadAfterShown = true;

    /// Reads "_AutoPreload", "_AutoPreloadDelay", "_TryLoadOnFailedShowRequest" and "_ReloadAfterShown".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class IronSourceOfferWallAds : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    bool m_ClientSideCallbacks = false;
    std::string m_CustomWalletID;

    /// Reads "_ClientSideCallbacks" and "_CustomWalletID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class IronSourceOfferWallAdsDeprecation : public IronSourceOfferWallAds
{
};

class IronSourceBannerAds : public Engine::MonoBehaviour
{
};

class IronSourceAdvertsAdQuality : public Engine::MonoBehaviour
{
};

/// Names the consent manager as what the network waits for.
class IronSourceInitializeWithConsent : public Engine::MonoBehaviour, public virtual Vesk::Loader::IDependencyOwner
{
public:
    Engine::Seq<std::type_index> GetDependencies() override;
};

} // namespace Vesk::Adverts::IronSourceAds
