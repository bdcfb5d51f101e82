/*
 * Holds one product's ID, type and per-store IDs, and converts them to the store client's
 * catalogue item. The authored ID is kept as written and trimmed on each call of `ID()`.
 */
#include "purchasing/iap/CustomProductCatalogItem.h"

#include "platform/text/AsciiText.h"

namespace Vesk::Purchasing
{

std::string CustomProductCatalogItem::ID() const { return std::string(Engine::TrimAsciiWhiteSpace(m_ID)); }

Engine::Purchasing::ProductCatalogItem CustomProductCatalogItem::ConvertToCatalogItem() const
{
    Engine::Purchasing::ProductCatalogItem item;
    item.id = ID();
    item.type = m_Type;
    // An override without a store is passed on with an empty store name.
    for (const StoreIDOverride& storeOverride : m_StoreIDOverrides)
        item.AddStoreID({storeOverride.Store().value_or(""), storeOverride.ID()});
    return item;
}

// Changes the first override of the store or appends one, so repeated calls for a store add no
// duplicates.
void CustomProductCatalogItem::SetStoreIDOverride(const std::string& store, const std::string& id)
{
    for (StoreIDOverride& storeOverride : m_StoreIDOverrides)
        if (storeOverride.Store() == store)
        {
            storeOverride.SetID(id);
            return;
        }
    m_StoreIDOverrides.emplace_back(store, id);
}

std::string CustomProductCatalogItem::GetStoreID(const std::string& store) const
{
    for (const StoreIDOverride& storeOverride : m_StoreIDOverrides)
        if (storeOverride.Store() == store)
            return storeOverride.ID();
    // A store without an override uses the product's authored ID.
    return m_ID;
}

std::string CustomProductCatalogItem::ToString() const
{
    std::string ids;
    // The comma goes before every ID but the first: "gems" with overrides "g1" and "g2" gives
    // "gems [g1,g2]".
    for (const StoreIDOverride& storeOverride : m_StoreIDOverrides)
        ids += (ids.empty() ? "" : ",") + storeOverride.ID();
    return m_ID + " [" + ids + "]";
}

} // namespace Vesk::Purchasing
