/*
 * Turns a request for an advert-priced offer into a spent skip ticket or a shown rewarded video,
 * and grants the reward once enough adverts are counted. TryPurchaseOffer lets the base class
 * check the request, StartPurchase picks ticket or video, and both ways meet in GrantAdvert, which
 * counts, claims and announces. After a video starts, the rest arrives through the advert
 * service's signals; a ticket purchase is carried on by PayWithTicket itself. _currentOffer and
 * _currentLocationID are set and cleared together, and _purchaseSerial lets a late answer notice
 * that its purchase is over.
 */
#include "meta/offers/handlers/AdvertWithSkipOfferHandler.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "platform/assets/AssetLoadContext.h"
#include "purchasing/offers/AdvertPurchaseSteps.h"
#include "purchasing/skip_tickets/SkipitsManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::UniversalOffers::OfferPurchaseFailureReason;
using Vesk::UniversalOffers::PurchaseState;

void AdvertWithSkipOfferHandler::Initialize()
{
    AOfferHandler<IOffer>::Initialize();
    // Drops listeners of an earlier Initialize first, so that a repeated call does not make each
    // signal arrive twice.
    Unsubscribe();
    Engine::Ptr<Vesk::Adverts::IAds> ads;
    if (AGame::TryGetService(ads))
    {
        _adsManager = ads;
        ads->OnRewardedVideoAvailabilityChangeSignal().AddListener(
            Engine::Signal<bool>::Callback::Bind(this, &AdvertWithSkipOfferHandler::OnVideoStateChanged));
        ads->OnRewardedVideoCompletedSignal().AddListener(
            Engine::Signal<std::string>::Callback::Bind(this, &AdvertWithSkipOfferHandler::OnVideoCompleted));
        ads->OnRewardedVideoVisibleChangeSignal().AddListener(Engine::Signal<std::string, bool>::Callback::Bind(
            this, &AdvertWithSkipOfferHandler::OnVideoVisibilityChanged));
        ads->OnRewardedVideoFailedToDisplaySignal().AddListener(
            Engine::Signal<std::string, Vesk::Adverts::AdInfoPtr>::Callback::Bind(
                this, &AdvertWithSkipOfferHandler::OnVideoFailedToDisplay));
    }
    else
        VDEBUG_LOG_ERROR("[PurchaseHandler] No advert service - advert offers are paid with skip tickets only");
    Engine::Ptr<Vesk::Skipits::SkipitsManager> skipits;
    if (AGame::TryGetService(skipits))
    {
        _skipitsManager = skipits;
        skipits->OnSkipCurrencyChanged().AddListener(
            Engine::Signal<>::Callback::Bind(this, &AdvertWithSkipOfferHandler::OnSkipitsChanged));
    }
}

void AdvertWithSkipOfferHandler::Disable()
{
    AOfferHandler<IOffer>::Disable();
    Unsubscribe();
}

void AdvertWithSkipOfferHandler::OnDestroy()
{
    // After Disable both weak references are already empty, so this second call does nothing.
    Unsubscribe();
    AOfferHandler<IOffer>::OnDestroy();
}

void AdvertWithSkipOfferHandler::Unsubscribe()
{
    // A service that is gone, or no longer the one registered with AGame, is not touched; its
    // reference is only dropped below. Removal binds the same object and method again, so the
    // bindings here must match those in Initialize one for one.
    if (const auto ads = _adsManager.lock(); ads && AGame::IsServiceRegisteredWith<Vesk::Adverts::IAds>(ads))
    {
        ads->OnRewardedVideoAvailabilityChangeSignal().RemoveListener(
            Engine::Signal<bool>::Callback::Bind(this, &AdvertWithSkipOfferHandler::OnVideoStateChanged));
        ads->OnRewardedVideoCompletedSignal().RemoveListener(
            Engine::Signal<std::string>::Callback::Bind(this, &AdvertWithSkipOfferHandler::OnVideoCompleted));
        ads->OnRewardedVideoVisibleChangeSignal().RemoveListener(Engine::Signal<std::string, bool>::Callback::Bind(
            this, &AdvertWithSkipOfferHandler::OnVideoVisibilityChanged));
        ads->OnRewardedVideoFailedToDisplaySignal().RemoveListener(
            Engine::Signal<std::string, Vesk::Adverts::AdInfoPtr>::Callback::Bind(
                this, &AdvertWithSkipOfferHandler::OnVideoFailedToDisplay));
    }
    _adsManager.reset();
    if (const auto skipits = _skipitsManager.lock())
        skipits->OnSkipCurrencyChanged().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &AdvertWithSkipOfferHandler::OnSkipitsChanged));
    _skipitsManager.reset();
}

