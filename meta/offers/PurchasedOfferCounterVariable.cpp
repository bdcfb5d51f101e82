/*
 * Keeps a purchase count and a last-purchase time for each offer in a persistent list, using
 * OfferRecordLists to find, change or add records by offer ID. Writers fetch the saved value, edit
 * its list and then mark the variable dirty. Readers go through TryGetOfferEntry, which copies a
 * record out, and treat a missing record as zero purchases.
 */
#include "meta/offers/PurchasedOfferCounterVariable.h"

#include "data/serialization/JsonDescription.h"
#include "meta/offers/OfferRecordLists.h"
#include "progression/timers/TimerUtils.h"

namespace Cogfront
{

// No time is read, so an authored record starts unstamped, and TryGetLastOfferPurchasedTimestamp
// reports the smallest date for it.
void PurchasedOfferCounter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "OfferID", OfferID);
    context.Read(fields, "PurchaseCount", PurchaseCount);
}

void PurchasedOfferCounter::DescribeJson(Vesk::Serialization::JsonDescription<PurchasedOfferCounter>& json)
{
    // These strings are the record's keys in the JSON, so renaming one separates the member from
    // data stored under the old key.
    json.Member("OfferID", &PurchasedOfferCounter::OfferID);
    json.Member("PurchaseCount", &PurchasedOfferCounter::PurchaseCount);
    json.Member("LastPurchaseTimeStamp", &PurchasedOfferCounter::LastPurchaseTimeStamp);
}

bool PurchasedOfferCounterVariable::TryGetOfferEntry(const std::string& offerID, PurchasedOfferCounter& offerCounter,
                                                     int& index)
{
    return OfferRecordLists::TryGetEntry(GetValue(), offerID, offerCounter, index);
}

void PurchasedOfferCounterVariable::RegisterOfferPurchased(const std::string& offerID, DirtyFlag dirtyFlag)
{
    const auto saved = GetValue();
    // With no saved value the purchase is not counted and nothing is marked dirty.
    if (!saved)
        return;
    const Vesk::DataStructures::UDateTime now(Vesk::Timer::TimerUtils::UtcNow());
    // A record with a count of 2 goes to 3. A new record starts at 1, not 0, because this call is
    // itself the first purchase.
    OfferRecordLists::ChangeOrAdd(
        saved->GetList(), offerID,
        [&now](PurchasedOfferCounter& record) {
            ++record.PurchaseCount;
            record.LastPurchaseTimeStamp = now;
        },
        [&] { return PurchasedOfferCounter(offerID, 1, now); });
    SetDirty(dirtyFlag);
}

// Setting 0 does not remove the record: IsOfferPurchased then returns false while
// TryGetLastOfferPurchasedTimestamp still returns true.
void PurchasedOfferCounterVariable::SetOfferPurchasedCount(const std::string& offerID, int32_t purchaseCount,
                                                           DirtyFlag dirtyFlag)
{
    const auto saved = GetValue();
    if (!saved)
        return;
    OfferRecordLists::ChangeOrAdd(
        saved->GetList(), offerID,
        [purchaseCount](PurchasedOfferCounter& record) { record.PurchaseCount = purchaseCount; },
        [&] {
            return PurchasedOfferCounter(offerID, purchaseCount,
                                         Vesk::DataStructures::UDateTime(Vesk::Timer::TimerUtils::UtcNow()));
        });
    SetDirty(dirtyFlag);
}

bool PurchasedOfferCounterVariable::IsOfferPurchased(const std::string& offerID)
{
    return OfferPurchasedCount(offerID) > 0;
}

int32_t PurchasedOfferCounterVariable::OfferPurchasedCount(const std::string& offerID)
{
    PurchasedOfferCounter record;
    int index = 0;
    return TryGetOfferEntry(offerID, record, index) ? record.PurchaseCount : 0;
}

bool PurchasedOfferCounterVariable::TryGetLastOfferPurchasedTimestamp(const std::string& offerID,
                                                                      Vesk::DataStructures::UDateTime& lastPurchasedTS)
{
    PurchasedOfferCounter record;
    int index = 0;
    if (!TryGetOfferEntry(offerID, record, index))
    {
        // The largest date lies after any real time, so callers must check the return value before
        // working out how long ago the purchase was.
        lastPurchasedTS = Vesk::DataStructures::UDateTime(Engine::DateTime::MaxValue());
        return false;
    }
    // A record without a stamp still counts as found and reads as bought at the earliest possible
    // date.
    lastPurchasedTS = record.LastPurchaseTimeStamp.value_or(Engine::DateTime::MinValue());
    return true;
}

} // namespace Cogfront

bool Vesk::Utils::AssetValueReading<std::vector<Cogfront::PurchasedOfferCounter>>::Read(
    const Engine::Json& fields, std::string_view key, std::vector<Cogfront::PurchasedOfferCounter>& out,
    Engine::AssetLoadContext& context)
{
    return Cogfront::OfferRecordLists::ReadList(fields, key, out, context);
}
