#pragma once

#include <string>
#include <vector>

#include "platform/purchasing/ProductCatalog.h"
#include "purchasing/iap/StoreIDOverride.h"

namespace Vesk::Purchasing
{

/// One product of the framework's catalogue, with its identifiers at particular stores.
class CustomProductCatalogItem
{
public:
    CustomProductCatalogItem() = default;
    CustomProductCatalogItem(std::string id, Engine::Purchasing::ProductType type) : m_ID(std::move(id)), m_Type(type)
    {
    }

    /// The identifier without leading and trailing white space.
    std::string ID() const;
    /// The identifier as authored.
    const std::string& AuthoredID() const { return m_ID; }
    Engine::Purchasing::ProductType Type() const { return m_Type; }
    std::vector<StoreIDOverride>& StoreIDOverrides() { return m_StoreIDOverrides; }
    const std::vector<StoreIDOverride>& StoreIDOverrides() const { return m_StoreIDOverrides; }

    /// A store catalogue item of the trimmed identifier, the type and each override's identifier for its store, in
    /// list order: every lookup of the store trims, so an untrimmed identifier could be neither bought nor matched.
    Engine::Purchasing::ProductCatalogItem ConvertToCatalogItem() const;
    /// Gives the first override of the store the identifier, or appends a new override.
    void SetStoreIDOverride(const std::string& store, const std::string& id);
    /// The identifier of the first override of the store, else the authored identifier.
    std::string GetStoreID(const std::string& store) const;
    /// The authored identifier, then the override identifiers joined by "," in brackets.
    std::string ToString() const;

private:
    std::string m_ID;
    Engine::Purchasing::ProductType m_Type = Engine::Purchasing::ProductType::Consumable;
    std::vector<StoreIDOverride> m_StoreIDOverrides;
};

} // namespace Vesk::Purchasing
