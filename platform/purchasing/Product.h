#pragma once

#include <string>
#include <vector>

#include "platform/math/Decimal.h"
#include "platform/object/Object.h"
#include "platform/purchasing/PurchasingTypes.h"

namespace Engine::Purchasing
{

/// A product as the game defines it: its ID, its ID at the running store and its type.
struct ProductDefinition
{
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

/// What the store tells of a product, in the player's language and currency.
struct ProductMetadata
{
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    /// The ISO 4217 code of the price's currency ("EUR").
    std::string isoCurrencyCode;
    Decimal localizedPrice;
};

/// One product of the running store, with its latest purchase when there is one.
class Product : public Object
{
public:
    Product(ProductDefinition definition, ProductMetadata metadata, bool availableToPurchase)
        : _definition(std::move(definition)), _metadata(std::move(metadata)), _availableToPurchase(availableToPurchase)
    {
        SetName(_definition.id);
    }

    const ProductDefinition& definition() const { return _definition; }
    const ProductMetadata& metadata() const { return _metadata; }
    /// Whether the store sells it now.
    bool availableToPurchase() const { return _availableToPurchase; }
    /// Whether a purchase of it has been delivered.
    bool hasReceipt() const { return !_receipt.empty(); }
    const std::string& receipt() const { return _receipt; }
    /// The delivered purchase's transaction ID; empty without one.
    const std::string& transactionID() const { return _transactionID; }

    /// Set by the store client when it delivers a purchase.
    void SetPurchase(std::string receipt, std::string transactionID)
    {
        _receipt = std::move(receipt);
        _transactionID = std::move(transactionID);
    }

private:
    ProductDefinition _definition;
    ProductMetadata _metadata;
    bool _availableToPurchase = false;
    std::string _receipt;
    std::string _transactionID;
};

/// The products of the running store, in the order they were configured.
class ProductCollection
{
public:
    explicit ProductCollection(std::vector<Ptr<Product>> products) : _products(std::move(products)) {}

    /// The product of that definition ID; none when the store does not know it.
    Ptr<Product> WithID(const std::string& id) const;
    /// The product of that ID at the running store; none when unknown.
    Ptr<Product> WithStoreSpecificID(const std::string& storeSpecificId) const;
    const std::vector<Ptr<Product>>& all() const { return _products; }

private:
    std::vector<Ptr<Product>> _products;
};

} // namespace Engine::Purchasing
