#pragma once

#include <vector>

#include "liveops/seasons/SeasonModules.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "purchasing/offers/SaleTriggerDefinition.h"

namespace Vesk::Seasonality
{

/// One sale the module triggers: a trigger ("_SaleTrigger") held for an offer provider ("_OfferProvider").
class SaleRecord
{
public:
    SaleRecord() = default;
    SaleRecord(Engine::Ptr<UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>> offerProvider,
               Engine::Ptr<UniversalOffers::TriggeredSales::SaleTriggerDefinition> saleTrigger)
        : m_OfferProvider(std::move(offerProvider)), m_SaleTrigger(std::move(saleTrigger))
    {
    }

    const Engine::Ptr<UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>>& OfferProvider() const
    {
        return m_OfferProvider;
    }
    const Engine::Ptr<UniversalOffers::TriggeredSales::SaleTriggerDefinition>& SaleTrigger() const
    {
        return m_SaleTrigger;
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
    static void DescribeJson(Serialization::JsonDescription<SaleRecord>& json);

private:
    Engine::Ptr<UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>> m_OfferProvider;
    Engine::Ptr<UniversalOffers::TriggeredSales::SaleTriggerDefinition> m_SaleTrigger;
};

/// A timed module that holds its sale triggers for their offer providers while its window is open.
class SaleTriggerSeasonModule final : public TimedSeasonModule,
                                      public UniversalOffers::TriggeredSales::ISaleTriggerOwner
{
public:
    const std::vector<SaleRecord>& Records() const { return m_Records; }
    void SetRecords(std::vector<SaleRecord> records) { m_Records = std::move(records); }

    /// Reads the timed module's fields and "_Records".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<SaleTriggerSeasonModule>& json);

protected:
    /// Sets every record's trigger for its provider to the new activity, then dispatches StateChanged.
    void OnStateChanged(bool isActive) override;

private:
    std::vector<SaleRecord> m_Records;
};

} // namespace Vesk::Seasonality
