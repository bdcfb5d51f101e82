/*
 * Turns the opening and closing of a season module's time window into holds on sale triggers.
 * Records are read from the asset fields or through the JSON description, and each state change
 * passes over all of them before the base class reports it.
 */
#include "liveops/purchasing/SaleTriggerSeasonModule.h"

#include "data/serialization/JsonDescription.h"

namespace Vesk::Seasonality
{

using UniversalOffers::TriggeredSales::ISaleTriggerOwner;
using UniversalOffers::TriggeredSales::SaleTriggerMetadata;

void SaleRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_OfferProvider", m_OfferProvider);
    context.ReadReference(fields, "_SaleTrigger", m_SaleTrigger);
}

void SaleRecord::DescribeJson(Serialization::JsonDescription<SaleRecord>& json)
{
    json.Member("_OfferProvider", &SaleRecord::m_OfferProvider);
    json.Member("_SaleTrigger", &SaleRecord::m_SaleTrigger);
}

void SaleTriggerSeasonModule::OnStateChanged(bool isActive)
{
    // One owner serves all records. Opening and closing build separate metadata objects, so the
    // owner and the provider are what the two calls have in common, not the metadata's address.
    const auto owner = SharedAs<ISaleTriggerOwner>();
    for (const SaleRecord& record : m_Records)
        if (record.SaleTrigger())
            record.SaleTrigger()->Set(record.OfferProvider().get(), Engine::MakeObject<SaleTriggerMetadata>(owner),
                                      isActive);
    // Comes last, so whoever hears of the state change finds the triggers already set.
    TimedSeasonModule::OnStateChanged(isActive);
}

void SaleTriggerSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    TimedSeasonModule::ReadFields(fields, context);
    // Collected aside and moved in only if the array was read; otherwise the module keeps the
    // records it had.
    std::vector<SaleRecord> records;
    if (context.ReadArray(fields, "_Records", [&records, &context](const Engine::Json& element, int) {
            SaleRecord record;
            record.ReadFields(element, context);
            records.push_back(std::move(record));
        }))
        m_Records = std::move(records);
}

void SaleTriggerSeasonModule::DescribeJson(Serialization::JsonDescription<SaleTriggerSeasonModule>& json)
{
    json.Base<TimedSeasonModule>();
    json.Member("_Records", &SaleTriggerSeasonModule::m_Records).Replace();
}

} // namespace Vesk::Seasonality
