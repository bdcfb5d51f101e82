#pragma once

#include <functional>
#include <typeindex>
#include <unordered_set>

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "purchasing/offers/IBaseOffer.h"
#include "purchasing/offers/PurchaseContext.h"

namespace Vesk::UniversalOffers::Handlers
{

/// `AOfferHandler<>` is the untyped base of purchase handlers, `AOfferHandler<TOfferInstance>` the base of those for
/// one offer type.
template <class... T> class AOfferHandler;

/// Takes the purchase of an offer, for one way of paying, from the button press to the granted reward. Listed in the
/// offer manager, which initialises it at load, disables it at teardown and passes its OfferPurchased on.
template <> class AOfferHandler<> : public Engine::MonoBehaviour
{
public:
    using OfferPtr = Engine::Ptr<IBaseOffer>;
    using ContextPtr = Engine::Ptr<PurchaseContext>;
    /// Called once per attempt with the context (or none after a failed claim step).
    using ResultCallback = std::function<void(const ContextPtr&)>;
    /// The claim step's answer: the context when the reward was granted; a failed context or none when it was not.
    using ClaimCallback = std::function<void(const ContextPtr&)>;
    using DependencySet = std::unordered_set<std::type_index>;

    ~AOfferHandler() override;

    /// Empty here.
    virtual void Initialize() {}
    /// Empty here.
    virtual void Disable() {}
    /// Whether this handler can take the offer.
    virtual bool IsCompatibleWith(const OfferPtr& offer) const = 0;
    /// The common first step: a missing context becomes the default one and turns Pending; a missing, unavailable or
    /// incompatible offer fails it with Unknown; then the callback gets it.
    virtual void TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback);
    /// Adds the services the handler needs; nothing here.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }

    /// Raised whenever what a display shows for an offer of this handler may have changed.
    Engine::Signal<>& StateChangedSignal() { return _stateChangedSignal; }
    /// Raised with the offer and its context when the reward was granted.
    Engine::Signal<OfferPtr, ContextPtr>& OfferPurchased() { return _offerPurchased; }

    void InvokeStateChanged() { _stateChangedSignal.Dispatch(); }
    void InvokeOfferPurchased(const OfferPtr& offer, const ContextPtr& context)
    {
        _offerPurchased.Dispatch(offer, context);
    }

protected:
    /// Calls the callback (when there is one) with the result.
    static void Report(const ResultCallback& resultCallback, const ContextPtr& result)
    {
        if (resultCallback)
            resultCallback(result);
    }
    /// True when the claim step granted the reward; otherwise logs "Unable to Apply reward" for the offer.
    static bool IsGranted(const ContextPtr& result, const OfferPtr& offer);
    /// The callback, answered once: a claim step that answers again is logged and not heard.
    static ClaimCallback Once(const OfferPtr& offer, ClaimCallback callback);

private:
    Engine::Signal<> _stateChangedSignal;
    Engine::Signal<OfferPtr, ContextPtr> _offerPurchased;
};

/// A handler of offers that are TOfferInstance.
template <class TOfferInstance> class AOfferHandler<TOfferInstance> : public AOfferHandler<>
{
public:
    /// True with the offer as a TOfferInstance when it is one; false and none otherwise.
    static bool TryCastOffer(const OfferPtr& offer, Engine::Ptr<TOfferInstance>& result)
    {
        result = std::dynamic_pointer_cast<TOfferInstance>(offer);
        return result != nullptr;
    }
};

} // namespace Vesk::UniversalOffers::Handlers
