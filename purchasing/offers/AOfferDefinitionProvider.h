/*
 * Works out the current offer on each call from the sale variants and a base offer, instead of
 * storing the choice. A variant's change therefore only has to be passed on as this provider's own
 * StateChanged for listeners to ask again. Lookups by offer ID or product try the base offer first
 * and then the variants. Until Initialize has run there is no base offer, and GetCurrentOffer
 * returns null unless a variant is available.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "purchasing/offers/APresetOfferDefinitionProvider.h"

namespace Vesk::UniversalOffers::Definitions
{

/// A provider with a base offer and sale variants: the first available sale in list order replaces the base offer
/// for as long as it is available. It is an offer itself, priced by "_PricingData".
template <class TDefinition, class TVariant>
class AOfferDefinitionProvider : public APresetOfferDefinitionProvider<TDefinition, TVariant>, public IBaseOffer
{
    using Preset = APresetOfferDefinitionProvider<TDefinition, TVariant>;

public:
    using typename Preset::Base;
    using typename Preset::OfferFilter;
    using typename Preset::OfferPtr;
    using typename Preset::OfferTypeTest;
    using typename Preset::VariantPtr;

    // Both base classes declare this function, so the one override gives the same ID whether the
    // object is used as an offer or as a provider.
    std::string OfferID() const override { return Preset::OfferID(); }
    Vesk::UniversalOffers::PricingType PricingType() const override { return m_PricingData->PricingType(); }
    Purchasing::ProductID ProductID() const override { return m_PricingData->ProductID(); }
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> Price() const override { return m_PricingData->Price(); }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return m_PricingData; }
    bool IsAvailable() const override { return Preset::IsAvailable(); }

    void SetPricingData(Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData)
    {
        // Null is swapped for a new record because the getters above and IsOwnProduct dereference
        // the pointer unchecked.
        m_PricingData = pricingData ? std::move(pricingData) : std::make_shared<Vesk::UniversalOffers::PricingData>();
    }
    /// The base offer, built at Initialize and at Reset.
    const Engine::Ptr<TDefinition>& BaseOfferDefinition() const { return _baseOfferDefinition; }

    void Initialize(const Engine::Ptr<OfferManager>& manager) override
    {
        // The base offer comes first so that GetOfferTemplate already has it to return while the
        // preset initializes.
        _baseOfferDefinition = CreateBaseDefinition();
        Preset::Initialize(manager);
    }
    void Reset() override
    {
        Preset::Reset();
        // This is a new object: a pointer taken before the reset stays valid but is no longer the
        // one that BaseOfferDefinition returns.
        _baseOfferDefinition = CreateBaseDefinition();
    }

    /// The first available sale's definition, else the base offer.
    Engine::Ptr<TDefinition> GetCurrentOffer() override
    {
        // List order is the priority. With three variants of which the second and third are
        // available, the second one's definition is returned; null entries are skipped.
        for (const VariantPtr& variant : this->m_Variants)
            if (variant && variant->IsAvailable())
                return variant->OfferDefinition();
        return _baseOfferDefinition;
    }

    bool ContainsOffer(const std::string& offerID) override
    {
        if (_baseOfferDefinition && _baseOfferDefinition->OfferID() == offerID)
            return true;
        return Preset::ContainsOffer(offerID);
    }
    bool ContainsProduct(const std::string& productID) override
    {
        // The provider's own product is checked against the price record alone, so this can be
        // true before Initialize, while TryGetOfferByProductIDOf also needs a base offer of the
        // wanted type.
        return IsOwnProduct(productID) || this->AnyVariantSellsProduct(productID);
    }
    void PopulateAllOffersOf(std::vector<OfferPtr>& results, OfferTypeTest isType, const OfferFilter& filter) override
    {
        // Handled before the variants, so an accepted base offer precedes theirs in the results.
        Preset::AppendIfAccepted(results, _baseOfferDefinition, isType, filter);
        Preset::PopulateAllOffersOf(results, isType, filter);
    }
    bool TryGetOfferOf(const std::string& offerID, OfferTypeTest isType, OfferPtr& result) override
    {
        // The null test must stay ahead of isType, which takes a reference. A base offer with the
        // right ID but the wrong type does not end the search; the preset's lookup still runs.
        if (_baseOfferDefinition && _baseOfferDefinition->OfferID() == offerID && isType(*_baseOfferDefinition))
        {
            result = _baseOfferDefinition;
            return true;
        }
        return Preset::TryGetOfferOf(offerID, isType, result);
    }
    bool TryGetOfferByProductIDOf(const std::string& productID, OfferTypeTest isType, OfferPtr& result) override
    {
        // When the base offer and a sale share a product, the base offer is returned if its type
        // fits, even while the sale is the current offer.
        if (_baseOfferDefinition && IsOwnProduct(productID) && isType(*_baseOfferDefinition))
        {
            result = _baseOfferDefinition;
            return true;
        }
        return this->TryGetVariantOfferByProduct(productID, isType, result);
    }

    /// Reads the preset provider's fields and "_PricingData".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Preset::ReadFields(fields, context);
        // The values are read into the existing record, so a pointer already obtained from
        // PricingData sees them too.
        context.ReadObject(fields, "_PricingData", [this, &context](const Engine::Json& pricing) {
            m_PricingData->ReadFields(pricing, context);
        });
    }

protected:
    /// Builds the base offer.
    virtual Engine::Ptr<TDefinition> CreateBaseDefinition() = 0;

    void InitializePreset(const VariantPtr& variant, const Engine::Ptr<TDefinition>& offerTemplate,
                          const Engine::Ptr<Base>& provider) override
    {
        Preset::InitializePreset(variant, offerTemplate, provider);
        // Added only once the preset has set the variant up, so changes raised during that setup
        // are not forwarded by this listener. DisablePreset mirrors the order and removes it
        // before the teardown.
        variant->StateChanged().AddListener(VariantListener());
    }
    void DisablePreset(const VariantPtr& variant) override
    {
        variant->StateChanged().RemoveListener(VariantListener());
        Preset::DisablePreset(variant);
    }
    Engine::Ptr<TDefinition> GetOfferTemplate() override { return _baseOfferDefinition; }

    Engine::Ptr<Vesk::UniversalOffers::PricingData> m_PricingData =
        std::make_shared<Vesk::UniversalOffers::PricingData>();

private:
    bool IsOwnProduct(const std::string& productID) const { return m_PricingData->IsProduct(productID); }
    const Engine::Delegate<void()>& VariantListener()
    {
        // Bound on first use and then kept, so that adding and removing the listener work with the
        // same delegate.
        if (!_onVariantStateChanged)
            _onVariantStateChanged =
                Engine::Delegate<void()>::Bind(this, &AOfferDefinitionProvider::OnVariantStateChanged);
        return _onVariantStateChanged;
    }
    // A variant that becomes available or stops being so can change which offer is current, so its
    // signal is raised again as this provider's own.
    void OnVariantStateChanged() { this->DispatchStateChanged(); }

    Engine::Ptr<TDefinition> _baseOfferDefinition;
    Engine::Delegate<void()> _onVariantStateChanged;
};

} // namespace Vesk::UniversalOffers::Definitions
