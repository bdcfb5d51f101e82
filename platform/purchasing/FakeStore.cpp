#include "platform/purchasing/FakeStore.h"

#include <utility>

namespace Engine::Purchasing
{

ProductMetadata FakeStore::DefaultMetadata(const std::string& storeSpecificId)
{
    ProductMetadata metadata;
    metadata.localizedTitle = storeSpecificId;
    metadata.localizedDescription = storeSpecificId;
    metadata.localizedPriceString = "$0.99";
    metadata.isoCurrencyCode = "USD";
    metadata.localizedPrice = Decimal(99, 2);
    return metadata;
}

void FakeStore::SetMetadata(const std::string& storeSpecificId, ProductMetadata metadata)
{
    _metadata[storeSpecificId] = std::move(metadata);
}

void FakeStore::SetDeferred(const std::string& storeSpecificId, bool deferred)
{
    if (deferred)
        _deferred.insert(storeSpecificId);
    else
        _deferred.erase(storeSpecificId);
}

void FakeStore::Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<IStoreCallback> callback)
{
    _answers->SetCallback(std::move(callback));
    std::vector<ProductDescription> described;
    described.reserve(products.size());
    for (const ProductDefinition& product : products)
        described.push_back(DescribeProduct(product, _metadata, DefaultMetadata(product.storeSpecificId)));
    _answers->After(
        1, [described = std::move(described)](IStoreCallback& answer) { answer.OnProductsRetrieved(described); });
}

void FakeStore::Purchase(const std::string& storeSpecificId)
{
    const std::string transaction = "fake-" + std::to_string(++_transactions);
    const std::string receipt = "fake-receipt-" + std::to_string(_transactions);
    if (_deferred.contains(storeSpecificId))
    {
        _answers->After(
            1, [=](IStoreCallback& answer) { answer.OnPurchaseDeferred(storeSpecificId, receipt, transaction); });
        _answers->After(
            2, [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(storeSpecificId, receipt, transaction); });
        return;
    }
    _answers->After(1,
                    [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(storeSpecificId, receipt, transaction); });
}

void FakeStore::RestoreTransactions()
{
    _answers->After(1, [](IStoreCallback& answer) { answer.OnRestoreFinished(true, std::string()); });
}

} // namespace Engine::Purchasing
