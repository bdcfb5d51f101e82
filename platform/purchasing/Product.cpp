#include "platform/purchasing/Product.h"

namespace Engine::Purchasing
{

Ptr<Product> ProductCollection::WithID(const std::string& id) const
{
    for (const Ptr<Product>& product : _products)
        if (product->definition().id == id)
            return product;
    return nullptr;
}

Ptr<Product> ProductCollection::WithStoreSpecificID(const std::string& storeSpecificId) const
{
    for (const Ptr<Product>& product : _products)
        if (product->definition().storeSpecificId == storeSpecificId)
            return product;
    return nullptr;
}

} // namespace Engine::Purchasing
