#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/variables/persistent/APersistentVariableDirty.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

namespace Vesk::Purchasing::Analytics
{

/// How often one product was bought.
class PurchasingHistoryProductEntry
{
public:
    int32_t ClaimCount() const { return m_ClaimCount; }
    bool WasClaimed() const { return m_ClaimCount > 0; }
    void AddClaim() { ++m_ClaimCount; }

    static void DescribeJson(Serialization::JsonDescription<PurchasingHistoryProductEntry>& json);

private:
    int32_t m_ClaimCount = 1;
};

} // namespace Vesk::Purchasing::Analytics

namespace Vesk::Purchasing
{

/// The purchase history: one entry per product ID ("iapCounter", each with its "ClaimCnt").
class PurchasingHistorySaveData final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    const std::map<std::string, Analytics::PurchasingHistoryProductEntry>& ProductEntries() const
    {
        return _productEntriesDict;
    }
    /// One more claim of the product (a first one makes its entry), saved at the end of the frame.
    void RegisterProductPurchased(const std::string& productID);

    static void DescribeJson(Serialization::JsonDescription<PurchasingHistorySaveData>& json);

private:
    std::map<std::string, Analytics::PurchasingHistoryProductEntry> _productEntriesDict;
};

/// The persistent variable of the purchase history; a fresh save holds an empty history.
class PurchasingHistorySaveVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<PurchasingHistorySaveData>
{
protected:
    Engine::Ptr<PurchasingHistorySaveData> GetDefaultValue() override
    {
        return Engine::MakeObject<PurchasingHistorySaveData>();
    }
};

} // namespace Vesk::Purchasing
