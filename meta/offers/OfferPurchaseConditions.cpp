/*
 * Answers whether an offer was bought by asking the local offer service each time, with no result
 * stored here. The condition is a plain query. The requirement also listens to the offer manager
 * and signals a state change, after which its GetValue gives the new answer.
 */
#include "meta/offers/OfferPurchaseConditions.h"

#include "core/globalmanager/AGame.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/offers/OfferDefinitionProvider.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

bool IsOfferPurchasedCondition::GetValue()
{
    const auto offers = GetLocalOfferManager();
    // The flag false leaves resets out, so an offer bought once and then reset still counts as
    // bought. A missing service or provider gives false.
    return offers && m_OfferProvider && offers->IsOfferPurchased(m_OfferProvider->OfferID(), false);
}

void IsOfferPurchasedCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolCondition::ReadFields(fields, context);
    context.ReadReference(fields, "_OfferProvider", m_OfferProvider);
}

void OfferPurchasedRequirement::RegisterListeners()
{
    using Vesk::Core::GlobalManager::AGame;
    // The manager may not be registered yet, so the subscription is made in the callback and not
    // here.
    AGame::OnServiceWeak<Vesk::UniversalOffers::OfferManager>(
        AGame::ServiceCallback<Vesk::UniversalOffers::OfferManager>::Bind(
            this, &OfferPurchasedRequirement::OnOfferManagerRegistered));
}

void OfferPurchasedRequirement::OnOfferManagerRegistered(Engine::Ptr<Vesk::UniversalOffers::OfferManager> manager)
{
    if (!manager)
        return;
    // Removing first keeps a single subscription if the callback runs again with the same manager;
    // otherwise one purchase would signal twice.
    manager->OfferPurchased().RemoveListener(_purchaseListener);
    manager->OfferPurchased().AddListener(_purchaseListener);
    _listenedManager = manager;
    // Purchases may have been counted before this point, so listeners are told to ask again.
    DispatchStateChanged();
}

void OfferPurchasedRequirement::UnregisterListeners()
{
    if (const auto manager = _listenedManager.lock())
        manager->OfferPurchased().RemoveListener(_purchaseListener);
    _listenedManager.reset();
}

void OfferPurchasedRequirement::OnOfferPurchased(OfferPtr offer, ContextPtr)
{
    if (offer && m_Offer && m_Offer->ContainsOffer(offer->OfferID()))
        DispatchStateChanged();
}

bool OfferPurchasedRequirement::GetValue()
{
    const auto offers = GetLocalOfferManager();
    return offers && m_Offer && offers->IsOfferPurchased(m_Offer->OfferID(), false);
}

void OfferPurchasedRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolRequirement::ReadFields(fields, context);
    context.ReadReference(fields, "_Offer", m_Offer);
}

} // namespace Cogfront
