#include "platform/purchasing/ConfigurationBuilder.h"

namespace Engine::Purchasing
{

const std::string& ConfiguredProduct::IDAt(const std::string& store) const
{
    for (const StoreID& storeID : storeIDs)
        if (storeID.store == store)
            return storeID.id;
    return id;
}

ConfigurationBuilder ConfigurationBuilder::Instance(std::shared_ptr<IPurchasingModule> first,
                                                    std::vector<std::shared_ptr<IPurchasingModule>> rest)
{
    ConfigurationBuilder builder;
    builder._modules.push_back(std::move(first));
    for (std::shared_ptr<IPurchasingModule>& module : rest)
        builder._modules.push_back(std::move(module));
    return builder;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type, std::vector<StoreID> storeIDs,
                                                       std::vector<ProductCatalogPayout> payouts)
{
    _products.push_back({std::move(id), type, std::move(storeIDs), std::move(payouts)});
    return *this;
}

} // namespace Engine::Purchasing
