#pragma once

#include <memory>
#include <string>

#include "adverts/core/AdvertParts.h"
#include "platform/adnetworks/MediationSdk.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Adverts::ApplovinMaxAds
{

/// The network's banner: created once at a configured position, then loaded, shown, hidden and moved for the advert
/// managers. Whether the game wants the banner on screen and whether one is loaded are kept apart; the SDK shows a
/// loaded banner by itself, so an unwanted one is hidden after each load and click.
class ApplovinMaxBannerAds final : public Engine::MonoBehaviour, public IBannerAds, public Engine::IAssetFieldReader
{
public:
    static constexpr int FIRST_LOAD_HIDE_DELAY_FRAMES = 5;
    static constexpr float HideUpdateInterval = 2.5f;

    std::string ADUnitId;
    bool m_AdaptiveBanners = true;
    bool m_AutoRefresh = true;
    BannerPosition m_DefaultBannerPosition = BannerPosition::Bottom;
    Engine::Color m_BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string m_AndroidIdObsolete;
    std::string m_IosIdObsolete;

    /// Called by the network once the SDK is initialised: subscribes the callbacks and creates the banner.
    void Initialize();

    bool ShowIfReady(BannerPosition position, BannerSize size) override;
    void Hide(BannerPosition position) override;
    bool IsLoaded(BannerPosition position, BannerSize size) override;
    /// Moves the banner when `position` maps elsewhere, then loads.
    void Preload(BannerPosition position, BannerSize size) override;
    void DestroyBanner() override;
    bool IsSetToVisible() const override { return _isSetToVisible; }
    /// Stores a changed value and raises the signal; an unchanged one does nothing.
    void SetIsSetToVisible(bool visible);
    Engine::Signal<bool>& OnSetToVisibleChangeSignal() override;

    /// False while a load is outstanding or a banner is loaded; otherwise asks the SDK for one.
    bool Load(BannerPosition position, BannerSize size);
    void SetAutoRefresh(bool enabled);
    /// The adaptive banner height for the full screen width.
    float GetBannerHeight() const;
    Engine::MediationBannerPosition CurrentInternalPosition() const { return _currentInternalPosition; }

    /// Only `Top` is placed at the top; every other position lands at the bottom centre.
    static Engine::MediationBannerPosition ToAMaxPosition(BannerPosition bannerPosition);

    /// Reads "_AdaptiveBanners", "_AutoRefresh", "_DefaultBannerPosition", "_BackgroundColor", "_AndroidIdObsolete"
    /// and "_IosIdObsolete".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    Engine::MediationAdCallbacks Handlers();
    void HideIfUnwanted();
    static Engine::IEnumerator HideAfterFirstLoad(std::weak_ptr<ApplovinMaxBannerAds> self);

    Engine::MediationBannerPosition _currentInternalPosition = Engine::MediationBannerPosition::BottomCenter;
    bool _isLoaded = false;
    bool _isSetToVisible = false;
    bool _isLoading = false;
    std::unique_ptr<Engine::Signal<bool>> _onSetToVisibleChangeSignal;
    Engine::MediationSubscription _subscription = 0;
};

} // namespace Vesk::Adverts::ApplovinMaxAds
