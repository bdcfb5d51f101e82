#pragma once

// The variants of a periodic offer: a fixed number of uses per period, or as many uses as a regenerating currency
// (which is also the price) holds.

#include <cstdint>

#include "meta/offers/OfferDefinition.h"
#include "purchasing/offers/OfferVariants.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Vesk::CurrencySystem
{
class CurrencyDefinitionRegenInt;
} // namespace Vesk::CurrencySystem

namespace Cogfront
{

/// A variant of the game's periodic offers.
class IPeriodicOfferVariant
    : public virtual Vesk::UniversalOffers::Variants::IBasePeriodicOfferVariant<IOfferDefinition>,
      public virtual Vesk::UniversalOffers::Variants::IBaseOfferVariant<IOfferDefinition>
{
public:
    using GeneratorPtr = Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>;

    virtual GeneratorPtr RewardGenerator() const = 0;
    virtual Engine::Ptr<SimpleOfferVisualBundleOverride> VisualBundleOverride() const = 0;

    /// The variant's ID, price and rewards with the template's claim settings, timer and availability; the look is
    /// the template's with the variant's override.
    static Engine::Ptr<IOfferDefinition> GetOverrideCopy(const Engine::Ptr<IOfferDefinition>& offerTemplate,
                                                         const IPeriodicOfferVariant& variant);
    /// GetOverrideCopy with the variant's first-purchase doubling, naming the variant in its first-time-purchase
    /// decoration when it doubles.
    static Engine::Ptr<IOfferDefinition> CreateVariantDefinition(const Engine::Ptr<IOfferDefinition>& offerTemplate,
                                                                 const IPeriodicOfferVariant& variant,
                                                                 bool doubleFirstPurchase);
};

/// The fields every game variant authors besides its base's: "_RewardGenerator", "_VisualBundleOverride" and
/// "_DoubleFirstPurchase".
template <class TVariantBase> class AGamePeriodicOfferVariant : public TVariantBase, public IPeriodicOfferVariant
{
public:
    GeneratorPtr RewardGenerator() const override { return m_RewardGenerator; }
    Engine::Ptr<SimpleOfferVisualBundleOverride> VisualBundleOverride() const override
    {
        return m_VisualBundleOverride;
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        TVariantBase::ReadFields(fields, context);
        context.ReadReference(fields, "_RewardGenerator", m_RewardGenerator);
        context.ReadObject(fields, "_VisualBundleOverride", [this, &context](const Engine::Json& object) {
            m_VisualBundleOverride = Engine::MakeObject<SimpleOfferVisualBundleOverride>();
            m_VisualBundleOverride->ReadFields(object, context);
        });
        context.Read(fields, "_DoubleFirstPurchase", m_DoubleFirstPurchase);
    }

    GeneratorPtr m_RewardGenerator;
    Engine::Ptr<SimpleOfferVisualBundleOverride> m_VisualBundleOverride;
    bool m_DoubleFirstPurchase = false;

protected:
    Engine::Ptr<IOfferDefinition> CreateOfferDefinition(const Engine::Ptr<IOfferDefinition>& offerTemplate) override
    {
        return CreateVariantDefinition(offerTemplate, *this, m_DoubleFirstPurchase);
    }
};

/// A variant bought at most "_UsageCountLimit" times a period, priced by "_PricingData".
class PeriodicOfferVariant final
    : public AGamePeriodicOfferVariant<Vesk::UniversalOffers::Variants::ABasePeriodicOfferVariant<IOfferDefinition>>
{
};

/// A variant priced "_Price" of "_LinkedRegenCurrency", usable as often as the player holds that currency.
class RegenCurrencyPeriodicOfferVariant final
    : public AGamePeriodicOfferVariant<Vesk::UniversalOffers::Variants::AOfferVariant<IOfferDefinition>>
{
public:
    /// The currency's current regeneration maximum; 0 without a currency.
    int32_t UsageCountLimit() const override;
    /// A new price of "_Price" of the currency (virtual currency).
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override;
    /// The player's balance of the currency; 0 without a currency, currency service or integer pocket.
    int32_t GetRemainingUsagesCount(int32_t currentPurchaseCount) const override;

    /// Also "_LinkedRegenCurrency" (a reference) and "_Price" (not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionRegenInt> m_LinkedRegenCurrency;
    int32_t m_Price = 1;
};

} // namespace Cogfront
