#pragma once

#include <optional>
#include <string>

#include "core/logging/Debug.h"
#include "platform/signals/Delegate.h"
#include "purchasing/offers/OfferVariants.h"
#include "purchasing/offers/SaleTriggerDefinition.h"

namespace Vesk::UniversalOffers::TriggeredSales
{

/// A sale available while some owner holds its trigger ("_Trigger", required) for the provider it was enabled for;
/// its variant ID is the trigger's unique ID and it has no timer of its own.
template <class TDefinition>
class TriggeredSaleOfferVariant : public Variants::ABaseOfferVariant<TDefinition>,
                                  public virtual Variants::IBaseSaleVariant<TDefinition>
{
public:
    using Provider = Definitions::ABaseOfferDefinitionProvider<>;

    std::string VariantID() const override { return m_Trigger ? m_Trigger->UniqueID() : std::string(); }
    bool IsAvailable() const override { return _isAvailable; }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return m_PricingData; }
    void SetPricingData(Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData)
    {
        m_PricingData = pricingData ? std::move(pricingData) : std::make_shared<Vesk::UniversalOffers::PricingData>();
    }
    std::optional<std::string> DurationTimerID() const override { return std::nullopt; }
    Engine::Signal<>& StateChanged() override { return _stateChanged; }
    std::string GetSummary() const override { return VariantID() + " - Triggered"; }

    const Engine::Ptr<SaleTriggerDefinition>& Trigger() const { return m_Trigger; }
    void SetTrigger(Engine::Ptr<SaleTriggerDefinition> trigger) { m_Trigger = std::move(trigger); }

    /// The base's enable; then follows the trigger for `provider`. Without a trigger it logs an error and stays
    /// unavailable.
    void Enable(const std::string& baseOfferID, const Engine::Ptr<TDefinition>& offerTemplate,
                const Engine::Ptr<Provider>& provider) override
    {
        Variants::ABaseOfferVariant<TDefinition>::Enable(baseOfferID, offerTemplate, provider);
        _provider = provider.get();
        if (!m_Trigger)
        {
            VDEBUG_LOG_ERROR("[TriggeredSaleOfferVariant] " + this->OfferID() +
                             " has no trigger - it is never on sale");
            return;
        }
        _followedTrigger = m_Trigger;
        _followedTrigger->StateChanged().AddListener(Listener());
        RefreshState();
    }
    void Disable() override
    {
        if (_followedTrigger)
            _followedTrigger->StateChanged().RemoveListener(Listener());
        _followedTrigger = nullptr;
        Variants::ABaseOfferVariant<TDefinition>::Disable();
    }

    /// Available exactly when the trigger holds at least one hold for the provider; tells whether or not it changed.
    void RefreshState()
    {
        const SaleTriggerDefinition::MetadataList* holds = nullptr;
        _isAvailable = _followedTrigger && _followedTrigger->TryGet(_provider, holds) && holds && !holds->empty();
        _stateChanged.Dispatch();
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Variants::ABaseOfferVariant<TDefinition>::ReadFields(fields, context);
        context.ReadReference(fields, "_Trigger", m_Trigger);
        if (!m_Trigger)
            context.Error("_Trigger", "must name a sale trigger");
        context.ReadObject(fields, "_PricingData", [this, &context](const Engine::Json& pricing) {
            m_PricingData->ReadFields(pricing, context);
        });
    }

protected:
    Engine::Ptr<SaleTriggerDefinition> m_Trigger;
    Engine::Ptr<Vesk::UniversalOffers::PricingData> m_PricingData =
        std::make_shared<Vesk::UniversalOffers::PricingData>();

private:
    const Engine::Delegate<void()>& Listener()
    {
        if (!_listener)
            _listener = Engine::Delegate<void()>::Bind(this, &TriggeredSaleOfferVariant::RefreshState);
        return _listener;
    }

    bool _isAvailable = false;
    // The provider's identity only: the provider holds this variant.
    const Provider* _provider = nullptr;
    Engine::Ptr<SaleTriggerDefinition> _followedTrigger;
    Engine::Delegate<void()> _listener;
    Engine::Signal<> _stateChanged;
};

} // namespace Vesk::UniversalOffers::TriggeredSales
