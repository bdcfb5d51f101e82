#pragma once

#include <string>
#include <vector>

#include "platform/purchasing/PurchasingTypes.h"

namespace Engine::Purchasing
{

/// A product's ID at one store.
struct StoreID
{
    std::string store;
    std::string id;
};

/// What buying a product gives, as the catalogue describes it (the game grants it).
struct ProductCatalogPayout
{
    std::string typeString;
    std::string subtype;
    double quantity = 0.0;
    std::string data;
};

/// One product of a catalogue.
struct ProductCatalogItem
{
    std::string id;
    ProductType type = ProductType::Consumable;
    /// IDs at particular stores, each for its one store.
    std::vector<StoreID> allStoreIDs;
    std::vector<ProductCatalogPayout> Payouts;

    /// Adds an ID for one store.
    void AddStoreID(StoreID storeID) { allStoreIDs.push_back(std::move(storeID)); }
};

/// The products authored with the project, extended at run time.
class ProductCatalog
{
public:
    std::vector<ProductCatalogItem>& allProducts() { return _products; }
    const std::vector<ProductCatalogItem>& allProducts() const { return _products; }
    void Add(ProductCatalogItem item) { _products.push_back(std::move(item)); }

    /// A copy of the catalogue authored with the project (empty unless set).
    static ProductCatalog LoadDefaultCatalog();
    /// Sets the authored catalogue (start-up and tests).
    static void SetDefaultCatalog(ProductCatalog catalog);

private:
    std::vector<ProductCatalogItem> _products;
};

} // namespace Engine::Purchasing
