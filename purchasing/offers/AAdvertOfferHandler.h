#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "purchasing/offers/AOfferHandler.h"
#include "purchasing/offers/AdvertPurchaseSteps.h"

namespace Vesk::UniversalOffers::Handlers
{

/// The handler of offers paid by watching rewarded videos, one advert purchase at a time. The caller hears the
/// context Pending while the video shows; a completed video for the purchase's location ID counts towards the
/// offer's advert count (kept across restarts) and, once it is reached, the claim step grants the reward and
/// OfferPurchased announces it. The purchase ends when the video is hidden (after the close delay), fails to
/// display, or its claim has answered.
template <class TOfferInstance> class AAdvertOfferHandler : public AOfferHandler<TOfferInstance>
{
public:
    using typename AOfferHandler<>::OfferPtr;
    using typename AOfferHandler<>::ContextPtr;
    using typename AOfferHandler<>::ResultCallback;
    using typename AOfferHandler<>::ClaimCallback;
    using typename AOfferHandler<>::DependencySet;
    using AOfferHandler<>::InvokeOfferPurchased;

    /// Seconds of game time between the video's hiding and the end of the purchase ("_OnCloseDispatchDelay").
    float OnCloseDispatchDelay() const { return m_OnCloseDispatchDelay; }
    void SetOnCloseDispatchDelay(float seconds) { m_OnCloseDispatchDelay = seconds; }
    /// The location ID of the advert purchase in progress; empty when none is.
    const std::string& CurrentLocationID() const { return _currentLocationID; }

    /// Follows the advert service's availability, visibility and display failures.
    void Initialize() override
    {
        Engine::Ptr<Adverts::IAds> ads;
        if (!Core::GlobalManager::AGame::TryGetService(ads))
        {
            VDEBUG_LOG_ERROR("[PurchaseHandler] No advert service - advert offers cannot be bought");
            return;
        }
        Unsubscribe();
        _adsManager = ads;
        ads->OnRewardedVideoAvailabilityChangeSignal().AddListener(AvailabilityListener());
        ads->OnRewardedVideoVisibleChangeSignal().AddListener(VisibilityListener());
        ads->OnRewardedVideoFailedToDisplaySignal().AddListener(FailedListener());
    }
    /// Stops following the advert service while it is still registered.
    void Disable() override { Unsubscribe(); }

    bool IsCompatibleWith(const OfferPtr& offer) const override
    {
        return offer && offer->PricingType() == PricingType::Advert;
    }

    void TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback) override
    {
        AOfferHandler<>::TryPurchaseOffer(offer, std::move(context),
                                          [this, offer, resultCallback](ContextPtr accepted) {
                                              if (!accepted->HasFailed())
                                                  StartAdvertPurchase(offer, accepted);
                                              this->Report(resultCallback, accepted);
                                          });
    }

    void PopulateDependencies(DependencySet& dependencies) override { dependencies.insert(typeid(Adverts::IAds)); }

protected:
    /// Shows the rewarded video for the context's location ID; false with VideoNotLoaded when none starts.
    virtual bool TryToShowAd(const ContextPtr& context)
    {
        const auto ads = _adsManager.lock();
        if (ads)
        {
            ads->OnRewardedVideoCompletedSignal().RemoveListener(CompletedListener());
            ads->OnRewardedVideoCompletedSignal().AddListener(CompletedListener());
            if (ads->ShowRewardedVideoIfReady(context->LocationID()))
                return true;
            ads->OnRewardedVideoCompletedSignal().RemoveListener(CompletedListener());
        }
        context->SetFailed(OfferPurchaseFailureReason::VideoNotLoaded);
        return false;
    }

    /// Generates and grants the offer's reward and answers the callback once (see ClaimCallback).
    virtual void TryClaimReward(const OfferPtr& offer, const ContextPtr& context, const ClaimCallback& callback) = 0;

    /// The grant step of the purchase in progress: counts one advert towards a multi-advert offer; once the count is
    /// reached (or for a single-advert offer) the claim step runs, OfferPurchased announces a granted reward, and the
    /// purchase ends. `onClaimFailed` runs when the claim did not grant. False when the count is not reached yet (the
    /// purchase stays in progress) or nothing is in progress.
    bool InvokeOfferPurchased(std::function<void()> onClaimFailed = {})
    {
        if (!_currentOffer)
            return false;
        const OfferData record = *_currentOffer;
        const OfferPtr& offer = record.OfferDefinition();
        if (!AdvertPurchaseSteps::CountWatchedAdvert(offer))
        {
            this->InvokeStateChanged();
            return false;
        }
        const uint64_t purchase = _purchaseSerial;
        TryClaimReward(offer, record.Context(),
                       this->Once(offer, [this, record, purchase, onClaimFailed](ContextPtr result) {
                           if (result && !result->HasFailed())
                               AOfferHandler<>::InvokeOfferPurchased(record.OfferDefinition(), record.Context());
                           else if (onClaimFailed)
                               onClaimFailed();
                           // A late answer must not end a purchase that started after this one.
                           if (purchase == _purchaseSerial)
                               CleanupPurchase();
                       }));
        return true;
    }

