#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/purchasing/StoreAnswers.h"
#include "platform/purchasing/StoreBackend.h"

namespace Engine::Purchasing
{

/// The store of a device without one (the headless game): it sells every configured product, each with its
/// metadata when set, else its ID as title and "$0.99" (0.99 USD), and approves every purchase, holding those of
/// products marked deferred as deferred until they are approved a frame later. It answers a frame after each
/// request, never inside the call, as a store does.
class FakeStore final : public IStoreBackend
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
    std::map<std::string, ProductMetadata> _metadata;
    std::set<std::string> _deferred;
    /// Followed onto each new runtime: the device's store outlives a runtime.
    const std::shared_ptr<StoreAnswers> _answers = std::make_shared<StoreAnswers>(StoreAnswers::Runtimes::EachNew);
    int _transactions = 0;
};

} // namespace Engine::Purchasing
