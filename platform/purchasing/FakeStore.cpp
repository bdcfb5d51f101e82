#include "platform/purchasing/FakeStore.h"

#include <utility>

#include "platform/runtime/Runtime.h"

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
    _callback = std::move(callback);
    std::vector<ProductDescription> described;
    described.reserve(products.size());
    for (const ProductDefinition& product : products)
    {
        const auto own = _metadata.find(product.storeSpecificId);
        described.push_back(
            {product.storeSpecificId, own != _metadata.end() ? own->second : DefaultMetadata(product.storeSpecificId)});
    }
    Answer(1, [described = std::move(described)](IStoreCallback& answer) { answer.OnProductsRetrieved(described); });
}

void FakeStore::Purchase(const std::string& storeSpecificId)
{
    const std::string transaction = "fake-" + std::to_string(++_transactions);
    const std::string receipt = "fake-receipt-" + std::to_string(_transactions);
    if (_deferred.contains(storeSpecificId))
    {
        Answer(1, [=](IStoreCallback& answer) { answer.OnPurchaseDeferred(storeSpecificId, receipt, transaction); });
        Answer(2, [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(storeSpecificId, receipt, transaction); });
        return;
    }
    Answer(1, [=](IStoreCallback& answer) { answer.OnPurchaseSucceeded(storeSpecificId, receipt, transaction); });
}

void FakeStore::RestoreTransactions()
{
    Answer(1, [](IStoreCallback& answer) { answer.OnRestoreFinished(true, std::string()); });
}

void FakeStore::Answer(int frames, std::function<void(IStoreCallback&)> answer)
{
    _queue.push_back({frames, std::move(answer)});
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || runtime == _hookedRuntime)
        return;
    _hookedRuntime = runtime;
    // Held weakly: the hook goes with the runtime and does nothing once the store is gone.
    runtime->AddPhaseHook(FramePhase::Update, [weak = weak_from_this()] {
        if (auto store = weak.lock())
            store->Tick();
    });
}

void FakeStore::Tick()
{
    std::vector<std::function<void(IStoreCallback&)>> due;
    for (auto it = _queue.begin(); it != _queue.end();)
    {
        if (--it->frames <= 0)
        {
            due.push_back(std::move(it->answer));
            it = _queue.erase(it);
        }
        else
            ++it;
    }
    for (auto& answer : due)
        if (auto callback = _callback.lock())
            answer(*callback);
}

} // namespace Engine::Purchasing
