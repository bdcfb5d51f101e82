/*
 * Merges a periodic offer's template with one variant into a finished offer definition, and lets a
 * regenerating currency supply a variant's price, limit and remaining uses.
 * CreateVariantDefinition first builds the merged copy through GetOverrideCopy and then applies
 * first-purchase doubling to it. The currency variant keeps no purchase count of its own: its
 * limit comes from the currency definition, its remaining uses from the player's pocket, looked up
 * on each call.
 */
#include "meta/offers/PeriodicOfferVariants.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/ICurrencyManager.h"
#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "meta/offers/OfferDefinitionProvider.h"

namespace Cogfront
{

Engine::Ptr<IOfferDefinition> IPeriodicOfferVariant::GetOverrideCopy(const Engine::Ptr<IOfferDefinition>& offerTemplate,
                                                                     const IPeriodicOfferVariant& variant)
{
    // A null template is tolerated: the result then has the variant's ID, price and rewards, an
    // empty timer ID, and null look, claim settings and availability function. The variant's
    // visual override is applied to the template's bundle, so without a bundle it has no effect.
    const auto bundle = offerTemplate ? offerTemplate->VisualBundle() : nullptr;
    const auto timerID = offerTemplate ? offerTemplate->DurationTimerID() : std::nullopt;
    return Engine::MakeObject<Cogfront::OfferDefinition>(
        variant.OfferID(), variant.PricingData(), variant.RewardGenerator(),
        offerTemplate ? offerTemplate->ClaimMetaData() : nullptr,
        bundle ? bundle->GetOverridenBundle(variant.VisualBundleOverride()) : nullptr,
        Engine::MakeObject<OfferDynamicData>(timerID.value_or(""), false),
        offerTemplate ? offerTemplate->AvailabilityFunc() : nullptr);
}

Engine::Ptr<IOfferDefinition>
IPeriodicOfferVariant::CreateVariantDefinition(const Engine::Ptr<IOfferDefinition>& offerTemplate,
                                               const IPeriodicOfferVariant& variant, bool doubleFirstPurchase)
{
    auto definition = GetOverrideCopy(offerTemplate, variant);
    // GetOverrideCopy made this dynamic data for the new definition alone, so the flag does not
    // reach the template or the other variants built from it.
    definition->DynamicData()->SetDoubleFirstPurchase(doubleFirstPurchase);
    if (doubleFirstPurchase && variant.VisualBundleOverride())
        OfferDecoratorNaming::NameFirstPurchaseDecoration(variant.VisualBundleOverride()->m_Decorators,
                                                          variant.OfferID());
    return definition;
}

int32_t RegenCurrencyPeriodicOfferVariant::UsageCountLimit() const
{
    return m_LinkedRegenCurrency ? m_LinkedRegenCurrency->RegenMax() : 0;
}

Engine::Ptr<Vesk::UniversalOffers::PricingData> RegenCurrencyPeriodicOfferVariant::PricingData() const
{
    // Even without a currency the price keeps its virtual-currency type, so the variant is not
    // mistaken for a free one.
    if (!m_LinkedRegenCurrency)
        return std::make_shared<Vesk::UniversalOffers::PricingData>(
            Vesk::UniversalOffers::PricingType::VirtualCurrency);
    return std::make_shared<Vesk::UniversalOffers::PricingData>(
        Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(m_LinkedRegenCurrency, m_Price));
}

// The purchase count passed in is ignored. With 5 units in the pocket the result is 5, however
// many purchases were made this period.
int32_t RegenCurrencyPeriodicOfferVariant::GetRemainingUsagesCount(int32_t) const
{
    if (!m_LinkedRegenCurrency)
        return 0;
    const auto currencies = Vesk::Core::GlobalManager::AGame::Service<Vesk::CurrencySystem::ICurrencyManager>();
    const auto pocket = currencies ? currencies->GetCurrencyPocket<int32_t>(m_LinkedRegenCurrency) : nullptr;
    return pocket ? pocket->Value() : 0;
}

void RegenCurrencyPeriodicOfferVariant::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGamePeriodicOfferVariant::ReadFields(fields, context);
    context.ReadReference(fields, "_LinkedRegenCurrency", m_LinkedRegenCurrency);
    context.ReadNonNegative(fields, "_Price", m_Price);
}

} // namespace Cogfront
