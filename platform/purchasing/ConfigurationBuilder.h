#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Object.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/purchasing/PurchasingModule.h"

namespace Engine::Purchasing
{

class Product;

/// The Google Play settings of a store configuration.
struct GooglePlayConfiguration
{
    /// Called when the billing service disconnects while the store starts.
    std::function<void()> serviceDisconnectAtInitializeListener;
    /// Called with a purchase the store holds as deferred (awaiting approval or payment).
    std::function<void(const Ptr<Product>&)> deferredPurchaseListener;
    /// Whether earlier open purchases are delivered once the store has started.
    bool fetchPurchasesAtInitialize = true;

    void SetServiceDisconnectAtInitializeListener(std::function<void()> listener)
    {
        serviceDisconnectAtInitializeListener = std::move(listener);
    }
    void SetDeferredPurchaseListener(std::function<void(const Ptr<Product>&)> listener)
    {
        deferredPurchaseListener = std::move(listener);
    }
    void SetFetchPurchasesAtInitialize(bool fetch) { fetchPurchasesAtInitialize = fetch; }
};

/// One product the configuration offers to the store.
struct ConfiguredProduct
{
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreID> storeIDs;
    std::vector<ProductCatalogPayout> payouts;

    /// The product's ID at the named store: its store ID there, else its own.
    const std::string& IDAt(const std::string& store) const;
};

/// The configuration the store client starts with: its modules, products and store settings.
class ConfigurationBuilder
{
public:
    /// A configuration of these modules, the first one first.
    static ConfigurationBuilder Instance(std::shared_ptr<IPurchasingModule> first,
                                         std::vector<std::shared_ptr<IPurchasingModule>> rest = {});

    /// Adds a product; store IDs are each for their one store.
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::vector<StoreID> storeIDs = {},
                                     std::vector<ProductCatalogPayout> payouts = {});

    GooglePlayConfiguration& GooglePlay() { return _googlePlay; }
    const GooglePlayConfiguration& GooglePlay() const { return _googlePlay; }
    const std::vector<ConfiguredProduct>& products() const { return _products; }
    const std::vector<std::shared_ptr<IPurchasingModule>>& modules() const { return _modules; }

private:
    std::vector<std::shared_ptr<IPurchasingModule>> _modules;
    std::vector<ConfiguredProduct> _products;
    GooglePlayConfiguration _googlePlay;
};

} // namespace Engine::Purchasing
