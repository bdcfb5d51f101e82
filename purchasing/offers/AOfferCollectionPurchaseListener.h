#pragma once

#include <string>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"
#include "purchasing/offers/OfferGlobalData.h"
#include "purchasing/offers/OfferManager.h"

// In the module's root namespace: a nested "Purchasing" would hide Vesk::Purchasing from all offer code.
namespace Vesk::UniversalOffers
{

/// The purchase listener of every product an offer provider sells: it finds the offer bought (the ongoing store
/// purchase, else any offer with that product, which covers restored and interrupted purchases), prefers the
/// offer's cached instance, and lets the game grant it. A purchase not granted stays pending in the store.
template <class TOffer> class AOfferCollectionPurchaseListener : public Vesk::Purchasing::APurchaseListener
{
public:
    using ProductPtr = Engine::Ptr<Engine::Purchasing::Product>;

    /// The providers, searched in list order.
    static Engine::Ptr<OfferDefinitionsTranslator> Translator() { return OfferDefinitionsTranslator::Instance(); }

    /// Empty here.
    void OnPurchaseInitiated(const std::string& productID) override { static_cast<void>(productID); }
    /// Complete when the purchase was granted, Pending otherwise (the store delivers it again later).
    Engine::Purchasing::PurchaseProcessingResult ProcessPurchase(const ProductPtr& product) override
    {
        return product && ApplyDeliveredPurchase(product) ? Engine::Purchasing::PurchaseProcessingResult::Complete
                                                          : Engine::Purchasing::PurchaseProcessingResult::Pending;
    }
    /// Empty here.
    void OnPurchaseFailed(const ProductPtr& product, Engine::Purchasing::PurchaseFailureReason reason) override
    {
        static_cast<void>(product);
        static_cast<void>(reason);
    }
    /// True when any offer provider sells the product.
    bool IsListeningToId(const std::string& productID) const override
    {
        if (const auto translator = Translator())
            for (const auto& provider : translator->Definitions())
                if (provider && provider->ContainsProduct(productID))
                    return true;
        return false;
    }

protected:
    /// Grants the offer's reward; false when it was not granted.
    virtual bool ApplyPurchase(const Engine::Ptr<TOffer>& offer) = 0;
    /// Called after a granted purchase; empty here.
    virtual void OnProductClaimed(const ProductPtr& product) { static_cast<void>(product); }

private:
    bool ApplyDeliveredPurchase(const ProductPtr& product)
    {
        Engine::Ptr<TOffer> offer;
        if (!TryGetPurchase(product->definition().id, offer))
            return false;
        PreferCachedInstance(offer);
        if (!ApplyPurchase(offer))
            return false;
        OnProductClaimed(product);
        return true;
    }

    bool TryGetPurchase(const std::string& productID, Engine::Ptr<TOffer>& offer) const
    {
        offer = nullptr;
        Engine::Ptr<OfferManager> manager;
        if (!Core::GlobalManager::AGame::TryGetService(manager))
        {
            VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "Unable to find OfferManager");
            return false;
        }
        if (manager->template TryGetOngoingOfferPurchase<TOffer>(productID, offer))
            return true;
        if (const auto translator = Translator())
            for (const auto& provider : translator->Definitions())
                if (provider && provider->template TryGetOfferByProductID<TOffer>(productID, offer))
                    return true;
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "Unable to retrieve ongoing offer purchase for '" + productID +
                           "'");
        return false;
    }

    // The cached instance stands in for the offer only when it is that offer and its reward is still to be granted:
    // a claimed or foreign instance would be refused and leave a paid purchase pending.
    static void PreferCachedInstance(Engine::Ptr<TOffer>& offer)
    {
        const auto data = OfferGlobalData::Instance();
        const auto cache = data ? data->OfferInstanceCache() : nullptr;
        if (!cache)
            return;
        const std::string offerID = offer->OfferID();
        Engine::Ptr<IBaseOfferInstance> cached;
        if (!cache->TryGetInstance(offerID, cached) || !cached || cached->OfferID() != offerID)
            return;
        const auto reward = cached->RewardInstance();
        auto typed = std::dynamic_pointer_cast<TOffer>(cached);
        if (typed && !(reward && reward->IsClaimed()))
            offer = std::move(typed);
    }
};

} // namespace Vesk::UniversalOffers
