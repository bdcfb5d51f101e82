/*
 * Builds an offer definition from authored fields and keeps its availability in step with
 * purchases. Initialize subscribes to the offer manager, a matching purchase raises a state
 * change, and IsAvailable then asks the local offer service for the current answer. Purchase
 * counts live in that service, not here. Disable ends the subscription that Initialize made.
 */
#include "meta/offers/OfferDefinitionProvider.h"

#include "core/logging/Debug.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/offers/OfferProviderFields.h"
#include "meta/offers/decorators/OfferDecorators.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront
{

// Null entries and other decorators are skipped. The search ends at the first first-time-purchase
// decorator, even when its context is of another type and takes no name; with two such decorators,
// the second is left untouched.
void OfferDecoratorNaming::NameFirstPurchaseDecoration(const OfferDecoratorList& decorators, const std::string& offerID)
{
    for (const auto& config : decorators)
    {
        if (!config || !std::dynamic_pointer_cast<FirstTimePurchaseDecorator>(config->Decorator()))
            continue;
        if (const auto context = std::dynamic_pointer_cast<FirstTimePurchaseDecoratorContext>(config->Context()))
            context->SetOfferID(offerID);
        return;
    }
}

bool OfferDefinitionProvider::IsAvailable() const
{
    if (!Base::IsAvailable())
        return false;
    if (!m_OneTimePurchase)
        return true;
    // The flag true makes the service heed resets, so a one-time offer can be bought again after
    // one. The purchase conditions pass false and ignore them.
    const auto offers = GetLocalOfferManager();
    return offers && !offers->IsOfferPurchased(OfferID(), true);
}

Engine::Ptr<IOfferDefinition> OfferDefinitionProvider::CreateBaseDefinition()
{
    // The definition stores this function, so a strong pointer in it would keep the provider alive
    // as long as the definition. Once the provider is gone, lock() gives null and the offer counts
    // as unavailable.
    const Engine::Weak<Engine::Object> weakSelf = weak_from_this();
    return Engine::MakeObject<OfferDefinition>(
        OfferID(), m_PricingData, m_RewardGenerator, m_ClaimMetaData, m_VisualBundle,
        Engine::MakeObject<OfferDynamicData>("", m_DoubleFirstPurchase), [weakSelf] {
            const auto self = std::dynamic_pointer_cast<OfferDefinitionProvider>(weakSelf.lock());
            return self && self->IsAvailable();
        });
}

void OfferDefinitionProvider::Initialize(const Engine::Ptr<Vesk::UniversalOffers::OfferManager>& manager)
{
    Base::Initialize(manager);
    // Leaving the previous manager first means that a repeated Initialize, even with the same
    // manager, ends with one subscription. A null manager leaves the provider following none.
    if (const auto previous = _offerManager.lock())
        previous->OfferPurchased().RemoveListener(PurchaseListener());
    _offerManager = manager;
    if (manager)
        manager->OfferPurchased().AddListener(PurchaseListener());
    if (m_DoubleFirstPurchase && m_VisualBundle)
        OfferDecoratorNaming::NameFirstPurchaseDecoration(m_VisualBundle->Decorators(), OfferID());
}

void OfferDefinitionProvider::Disable()
{
    // The manager is held weakly and may already be gone, in which case there is nothing to
    // unsubscribe from.
    if (const auto manager = _offerManager.lock())
        manager->OfferPurchased().RemoveListener(PurchaseListener());
    _offerManager.reset();
    Base::Disable();
}

void OfferDefinitionProvider::OfferPurchaseHandler(Engine::Ptr<Vesk::UniversalOffers::IBaseOffer> purchasedOffer,
                                                   Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>)
{
    if (purchasedOffer && ContainsOffer(purchasedOffer->OfferID()))
        DispatchStateChanged();
}

const Engine::Delegate<void(OfferDefinitionProvider::OfferPtr, Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>)>&
OfferDefinitionProvider::PurchaseListener()
{
    // Bound on first use and then kept, so that RemoveListener is given the same delegate that
    // AddListener received.
    if (!_purchaseListener)
        _purchaseListener = Engine::Delegate<void(OfferPtr, Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>)>::Bind(
            this, &OfferDefinitionProvider::OfferPurchaseHandler);
    return _purchaseListener;
}

IOffer::LocalizedStringPtr OfferDefinitionProvider::NameLocalized() const
{
    // Gives null without a bundle, whereas the definition made by CreateBaseDefinition gives the
    // undefined text.
    return m_VisualBundle ? m_VisualBundle->NameLocalized() : nullptr;
}

IOffer::LocalizedStringPtr OfferDefinitionProvider::DescriptionLocalized() const
{
    return m_VisualBundle ? m_VisualBundle->DescriptionLocalized() : nullptr;
}

Engine::Ptr<Engine::Sprite> OfferDefinitionProvider::Icon() const
{
    return m_VisualBundle ? m_VisualBundle->Icon() : nullptr;
}

OfferDecoratorList OfferDefinitionProvider::Decorators() const
{
    return m_VisualBundle ? m_VisualBundle->Decorators() : OfferDecoratorList();
}

LocalizationParamList OfferDefinitionProvider::LocalizationParameters() const
{
    return m_VisualBundle ? m_VisualBundle->LocalizationParameters() : LocalizationParamList();
}

bool OfferDefinitionProvider::RegisterOfferPurchased()
{
    const auto offers = GetLocalOfferManager();
    if (!offers)
        return false;
    // The count is marked for saving at the end of the frame, not written by this call.
    offers->RegisterOfferPurchased(OfferID(), Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    return true;
}

void OfferDefinitionProvider::ResetPurchasedCount()
{
    if (const auto offers = GetLocalOfferManager())
        offers->ClearOfferPurchasedCount(OfferID());
}

void OfferDefinitionProvider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Base::ReadFields(fields, context);
    context.ReadReference(fields, "_RewardGenerator", m_RewardGenerator);
    // The look can still be null afterwards, since its absence is a non-fatal error; that is why
    // the getters above test m_VisualBundle.
    OfferProviderFields::ReadLookAndClaim(fields, context, m_VisualBundle, m_ClaimMetaData);
    context.Read(fields, "_OneTimePurchase", m_OneTimePurchase);
    context.Read(fields, "_DoubleFirstPurchase", m_DoubleFirstPurchase);
}

} // namespace Cogfront