bool AdvertWithSkipOfferHandler::IsCompatibleWith(const OfferPtr& offer) const
{
    return offer && offer->PricingType() == Vesk::UniversalOffers::PricingType::Advert;
}

void AdvertWithSkipOfferHandler::PopulateDependencies(DependencySet& dependencies)
{
    AOfferHandler<IOffer>::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::Adverts::IAds));
    dependencies.insert(typeid(Vesk::Skipits::SkipitsManager));
}

void AdvertWithSkipOfferHandler::TryPurchaseOffer(const OfferPtr& offer, ContextPtr context,
                                                  const ResultCallback& resultCallback)
{
    // The pending test runs inside the callback, so it sees the state at the moment the base check
    // answers. The offer and the result callback are captured by value because the answer may
    // outlive this call.
    AOfferHandler<>::TryPurchaseOffer(offer, std::move(context), [this, offer, resultCallback](ContextPtr result) {
        if (result->HasFailed())
        {
            Report(resultCallback, result);
            return;
        }
        if (!_currentLocationID.empty())
        {
            result->SetFailed(OfferPurchaseFailureReason::ExistingPurchasePending);
            Report(resultCallback, result);
            return;
        }
        StartPurchase(offer, result, resultCallback);
    });
}

void AdvertWithSkipOfferHandler::StartPurchase(const OfferPtr& offer, const ContextPtr& result,
                                               const ResultCallback& resultCallback)
{
    Engine::Ptr<IOffer> typed;
    // An offer that is not an IOffer, or has no claim metadata, counts as not asking for the
    // video, so a ticket is preferred for it.
    const auto metaData = TryCastOffer(offer, typed) ? typed->ClaimMetaData() : nullptr;
    const bool videoAsked = metaData && metaData->AdSkipOverride() == AdSkipOverride::Video;
    const auto skipits = _skipitsManager.lock();
    if (!videoAsked && skipits && skipits->IsSkipAvailable())
    {
        PayWithTicket(offer, result, resultCallback);
        return;
    }
    const auto ads = _adsManager.lock();
    if (!ads || !ads->ShowRewardedVideoIfReady(result->LocationID()))
    {
        result->SetFailed(OfferPurchaseFailureReason::VideoNotLoaded);
        Report(resultCallback, result);
        return;
    }
    // Set only after the service agreed to show the video, so a refusal leaves no purchase in
    // progress that would block the next one.
    _currentLocationID = result->LocationID();
    _currentOffer.emplace(offer, result);
    ++_purchaseSerial;
    // Success means here that the video started, not that a reward was given; the grant is
    // announced later by GrantAdvert.
    result->SetState(PurchaseState::Success);
    Report(resultCallback, result);
}

void AdvertWithSkipOfferHandler::PayWithTicket(const OfferPtr& offer, const ContextPtr& result,
                                               const ResultCallback& resultCallback)
{
    // Not tested for null: StartPurchase, the only caller, holds a strong pointer to the manager
    // during this call.
    const auto skipits = _skipitsManager.lock();
    if (!skipits->TryToSpendSkipit())
    {
        result->SetFailed(OfferPurchaseFailureReason::InsufficientFunds);
        Report(resultCallback, result);
        return;
    }
    _currentLocationID = result->LocationID();
    _currentOffer.emplace(offer, result);
    const uint64_t purchase = ++_purchaseSerial;
    result->SetState(PurchaseState::Success);
    // Held apart from _skipitsManager, which Unsubscribe resets, so the ticket can go back to the
    // manager it came from even if the handler was disabled while the claim ran.
    const Engine::Weak<Vesk::Skipits::SkipitsManager> ticketOwner = skipits;
    // The ticket stands for one watched video; no video window will close this purchase, so it ends here in every
    // case, and the caller hears how it went once the claim (if the count was reached) has answered.
    GrantAdvert([this, purchase, result, resultCallback, ticketOwner](bool claimed, const ContextPtr& answer) {
        const bool granted = answer && !answer->HasFailed();
        // Only a claim that was made and failed returns the ticket. When the count is not reached,
        // the ticket has paid for one counted advert and stays spent.
        if (claimed && !granted)
            if (const auto owner = ticketOwner.lock())
                owner->ReturnSkipit();
        // After a claim GrantAdvert has already ended the purchase and moved the serial on, so
        // this does nothing. It matters when no claim was made, for example with the first of two
        // adverts.
        if (purchase == _purchaseSerial)
            EndPurchase();
        // The result already says Success, so a failed claim is told to the caller by null
        // instead.
        Report(resultCallback, !claimed || granted ? result : nullptr);
    });
}

