#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "purchasing/offers/OfferVariantContracts.h"

namespace Vesk::UniversalOffers::Definitions
{

/// A provider with an ordered list of variants ("_Variants"): the order of enabling, of every lookup and of every
/// selection. Each variant is enabled with the template of GetOfferTemplate, asked anew for each.
template <class TDefinition, class TVariant>
class APresetOfferDefinitionProvider : public ABaseOfferDefinitionProvider<TDefinition>
{
public:
    using Base = ABaseOfferDefinitionProvider<>;
    using typename Base::OfferFilter;
    using typename Base::OfferPtr;
    using typename Base::OfferTypeTest;
    using VariantPtr = Engine::Ptr<TVariant>;

    const std::vector<VariantPtr>& Variants() const { return m_Variants; }
    void SetVariants(std::vector<VariantPtr> variants) { m_Variants = std::move(variants); }

    void Initialize(const Engine::Ptr<OfferManager>& manager) override
    {
        Base::Initialize(manager);
        const auto self = this->template SharedAs<Base>();
        for (const VariantPtr& variant : m_Variants)
            if (variant)
                InitializePreset(variant, GetOfferTemplate(), self);
    }
    void Disable() override
    {
        for (const VariantPtr& variant : m_Variants)
            if (variant)
                DisablePreset(variant);
        Base::Disable();
    }
    void Reset() override
    {
        Base::Reset();
        for (const VariantPtr& variant : m_Variants)
            if (variant)
                variant->Reset();
    }

    /// True when a variant's offer ID equals `offerID`; empty entries are passed over (reported at load).
    bool ContainsOffer(const std::string& offerID) override
    {
        for (const VariantPtr& variant : m_Variants)
            if (variant && variant->OfferID() == offerID)
                return true;
        return false;
    }
    void PopulateAllOffersOf(std::vector<OfferPtr>& results, OfferTypeTest isType, const OfferFilter& filter) override
    {
        for (const VariantPtr& variant : m_Variants)
            if (variant)
                AppendIfAccepted(results, variant->OfferDefinition(), isType, filter);
    }
    bool TryGetOfferOf(const std::string& offerID, OfferTypeTest isType, OfferPtr& result) override
    {
        return TryGetFirstVariantOffer([&offerID](const TVariant& variant) { return variant.OfferID() == offerID; },
                                       isType, result);
    }

    /// Reads the base's fields and "_Variants" (inline, each with its "$type"); an empty entry is warned about and
    /// passed over by every lookup.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Base::ReadFields(fields, context);
        if (!context.ReadPolymorphicList(fields, "_Variants", m_Variants))
            return;
        for (const VariantPtr& variant : m_Variants)
            if (!variant)
            {
                context.Warning("_Variants", "Offer with ID: " + this->OfferID() + " has null variant");
                break;
            }
    }

protected:
    /// Enables the variant for this provider.
    virtual void InitializePreset(const VariantPtr& variant, const Engine::Ptr<TDefinition>& offerTemplate,
                                  const Engine::Ptr<Base>& provider)
    {
        variant->Enable(this->OfferID(), offerTemplate, provider);
    }
    /// Disables the variant.
    virtual void DisablePreset(const VariantPtr& variant) { variant->Disable(); }
    /// The template each variant builds its definition from.
    virtual Engine::Ptr<TDefinition> GetOfferTemplate() = 0;

    /// Appends `definition` when it is of the type and the filter (when given) accepts it.
    static void AppendIfAccepted(std::vector<OfferPtr>& results, const Engine::Ptr<TDefinition>& definition,
                                 OfferTypeTest isType, const OfferFilter& filter)
    {
        if (!definition || !isType(*definition))
            return;
        OfferPtr offer = definition;
        if (!filter || filter(offer))
            results.push_back(std::move(offer));
    }

    /// The definition of the first variant that `matches` whose definition is of the type; else false and null.
    template <class Match> bool TryGetFirstVariantOffer(Match matches, OfferTypeTest isType, OfferPtr& result) const
    {
        for (const VariantPtr& variant : m_Variants)
        {
            if (!variant || !matches(*variant))
                continue;
            const Engine::Ptr<TDefinition> definition = variant->OfferDefinition();
            if (definition && isType(*definition))
            {
                result = definition;
                return true;
            }
        }
        result = nullptr;
        return false;
    }
    /// Whether the variant's pricing sells `productID`.
    static bool VariantSellsProduct(const TVariant& variant, const std::string& productID)
    {
        const auto& pricing = variant.PricingData();
        return pricing && pricing->IsProduct(productID);
    }
    /// True when a variant's pricing sells `productID`.
    bool AnyVariantSellsProduct(const std::string& productID) const
    {
        for (const VariantPtr& variant : m_Variants)
            if (variant && VariantSellsProduct(*variant, productID))
                return true;
        return false;
    }
    /// The definition of the first variant selling `productID` whose definition is of the type; else false and null.
    bool TryGetVariantOfferByProduct(const std::string& productID, OfferTypeTest isType, OfferPtr& result) const
    {
        return TryGetFirstVariantOffer(
            [&productID](const TVariant& variant) { return VariantSellsProduct(variant, productID); }, isType, result);
    }

    std::vector<VariantPtr> m_Variants;
};

} // namespace Vesk::UniversalOffers::Definitions