    /// Ends the purchase in progress: the slot is free again.
    void CleanupPurchase()
    {
        _currentOffer.reset();
        _currentLocationID.clear();
        ++_purchaseSerial;
        this->InvokeStateChanged();
    }

    /// The context of the advert purchase in progress; none when none is.
    ContextPtr CurrentContext() const { return _currentOffer ? _currentOffer->Context() : nullptr; }
    /// The advert service taken at Initialize; none before or when it is gone.
    Engine::Ptr<Adverts::IAds> AdsManager() const { return _adsManager.lock(); }

private:
    void StartAdvertPurchase(const OfferPtr& offer, const ContextPtr& context)
    {
        if (!_currentLocationID.empty())
        {
            context->SetFailed(OfferPurchaseFailureReason::ExistingPurchasePending);
            return;
        }
        _currentLocationID = context->LocationID();
        _currentOffer.emplace(offer, context);
        ++_purchaseSerial;
        TryToShowAd(context);
        if (context->HasFailed() && _currentOffer && _currentOffer->Context() == context)
            CleanupPurchase();
    }

    void OnRewardedVideoCompleted(std::string locationID)
    {
        if (const auto ads = _adsManager.lock())
            ads->OnRewardedVideoCompletedSignal().RemoveListener(CompletedListener());
        if (locationID.empty() || _currentLocationID.empty())
            return;
        if (locationID == _currentLocationID)
        {
            InvokeOfferPurchased();
            return;
        }
        VDEBUG_LOG_ERROR("Advert location IDs dont match! current " + _currentLocationID + ", received: " + locationID);
        this->InvokeStateChanged();
    }

    void OnRewardedVideoVisibleChange(std::string locationID, bool visible)
    {
        if (visible || _currentLocationID.empty() || locationID != _currentLocationID)
            return;
        AdvertPurchaseSteps::EndAfterClose(*this, m_OnCloseDispatchDelay, _purchaseSerial,
                                           [this] { CleanupPurchase(); });
    }

    void OnRewardedVideoFailedToDisplay(std::string, Adverts::AdInfoPtr)
    {
        if (!_currentLocationID.empty())
            CleanupPurchase();
    }

    void Unsubscribe()
    {
        const auto ads = _adsManager.lock();
        _adsManager.reset();
        if (!ads || !Core::GlobalManager::AGame::IsServiceRegisteredWith<Adverts::IAds>(ads))
            return;
        ads->OnRewardedVideoAvailabilityChangeSignal().RemoveListener(AvailabilityListener());
        ads->OnRewardedVideoVisibleChangeSignal().RemoveListener(VisibilityListener());
        ads->OnRewardedVideoFailedToDisplaySignal().RemoveListener(FailedListener());
        ads->OnRewardedVideoCompletedSignal().RemoveListener(CompletedListener());
    }

    void OnAvailabilityChanged(bool) { this->InvokeStateChanged(); }

    Engine::Signal<bool>::Callback AvailabilityListener()
    {
        return Engine::Signal<bool>::Callback::Bind(this, &AAdvertOfferHandler::OnAvailabilityChanged);
    }
    Engine::Signal<std::string>::Callback CompletedListener()
    {
        return Engine::Signal<std::string>::Callback::Bind(this, &AAdvertOfferHandler::OnRewardedVideoCompleted);
    }
    Engine::Signal<std::string, bool>::Callback VisibilityListener()
    {
        return Engine::Signal<std::string, bool>::Callback::Bind(this,
                                                                 &AAdvertOfferHandler::OnRewardedVideoVisibleChange);
    }
    Engine::Signal<std::string, Adverts::AdInfoPtr>::Callback FailedListener()
    {
        return Engine::Signal<std::string, Adverts::AdInfoPtr>::Callback::Bind(
            this, &AAdvertOfferHandler::OnRewardedVideoFailedToDisplay);
    }

    float m_OnCloseDispatchDelay = 0.5f;
    std::string _currentLocationID;
    std::optional<OfferData> _currentOffer;
    Engine::Weak<Adverts::IAds> _adsManager;
    // Counts purchases, so that a delayed cleanup or a late claim answer only ends its own purchase.
    uint64_t _purchaseSerial = 0;
};

} // namespace Vesk::UniversalOffers::Handlers
