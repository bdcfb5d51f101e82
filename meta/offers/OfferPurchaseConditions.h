#pragma once

// Whether an offer was bought, as a condition and as a requirement that follows the purchases.

#include "platform/signals/Delegate.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "purchasing/offers/PurchaseContext.h"
#include "utils/conditions/ABoolCondition.h"

namespace Vesk::UniversalOffers
{
class OfferManager;
} // namespace Vesk::UniversalOffers

namespace Cogfront
{

class OfferDefinitionProvider;

/// Holds when the game's offer service counts a purchase of the provider's offer (resets not considered).
class IsOfferPurchasedCondition final : public Vesk::Conditions::ABoolCondition
{
public:
    bool GetValue() override;
    /// Reads "_OfferProvider" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>> m_OfferProvider;
};

/// Met when the game's offer service counts a purchase of the offer; it tells whenever one of the offer's offers is
/// bought.
class OfferPurchasedRequirement final : public Vesk::Unlockables::ABoolRequirement
{
public:
    /// Follows the offer service's purchases as soon as it registers, and tells once then.
    void RegisterListeners() override;
    void UnregisterListeners() override;
    bool GetValue() override;
    /// Reads the requirement's fields and "_Offer" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<OfferDefinitionProvider> m_Offer;

private:
    using OfferPtr = Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>;
    using ContextPtr = Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>;

    void OnOfferManagerRegistered(Engine::Ptr<Vesk::UniversalOffers::OfferManager> manager);
    void OnOfferPurchased(OfferPtr offer, ContextPtr context);

    Engine::Delegate<void(OfferPtr, ContextPtr)> _purchaseListener =
        Engine::Delegate<void(OfferPtr, ContextPtr)>::Bind(this, &OfferPurchasedRequirement::OnOfferPurchased);
    Engine::Weak<Vesk::UniversalOffers::OfferManager> _listenedManager;
};

} // namespace Cogfront
