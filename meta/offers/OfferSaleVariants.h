#pragma once

// The game's sale variants of a single offer: a sale once inside a date window, or repeating inside one. Each sale
// is a copy of its parent offer with its own ID, price and look.

#include "meta/offers/OfferDefinition.h"
#include "purchasing/offers/SaleVariants.h"

namespace Cogfront
{

/// A sale variant of the game's offers.
class ISaleVariant : public virtual Vesk::UniversalOffers::Variants::IBaseSaleVariant<IOfferDefinition>,
                     public virtual Vesk::UniversalOffers::Variants::IBaseOfferVariant<IOfferDefinition>
{
public:
    virtual Engine::Ptr<SimpleOfferVisualBundleOverride> VisualBundleOverride() const = 0;

    /// The parent's rewards and claim settings under the variant's ID, price, look override and timer; always
    /// available by itself (the provider shows it only while the sale runs).
    static Engine::Ptr<IOfferDefinition> GetOverrideCopy(const Engine::Ptr<IOfferDefinition>& baseOffer,
                                                         const ISaleVariant& variant);
};

/// The sale variants' shared look override ("_VisualBundleOverride") and definition.
template <class TSaleBase> class AGameSaleVariant : public TSaleBase, public ISaleVariant
{
public:
    Engine::Ptr<SimpleOfferVisualBundleOverride> VisualBundleOverride() const override
    {
        return m_VisualBundleOverride;
    }
    void SetVisualBundleOverride(Engine::Ptr<SimpleOfferVisualBundleOverride> bundleOverride)
    {
        m_VisualBundleOverride = std::move(bundleOverride);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        TSaleBase::ReadFields(fields, context);
        context.ReadObject(fields, "_VisualBundleOverride", [this, &context](const Engine::Json& object) {
            m_VisualBundleOverride = Engine::MakeObject<SimpleOfferVisualBundleOverride>();
            m_VisualBundleOverride->ReadFields(object, context);
        });
    }

protected:
    Engine::Ptr<IOfferDefinition> CreateOfferDefinition(const Engine::Ptr<IOfferDefinition>& offerTemplate) override
    {
        return GetOverrideCopy(offerTemplate, *this);
    }

    Engine::Ptr<SimpleOfferVisualBundleOverride> m_VisualBundleOverride;
};

/// A sale between "_StartDate" and "_EndDate".
class OneTimeSaleVariant final
    : public AGameSaleVariant<Vesk::UniversalOffers::Variants::AOneTimeSaleVariant<IOfferDefinition>>
{
};

/// A sale of "_Duration" repeating every "_Cooldown" inside "_StartDate".."_EndDate".
class PeriodicSaleVariant final
    : public AGameSaleVariant<Vesk::UniversalOffers::Variants::APeriodicSaleVariant<IOfferDefinition>>
{
};

} // namespace Cogfront
