/*
 * Reads the authored products from JSON, checks them and adds them to a store catalogue.
 * GetCompleteCatalog starts from the store client's default catalogue and lets PopulateCatalog
 * append the instance's items. Each item converts itself, so the trimming of IDs happens there and
 * not while reading.
 */
#include "purchasing/iap/CustomProductCatalog.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Purchasing
{

void CustomProductCatalog::PopulateCatalog(Engine::Purchasing::ProductCatalog& catalog)
{
    const Engine::Ptr<CustomProductCatalog> instance = Instance();
    if (!instance)
        return;
    for (const std::shared_ptr<CustomProductCatalogItem>& item : instance->m_Products)
        if (item)
            catalog.Add(item->ConvertToCatalogItem());
}

Engine::Purchasing::ProductCatalog CustomProductCatalog::GetCompleteCatalog()
{
    Engine::Purchasing::ProductCatalog catalog = Engine::Purchasing::ProductCatalog::LoadDefaultCatalog();
    if (HasInstance())
        PopulateCatalog(catalog);
    return catalog;
}

void CustomProductCatalog::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    // Filled apart and moved into place at the end, so a second read replaces the products instead
    // of adding to them.
    std::vector<std::shared_ptr<CustomProductCatalogItem>> products;
    context.ReadArray(fields, "_Products", [&](const Engine::Json& element, int) {
        std::string id;
        Engine::Purchasing::ProductType type = Engine::Purchasing::ProductType::Consumable;
        context.Read(element, "_ID", id);
        context.Read(element, "_Type", type);
        auto item = std::make_shared<CustomProductCatalogItem>(id, type);
        context.ReadArray(element, "_StoreIDOverrides", [&](const Engine::Json& entry, int) {
            std::string store;
            std::string storeID;
            context.Read(entry, "_Store", store);
            context.Read(entry, "_ID", storeID);
            // Entries are appended as authored, so a store listed twice is kept twice; lookups by
            // store use the first.
            item->StoreIDOverrides().emplace_back(store, storeID);
        });
        products.push_back(std::move(item));
    });
    m_Products = std::move(products);
}

void CustomProductCatalog::ValidateAuthoring(Engine::ValidationResult& result) const
{
    for (const std::shared_ptr<CustomProductCatalogItem>& item : m_Products)
    {
        if (!item)
            continue;
        // `ID()` is already trimmed, so an ID of spaces alone counts as empty and gets only this
        // warning. An authored " gems " reaches the second branch and is reported as registered
        // under "gems".
        if (item->ID().empty())
            result.AddWarning("A product has no ID: the store cannot sell it");
        else if (item->ID() != item->AuthoredID())
            result.AddWarning("Product ID '" + item->AuthoredID() +
                              "' has leading or trailing white space: it is registered as '" + item->ID() + "'");
    }
}

} // namespace Vesk::Purchasing
