/*
 * Keeps the time of the last reset for each offer in a saved list, keyed by offer ID.
 * RegisterOfferReset writes a record and marks the variable for saving; TryGetOfferResetTS reads
 * it back. The searching and updating are left to the shared record list helpers.
 */
#include "meta/offers/OfferPurchaseResetVariable.h"

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"
#include "meta/offers/OfferRecordLists.h"
#include "progression/timers/TimerUtils.h"

namespace Cogfront
{

void PurchaseResetInfo::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Authored fields carry just the ID, so a record read here gets no reset time; the saved form
    // below holds both.
    context.Read(fields, "OfferID", OfferID);
}

void PurchaseResetInfo::DescribeJson(Vesk::Serialization::JsonDescription<PurchaseResetInfo>& json)
{
    json.Member("OfferID", &PurchaseResetInfo::OfferID);
    json.Member("ResetTS", &PurchaseResetInfo::ResetTS);
}

bool OfferPurchaseResetVariable::TryGetOfferEntry(const std::string& offerID, PurchaseResetInfo& offerCounter,
                                                  int& index)
{
    return OfferRecordLists::TryGetEntry(GetValue(), offerID, offerCounter, index);
}

void OfferPurchaseResetVariable::RegisterOfferReset(const std::string& offerID)
{
    const auto saved = GetValue();
    if (!saved)
        return;
    // The time is taken once, so a changed record and a newly added one get the same stamp.
    const Vesk::DataStructures::UDateTime now(Vesk::Timer::TimerUtils::UtcNow());
    // A second reset of the same offer overwrites the time in its record instead of adding
    // another.
    OfferRecordLists::ChangeOrAdd(
        saved->GetList(), offerID, [&now](PurchaseResetInfo& record) { record.ResetTS = now; },
        [&] { return PurchaseResetInfo(offerID, now); });
    // The list was edited in place, so the variable has to be marked as changed for the new time
    // to be saved.
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

bool OfferPurchaseResetVariable::TryGetOfferResetTS(const std::string& offerID,
                                                    Vesk::DataStructures::UDateTime& resetTS)
{
    PurchaseResetInfo record;
    int index = 0;
    const bool found = TryGetOfferEntry(offerID, record, index);
    // A record without a time returns true together with the minimum date, so the return value
    // tells whether a record exists, not whether a time was set.
    resetTS = found && record.ResetTS ? *record.ResetTS : Vesk::DataStructures::UDateTime(Engine::DateTime::MinValue());
    return found;
}

} // namespace Cogfront

bool Vesk::Utils::AssetValueReading<std::vector<Cogfront::PurchaseResetInfo>>::Read(
    const Engine::Json& fields, std::string_view key, std::vector<Cogfront::PurchaseResetInfo>& out,
    Engine::AssetLoadContext& context)
{
    return Cogfront::OfferRecordLists::ReadList(fields, key, out, context);
}
