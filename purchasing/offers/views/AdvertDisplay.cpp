/*
 * Shows whether a rewarded video can be played and how many of an offer's adverts have been
 * watched. SetOffer stores the offer ID and the required count, then UpdateState derives the state
 * and writes the visuals. While the display is shown, the ads service's availability and
 * completion signals run UpdateState again. Services are held weakly and looked up when needed.
 */
#include "purchasing/offers/views/AdvertDisplay.h"

#include <fmt/format.h>

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "purchasing/offers/OfferGlobalData.h"
#include "purchasing/offers/OfferManager.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::UniversalOffers::View
{

using Core::GlobalManager::AGame;

Engine::Ptr<Adverts::IAds> AdvertDisplay::AdsManager()
{
    auto ads = _adsManager.lock();
    // The lookup is repeated until a service is found, and again once the cached one has expired.
    if (!ads && AGame::TryGetService(ads))
        _adsManager = ads;
    return ads;
}

Engine::Ptr<UniversalOffers::OfferManager> AdvertDisplay::OfferManager()
{
    auto offers = _offerManager.lock();
    if (!offers && AGame::TryGetService(offers))
        _offerManager = offers;
    return offers;
}

bool AdvertDisplay::IsRewardedVideoReady()
{
    const auto ads = AdsManager();
    return ads && ads->IsRewardedVideoReady();
}

bool AdvertDisplay::IsRewardedVideoTurnedOff()
{
    const auto ads = AdsManager();
    return ads && ads->IsRewardedVideoTurnedOff();
}

void AdvertDisplay::SetOffer(std::string offerId, int32_t totalAdCount)
{
    _offerId = std::move(offerId);
    _totalAdCountRequired = totalAdCount;
    UpdateState();
}

// Without an ads service both queries return false, so the display shows Loading, or Unavailable
// when offline.
void AdvertDisplay::UpdateState() { UpdateState(IsRewardedVideoReady() && !IsRewardedVideoTurnedOff()); }

void AdvertDisplay::UpdateState(bool ready)
{
    // Reachability comes first: a video that is ready still shows as Unavailable while there is no
    // network.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
        _currentState = AdvertState::Unavailable;
    else
        _currentState = ready ? AdvertState::Ready : AdvertState::Loading;
    if (const auto visual = m_AvailabilityState.lock(); Engine::IsAlive(visual))
        visual->ApplyState(std::string(Adverts::AdvertStateName(_currentState)));
    // The toggle, slider and text keep their last values while offline.
    if (_currentState == AdvertState::Unavailable)
        return;

    const bool multiAdvert = _totalAdCountRequired > 1;
    if (const auto toggle = m_MultiAdToggleState.lock(); Engine::IsAlive(toggle))
        toggle->SetState(multiAdvert);
    int32_t watched = 0;
    // With 3 adverts required and 1 watched, the slider runs from 0 to 3 at 1 and the text reads
    // "1/3". For a single advert the cache is not asked, so the text reads "0/1".
    if (multiAdvert)
    {
        const auto data = OfferGlobalData::Instance();
        if (const auto cache = data ? data->OfferAdWatchedCache() : nullptr)
            watched = cache->GetWatchedCount(_offerId);
        if (const auto slider = m_AdProgressSlider.lock(); Engine::IsAlive(slider))
        {
            // The range is set before the value, so the value is not applied against the previous
            // offer's range.
            slider->SetMinValue(0.0f);
            slider->SetMaxValue(static_cast<float>(_totalAdCountRequired));
            slider->SetValue(static_cast<float>(watched));
        }
    }
    if (const auto text = m_AdCountText.lock(); Engine::IsAlive(text))
        text->SetText(fmt::format("{0}/{1}", watched, _totalAdCountRequired));
}

void AdvertDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    OfferManager();
    if (const auto ads = AdsManager())
    {
        ads->OnRewardedVideoAvailabilityChangeSignal().AddListener(AvailabilityListener());
        ads->OnRewardedVideoCompletedSignal().AddListener(CompletedListener());
    }
    UpdateState();
}

void AdvertDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    // Uses the cached service instead of AdsManager(), which could look up a new one that never
    // got these listeners.
    const auto ads = _adsManager.lock();
    if (!ads || !AGame::IsServiceRegisteredWith<Adverts::IAds>(ads))
        return;
    ads->OnRewardedVideoAvailabilityChangeSignal().RemoveListener(AvailabilityListener());
    ads->OnRewardedVideoCompletedSignal().RemoveListener(CompletedListener());
}

// Takes readiness from the signal instead of asking the service again, but videos that are turned
// off still count as not ready.
void AdvertDisplay::OnAvailabilityChanged(bool available) { UpdateState(available && !IsRewardedVideoTurnedOff()); }

// The signal's string is ignored; the update reads the watched count again for the stored offer.
void AdvertDisplay::OnRewardedVideoCompleted(std::string) { UpdateState(); }

Engine::Signal<bool>::Callback AdvertDisplay::AvailabilityListener()
{
    return Engine::Signal<bool>::Callback::Bind(this, &AdvertDisplay::OnAvailabilityChanged);
}

Engine::Signal<std::string>::Callback AdvertDisplay::CompletedListener()
{
    return Engine::Signal<std::string>::Callback::Bind(this, &AdvertDisplay::OnRewardedVideoCompleted);
}

} // namespace Vesk::UniversalOffers::View
