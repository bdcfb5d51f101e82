/*
 * Counts purchases per product and describes the counts for JSON. RegisterProductPurchased changes
 * the map and then marks the save dirty; the entries themselves do not trigger saving.
 */
#include "purchasing/iap/PurchasingHistorySaveData.h"

#include "data/serialization/JsonSerializer.h"
#include "purchasing/iap/IPurchasingHistoryTracker.h"

namespace Vesk::Purchasing
{

// Defined here so the interface's type information has one home for the dynamic casts of every library.
IPurchasingHistoryTracker::~IPurchasingHistoryTracker() = default;

void Analytics::PurchasingHistoryProductEntry::DescribeJson(
    Serialization::JsonDescription<PurchasingHistoryProductEntry>& json)
{
    json.Member("ClaimCnt", &PurchasingHistoryProductEntry::m_ClaimCount);
}

void PurchasingHistorySaveData::RegisterProductPurchased(const std::string& productID)
{
    // A new entry already starts at a count of 1, so AddClaim runs only for an existing one. Three
    // purchases of one product give 1, 2 and 3; calling AddClaim on the new entry too would give 2
    // after the first.
    if (auto entry = _productEntriesDict.find(productID); entry != _productEntriesDict.end())
        entry->second.AddClaim();
    else
        _productEntriesDict.emplace(productID, Analytics::PurchasingHistoryProductEntry());
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void PurchasingHistorySaveData::DescribeJson(Serialization::JsonDescription<PurchasingHistorySaveData>& json)
{
    json.Base<APersistentVariableSaveObjectDirty>();
    json.Member("iapCounter", &PurchasingHistorySaveData::_productEntriesDict).Replace();
}

} // namespace Vesk::Purchasing
