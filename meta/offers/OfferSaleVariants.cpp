/*
 * Builds the offer shown for a sale by laying the variant's ID, price, look and timer over its
 * parent's rewards and claim settings.
 */
#include "meta/offers/OfferSaleVariants.h"

namespace Cogfront
{

Engine::Ptr<IOfferDefinition> ISaleVariant::GetOverrideCopy(const Engine::Ptr<IOfferDefinition>& baseOffer,
                                                            const ISaleVariant& variant)
{
    // A missing parent or look only leaves those parts null; a variant without a timer gets an
    // empty timer ID.
    const auto bundle = baseOffer ? baseOffer->VisualBundle() : nullptr;
    return Engine::MakeObject<Cogfront::OfferDefinition>(
        variant.OfferID(), variant.PricingData(), baseOffer ? baseOffer->RewardGenerator() : nullptr,
        baseOffer ? baseOffer->ClaimMetaData() : nullptr,
        bundle ? bundle->GetOverridenBundle(variant.VisualBundleOverride()) : nullptr,
        Engine::MakeObject<OfferDynamicData>(variant.DurationTimerID().value_or(""), false), nullptr);
}

} // namespace Cogfront
