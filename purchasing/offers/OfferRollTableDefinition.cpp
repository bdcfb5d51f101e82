/*
 * Draws one provider at random by weight. ReadFields builds the record list from an asset; each
 * draw fills a new bag with the usable records that pass the filter, so a changed list or filter
 * counts from the next draw. The typed overload takes the same path with a filter that also checks
 * the type.
 */
#include "purchasing/offers/OfferRollTableDefinition.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "utils/randompicks/WeightedRandomBag.h"

namespace Vesk::UniversalOffers::RollTables
{

void OfferRollTableRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Offer", m_Offer);
    if (context.Read(fields, "_Frequency", m_Frequency) && !(m_Frequency > 0.0f))
        context.Warning("_Frequency", "is not above zero: the record is never drawn");
}

bool OfferRollTableDefinition::TryGenerateOffer(ProviderPtr& resultOffer, const ProviderFilter& filter)
{
    // With frequencies 1, 3 and 0 the last record is left out, the total is 4 and the first is
    // drawn about one time in four.
    Vesk::Utils::Helpers::Random::WeightedRandomBag<ProviderPtr> bag(_random);
    for (const RecordPtr& record : m_Records)
    {
        // A weight that is not above zero (NaN included) would distort the running totals of the others.
        if (!record || !record->Offer() || !(record->Frequency() > 0.0f) || !std::isfinite(record->Frequency()))
            continue;
        if (filter && !filter(record->Offer()))
            continue;
        bag.AddEntry(record->Offer(), record->Frequency());
    }
    resultOffer = nullptr;
    return bag.TryGetRandom(resultOffer) && resultOffer != nullptr;
}

void OfferRollTableDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    // Filled apart from m_Records so that a failed read leaves the current records as they were.
    std::vector<RecordPtr> records;
    const bool read = context.ReadArray(fields, "_Records", [&records, &context](const Engine::Json& element, int) {
        if (element.is_null())
        {
            records.push_back(nullptr);
            return;
        }
        auto record = Engine::MakeObject<OfferRollTableRecord>();
        record->ReadFields(element, context);
        records.push_back(std::move(record));
    });
    if (read)
        m_Records = std::move(records);
}

} // namespace Vesk::UniversalOffers::RollTables
