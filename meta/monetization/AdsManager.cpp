/*
 * Adds saved state, counters and banner spacing to the base advert service. Each asset reference
 * is optional: without the removal variable the base's own flag is used, and without a counter
 * nothing is counted. Setting the removal informs the rest of the game through the global
 * aggregator, while the banner signal, followed once loading is done, drives the reserved space.
 */
#include "meta/monetization/AdsManager.h"

#include "adverts/core/AdvertsGlobalData.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "meta/monetization/AdsRemovedEvent.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Monetization
{

// Bound once and kept, so that LoadRoutine and OnDestroy add and remove the same callback.
AdsManager::AdsManager()
    : _onBannerSetToVisible(Engine::Signal<bool>::Callback::Bind(this, &AdsManager::OnBannerSetToVisible))
{
}

AdsManager::~AdsManager() = default;

bool AdsManager::HasRemoveAds()
{
    return m_HasRemoveAdsVariable ? m_HasRemoveAdsVariable->GetValue() : MultiSourceAdsManager::HasRemoveAds();
}

void AdsManager::SetHasRemoveAds(bool value)
{
    // Must be read before the write, or the change could not be seen; setting true twice triggers
    // one event, and going back to false triggers none.
    const bool before = HasRemoveAds();
    if (m_HasRemoveAdsVariable)
    {
        m_HasRemoveAdsVariable->SetValue(value);
        m_HasRemoveAdsVariable->SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    }
    else
        MultiSourceAdsManager::SetHasRemoveAds(value);
    // The new value is already stored here, so a handler that asks HasRemoveAds gets true.
    if (!before && value)
        if (const auto& aggregator = Vesk::Core::GlobalManager::AGame::GlobalEventAggregator())
            aggregator->Trigger(AdsRemovedEvent());
}

bool AdsManager::ShowInterstitialIfReady(const std::string& placementID)
{
    const bool shown = MultiSourceAdsManager::ShowInterstitialIfReady(placementID);
    if (shown && m_InterstitialAdsWatched)
        ++*m_InterstitialAdsWatched;
    return shown;
}

void AdsManager::OnRewardedVideoCompleted(const std::string& uniqueVideoID)
{
    // Counted before the base call, so whatever that call sets off already sees the new total.
    if (m_RewardedAdsWatched)
        ++*m_RewardedAdsWatched;
    MultiSourceAdsManager::OnRewardedVideoCompleted(uniqueVideoID);
}

void AdsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    MultiSourceAdsManager::ReadFields(fields, context);
    context.ReadReference(fields, "_HasRemoveAdsVariable", m_HasRemoveAdsVariable);
    context.ReadReference(fields, "_RewardedAdsWatched", m_RewardedAdsWatched);
    context.ReadReference(fields, "_InterstitialAdsWatched", m_InterstitialAdsWatched);
}

Engine::Task<> AdsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    Engine::Task<> baseLoad = MultiSourceAdsManager::LoadRoutine(std::move(progress));
    co_await baseLoad;
    // No room is held until the signal reports a visible banner; this reset comes before the
    // listener is added, so it cannot overwrite a reported state.
    if (const auto globalData = Vesk::Adverts::AdvertsGlobalData::Instance())
        globalData->SetReserveSpaceForBanner(false);
    OnBannerSetToVisibleChangeSignal().AddListener(_onBannerSetToVisible);
}

void AdsManager::OnDestroy()
{
    MultiSourceAdsManager::OnDestroy();
    OnBannerSetToVisibleChangeSignal().RemoveListener(_onBannerSetToVisible);
}

void AdsManager::OnBannerSetToVisible(bool visible)
{
    if (const auto globalData = Vesk::Adverts::AdvertsGlobalData::Instance())
        globalData->SetReserveSpaceForBanner(visible);
}

} // namespace Cogfront::Entities::Monetization
