#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "purchasing/offers/OfferVariantContracts.h"

namespace Vesk::UniversalOffers::Variants
{

/// A variant: its offer ID is its parent offer's ID, "_" and its variant ID; at Enable it builds its definition
/// from the provider's template.
template <class TDefinition>
class ABaseOfferVariant : public Engine::Object,
                          public Engine::IAssetFieldReader,
                          public virtual IBaseOfferVariant<TDefinition>
{
public:
    std::string OfferID() const override { return _parentOfferID + "_" + this->VariantID(); }
    Engine::Ptr<TDefinition> OfferDefinition() const override { return _offerDefinition; }
    /// The parent offer's ID (the template's, not `baseOfferID`), set by Enable.
    const std::string& ParentOfferID() const { return _parentOfferID; }

    /// The parent ID becomes the template's offer ID, then the definition is built from the template.
    void Enable(const std::string& /*baseOfferID*/, const Engine::Ptr<TDefinition>& offerTemplate,
                const Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>& /*provider*/) override
    {
        _parentOfferID = offerTemplate ? offerTemplate->OfferID() : std::string();
        _offerDefinition = CreateOfferDefinition(offerTemplate);
    }
    void Disable() override {}
    void Reset() override {}

    void ReadFields(const Engine::Json&, Engine::AssetLoadContext&) override {}

protected:
    /// The variant's own definition, built from the template; the game gives it the variant's OfferID and pricing.
    virtual Engine::Ptr<TDefinition> CreateOfferDefinition(const Engine::Ptr<TDefinition>& offerTemplate) = 0;

private:
    std::string _parentOfferID;
    Engine::Ptr<TDefinition> _offerDefinition;
};

/// A variant with an authored variant ID ("_VariantID").
template <class TDefinition> class AOfferVariant : public ABaseOfferVariant<TDefinition>
{
public:
    std::string VariantID() const override { return m_VariantID; }
    void SetVariantID(std::string variantID) { m_VariantID = std::move(variantID); }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ABaseOfferVariant<TDefinition>::ReadFields(fields, context);
        context.Read(fields, "_VariantID", m_VariantID);
    }

protected:
    std::string m_VariantID;
};

/// A ladder step of a periodic selector: priced by "_PricingData" and bought at most "_UsageCountLimit" times a
/// period (a Variable price: as often as its variable's value allows).
template <class TDefinition>
class ABasePeriodicOfferVariant : public AOfferVariant<TDefinition>,
                                  public virtual IBasePeriodicOfferVariant<TDefinition>
{
public:
    int32_t UsageCountLimit() const override { return m_UsageCountLimit; }
    void SetUsageCountLimit(int32_t limit) { m_UsageCountLimit = limit; }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return m_PricingData; }
    void SetPricingData(Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData)
    {
        m_PricingData = pricingData ? std::move(pricingData) : std::make_shared<Vesk::UniversalOffers::PricingData>();
    }

    /// The limit minus the purchases, at least 0; for a Variable price the variable's value, at least 0 (0 without
    /// a variable).
    int32_t GetRemainingUsagesCount(int32_t currentPurchaseCount) const override
    {
        if (m_PricingData->PricingType() != Vesk::UniversalOffers::PricingType::Variable)
            return std::max(m_UsageCountLimit - currentPurchaseCount, 0);
        const auto& variable = m_PricingData->Variable();
        return variable ? std::max(variable->GetValue(), 0) : 0;
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AOfferVariant<TDefinition>::ReadFields(fields, context);
        context.ReadObject(fields, "_PricingData", [this, &context](const Engine::Json& pricing) {
            m_PricingData->ReadFields(pricing, context);
        });
        context.ReadNonNegative(fields, "_UsageCountLimit", m_UsageCountLimit);
    }

protected:
    Engine::Ptr<Vesk::UniversalOffers::PricingData> m_PricingData =
        std::make_shared<Vesk::UniversalOffers::PricingData>();
    int32_t m_UsageCountLimit = 1;
};

} // namespace Vesk::UniversalOffers::Variants
