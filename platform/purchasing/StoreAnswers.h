#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/purchasing/StoreBackend.h"

namespace Engine::Purchasing
{

/// What a store's double says of a configured product: the metadata set for it (by store-specific ID), else
/// `fallback`.
ProductDescription DescribeProduct(const ProductDefinition& product,
                                   const std::map<std::string, ProductMetadata>& metadata,
                                   const ProductMetadata& fallback);

/// The answers a store's double holds, as a store does: each waits its frames (at least one), counted on the
/// update phase of the running runtime, then goes to the store's callback while it lives, in the order queued;
/// never inside the call that queued it. The store owns it alone, so the frame hook, which holds it weakly, does
/// nothing once the store is gone.
class StoreAnswers final : public std::enable_shared_from_this<StoreAnswers>
{
public:
    using Answer = std::function<void(IStoreCallback&)>;
    /// The runtimes whose frames count the answers down.
    enum class Runtimes
    {
        /// The one running at the first answer.
        First,
        /// The running one: a store that outlives its runtime is hooked again on the next one.
        EachNew,
    };

    explicit StoreAnswers(Runtimes runtimes) : _runtimes(runtimes) {}

    /// Where the answers go from now on, while it lives.
    void SetCallback(std::weak_ptr<IStoreCallback> callback) { _callback = std::move(callback); }
    /// Queues `answer`, given `frames` frames from now (at least one).
    void After(int frames, Answer answer);

private:
    void Tick();

    struct Queued
    {
        int frames;
        Answer answer;
    };
    const Runtimes _runtimes;
    std::weak_ptr<IStoreCallback> _callback;
    std::vector<Queued> _queue;
    /// The runtime whose frames deliver the answers.
    const void* _hookedRuntime = nullptr;
};

} // namespace Engine::Purchasing
