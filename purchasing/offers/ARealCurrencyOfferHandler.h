/*
 * An attempt passes the base's checks, is recorded under its product ID and handed to the purchase
 * manager, and the caller's callback then gets the outcome of that start. The manager's later
 * events close the record: a failed result drops it, while a claim takes it out and raises
 * OfferPurchased. A claim without a record is matched to an offer through the translator's
 * providers. Initialize has to find the manager first, since without one each attempt ends failed.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "core/globalmanager/AGame.h"
#include "platform/purchasing/Product.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/offers/AOfferHandler.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"

namespace Vesk::UniversalOffers::Handlers
{

/// The handler of offers bought with real money: one store purchase per product at a time, recorded until the store
/// delivers it. The caller hears Success once the store purchase has started; OfferPurchased follows when the
/// purchase manager reports the product claimed.
template <class TOfferInstance> class ARealCurrencyOfferHandler : public AOfferHandler<TOfferInstance>
{
public:
    using typename AOfferHandler<>::OfferPtr;
    using typename AOfferHandler<>::ContextPtr;
    using typename AOfferHandler<>::ResultCallback;
    using ProductPtr = Engine::Ptr<Engine::Purchasing::Product>;

    /// Follows the purchase manager's results, claims and state changes.
    void Initialize() override
    {
        Engine::Ptr<Purchasing::IPurchasingManager> manager;
        if (!Core::GlobalManager::AGame::TryGetService(manager))
        {
            VDEBUG_LOG_ERROR("[PurchaseHandler] No purchasing manager - store offers cannot be bought");
            return;
        }
        // Initialize may run again: the old listeners go first, so that one event is not handled
        // twice.
        Unsubscribe();
        _purchasingManager = manager;
        manager->OnPurchaseClaimedEvent().AddListener(ClaimedListener());
        manager->OnPurchaseResultEvent().AddListener(ResultListener());
        manager->OnStateChange().AddListener(StateListener());
    }

    bool IsCompatibleWith(const OfferPtr& offer) const override
    {
        // The base's first step calls this, so an offer with another pricing type fails with
        // Unknown before the store is asked.
        return offer && offer->PricingType() == PricingType::RealCurrency;
    }

    void TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback) override
    {
        AOfferHandler<>::TryPurchaseOffer(offer, std::move(context),
                                          [this, offer, resultCallback](ContextPtr accepted) {
                                              if (!accepted->HasFailed())
                                                  StartStorePurchase(offer, accepted);
                                              // Reached for refused and started purchases alike;
                                              // StartStorePurchase has changed this same context,
                                              // so the caller sees its final state.
                                              this->Report(resultCallback, accepted);
                                          });
    }

    /// True with the recorded offer when a store purchase of that product is ongoing and its offer is a
    /// TOfferInstance; false and none otherwise.
    bool TryGetOngoingPurchase(const std::string& productId, Engine::Ptr<TOfferInstance>& offer) const
    {
        const auto found = _ongoingPurchases.find(productId);
        offer = found != _ongoingPurchases.end()
                    ? std::dynamic_pointer_cast<TOfferInstance>(found->second.OfferDefinition())
                    : nullptr;
        return offer != nullptr;
    }

protected:
    /// Stops following the purchase manager while it is still registered.
    void OnDestroy() override
    {
        Unsubscribe();
        AOfferHandler<TOfferInstance>::OnDestroy();
    }

private:
    void StartStorePurchase(const OfferPtr& offer, const ContextPtr& context)
    {
        const std::string key = offer->ProductID().ID();
        // The key is the product, not the offer: if two offers sell the same product, the second
        // attempt fails while the first is open, and the first record stays untouched.
        if (_ongoingPurchases.contains(key))
        {
            context->SetFailed(OfferPurchaseFailureReason::ExistingPurchasePending);
            return;
        }
        const auto manager = _purchasingManager.lock();
        // Recorded before the store is asked, so that a result or claim raised during
        // InitiatePurchase already finds its entry.
        _ongoingPurchases.insert_or_assign(key, OfferData(offer, context));
        if (manager && manager->InitiatePurchase(key))
        {
            context->SetState(PurchaseState::Success);
            return;
        }
        context->SetFailed(OfferPurchaseFailureReason::Unknown);
        // Without this, a purchase that never started would block the product as pending.
        _ongoingPurchases.erase(key);
    }

    void OnPurchaseResult(ProductPtr product, bool successful, bool, Engine::Purchasing::PurchaseFailureReason)
    {
        // A successful result keeps the record, because the claim still needs its offer and
        // context.
        if (successful || !product)
            return;
        _ongoingPurchases.erase(product->definition().id);
        this->InvokeStateChanged();
    }

    void OnPurchaseClaimed(ProductPtr product)
    {
        if (!product)
            return;
        const std::string& id = product->definition().id;
        if (const auto found = _ongoingPurchases.find(id); found != _ongoingPurchases.end())
        {
            // Copied because erasing destroys the entry; erased before the signal so that a
            // listener can buy the same product again at once.
            const OfferData record = found->second;
            _ongoingPurchases.erase(found);
            this->InvokeOfferPurchased(record.OfferDefinition(), record.Context());
        }
        else if (Engine::Ptr<TOfferInstance> offer; FindOfferByProduct(id, offer))
            // Bought in an earlier run or restored: no context travelled with it.
            this->InvokeOfferPurchased(offer, nullptr);
        // Raised after OfferPurchased, and also when no offer matched the product.
        this->InvokeStateChanged();
    }

    static bool FindOfferByProduct(const std::string& productID, Engine::Ptr<TOfferInstance>& offer)
    {
        // Cleared first, so that false comes with no offer even when there is no translator;
        // otherwise the first matching provider in list order wins.
        offer = nullptr;
        if (const auto translator = OfferDefinitionsTranslator::Instance())
            for (const auto& provider : translator->Definitions())
                if (provider && provider->TryGetOfferByProductID<TOfferInstance>(productID, offer))
                    return true;
        return false;
    }

    void Unsubscribe()
    {
        const auto manager = _purchasingManager.lock();
        // Forgetting the manager makes a second call do nothing, as when Initialize is followed by
        // OnDestroy and no manager is left to lock.
        _purchasingManager.reset();
        if (!manager || !Core::GlobalManager::AGame::IsServiceRegisteredWith<Purchasing::IPurchasingManager>(manager))
            return;
        manager->OnPurchaseClaimedEvent().RemoveListener(ClaimedListener());
        manager->OnPurchaseResultEvent().RemoveListener(ResultListener());
        manager->OnStateChange().RemoveListener(StateListener());
    }

    // Adding and removing both take their callback from here, so both name the same object and
    // method.
    typename Purchasing::IPurchasingManager::OnPurchaseClaimedDelegate::Callback ClaimedListener()
    {
        return Purchasing::IPurchasingManager::OnPurchaseClaimedDelegate::Callback::Bind(
            this, &ARealCurrencyOfferHandler::OnPurchaseClaimed);
    }
    typename Purchasing::IPurchasingManager::OnPurchaseResultDelegate::Callback ResultListener()
    {
        return Purchasing::IPurchasingManager::OnPurchaseResultDelegate::Callback::Bind(
            this, &ARealCurrencyOfferHandler::OnPurchaseResult);
    }
    Engine::Signal<>::Callback StateListener()
    {
        return Engine::Signal<>::Callback::Bind(static_cast<AOfferHandler<>*>(this),
                                                &AOfferHandler<>::InvokeStateChanged);
    }

    // Product ID (trimmed) to the offer and context of its ongoing store purchase.
    std::unordered_map<std::string, OfferData> _ongoingPurchases;
    // Held weakly, so the handler does not keep the manager alive; each use locks it and handles
    // its absence.
    Engine::Weak<Purchasing::IPurchasingManager> _purchasingManager;
};

} // namespace Vesk::UniversalOffers::Handlers