void AdvertWithSkipOfferHandler::GrantAdvert(
    const std::function<void(bool claimed, const ContextPtr& answer)>& onClaimed)
{
    if (!_currentOffer)
        return;
    // A copy, because EndPurchase may reset _currentOffer before the claim answers.
    const Vesk::UniversalOffers::OfferData record = *_currentOffer;
    const OfferPtr& offer = record.OfferDefinition();
    if (!Vesk::UniversalOffers::Handlers::AdvertPurchaseSteps::CountWatchedAdvert(offer))
    {
        InvokeStateChanged();
        if (onClaimed)
            onClaimed(false, nullptr);
        return;
    }
    // The close delay can end this purchase, and another can start, while the claim is still
    // running; the serial taken here tells them apart.
    const uint64_t purchase = _purchaseSerial;
    OfferHandlerClaims::TryClaimReward(offer, record.Context(),
                                       Once(offer, [this, record, purchase, onClaimed](const ContextPtr& answer) {
                                           // Announced without looking at the serial: a granted
                                           // reward counts even when its purchase has ended
                                           // meanwhile.
                                           if (IsGranted(answer, record.OfferDefinition()))
                                               InvokeOfferPurchased(record.OfferDefinition(), record.Context());
                                           if (purchase == _purchaseSerial)
                                               EndPurchase();
                                           if (onClaimed)
                                               onClaimed(true, answer);
                                       }));
}

void AdvertWithSkipOfferHandler::OnVideoCompleted(std::string locationID)
{
    if (locationID.empty() || _currentLocationID.empty())
        return;
    if (locationID != _currentLocationID)
    {
        VDEBUG_LOG_ERROR("Advert location IDs dont match! current " + _currentLocationID + ", received: " + locationID);
        InvokeStateChanged();
        return;
    }
    // No callback is needed: the caller was answered when the video started. If more adverts are
    // needed, the purchase stays open until the window has closed.
    GrantAdvert(nullptr);
}

void AdvertWithSkipOfferHandler::OnVideoVisibilityChanged(std::string locationID, bool visible)
{
    if (visible || _currentLocationID.empty() || locationID != _currentLocationID)
        return;
    // The completion may be reported after the window has closed, so the purchase stays open for
    // the delay and can still be granted.
    Vesk::UniversalOffers::Handlers::AdvertPurchaseSteps::EndAfterClose(*this, m_OnCloseDispatchDelay, _purchaseSerial,
                                                                        [this] { VideoFinished(); });
}

// Ends at once, without the close delay.
void AdvertWithSkipOfferHandler::OnVideoFailedToDisplay(std::string, Vesk::Adverts::AdInfoPtr) { VideoFinished(); }

void AdvertWithSkipOfferHandler::OnVideoStateChanged(bool) { InvokeStateChanged(); }

void AdvertWithSkipOfferHandler::OnSkipitsChanged() { InvokeStateChanged(); }

void AdvertWithSkipOfferHandler::VideoFinished() { EndPurchase(); }

void AdvertWithSkipOfferHandler::EndPurchase()
{
    // All state is cleared before listeners are told, so one that reacts by buying again finds no
    // pending purchase. The serial moves at the start and at the end: a first purchase runs as 1
    // and ends at 2, the next runs as 3, so an answer that carries 1 ends neither.
    _currentOffer.reset();
    _currentLocationID.clear();
    ++_purchaseSerial;
    InvokeStateChanged();
}

void AdvertWithSkipOfferHandler::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_OnCloseDispatchDelay", m_OnCloseDispatchDelay);
}

} // namespace Cogfront
