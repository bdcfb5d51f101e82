#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/purchasing/StoreBackend.h"

namespace Engine::Purchasing
{

/// The store of a device without one (the headless game): it sells every configured product, each with its
/// metadata when set, else its ID as title and "$0.99" (0.99 USD), and approves every purchase, holding those of
/// products marked deferred as deferred until they are approved a frame later. It answers a frame after each
/// request, never inside the call, as a store does.
class FakeStore final : public IStoreBackend, public std::enable_shared_from_this<FakeStore>
{
public:
    /// The metadata of a product without its own.
    static ProductMetadata DefaultMetadata(const std::string& storeSpecificId);

    /// The metadata the store gives that product (by store-specific ID).
    void SetMetadata(const std::string& storeSpecificId, ProductMetadata metadata);
    /// Whether the store holds that product's purchases as deferred before approving them.
    void SetDeferred(const std::string& storeSpecificId, bool deferred);

    void Initialize(const std::vector<ProductDefinition>& products, std::weak_ptr<IStoreCallback> callback) override;
    void Purchase(const std::string& storeSpecificId) override;
    void RestoreTransactions() override;

private:
    void Answer(int frames, std::function<void(IStoreCallback&)> answer);
    void Tick();

    struct QueuedAnswer
    {
        int frames;
        std::function<void(IStoreCallback&)> answer;
    };
    std::map<std::string, ProductMetadata> _metadata;
    std::set<std::string> _deferred;
    std::weak_ptr<IStoreCallback> _callback;
    std::vector<QueuedAnswer> _queue;
    /// The runtime whose frames deliver the answers.
    const void* _hookedRuntime = nullptr;
    int _transactions = 0;
};

} // namespace Engine::Purchasing
