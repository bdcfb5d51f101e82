#include "meta/offers/OfferPurchaseResetVariable.h"

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"
#include "meta/offers/OfferRecordLists.h"
#include "progression/timers/TimerUtils.h"

namespace Cogfront
{

void PurchaseResetInfo::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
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
    const auto saved = GetValue();
    const int found = saved ? OfferRecordLists::IndexOf(saved->GetList(), offerID) : -1;
    if (found < 0)
    {
        offerCounter = PurchaseResetInfo();
        index = 0;
        return false;
    }
    offerCounter = (*saved->GetList())[static_cast<size_t>(found)];
    index = found;
    return true;
}

void OfferPurchaseResetVariable::RegisterOfferReset(const std::string& offerID)
{
    const auto saved = GetValue();
    if (!saved)
        return;
    auto& records = OfferRecordLists::Ensure(saved->GetList());
    const Vesk::DataStructures::UDateTime now(Vesk::Timer::TimerUtils::UtcNow());
    if (const int index = OfferRecordLists::IndexOf(saved->GetList(), offerID); index >= 0)
        records[static_cast<size_t>(index)].ResetTS = now;
    else
        records.emplace_back(offerID, now);
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

bool OfferPurchaseResetVariable::TryGetOfferResetTS(const std::string& offerID,
                                                    Vesk::DataStructures::UDateTime& resetTS)
{
    PurchaseResetInfo record;
    int index = 0;
    const bool found = TryGetOfferEntry(offerID, record, index);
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
