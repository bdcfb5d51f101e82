/*
 * Describes products for a store's double and delays its answers by whole update frames. After
 * queues an answer and hooks the running runtime if needed; the hook calls Tick, which counts down
 * and delivers.
 */
#include "platform/purchasing/StoreAnswers.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace Engine::Purchasing
{

ProductDescription DescribeProduct(const ProductDefinition& product,
                                   const std::map<std::string, ProductMetadata>& metadata,
                                   const ProductMetadata& fallback)
{
    const auto own = metadata.find(product.storeSpecificId);
    return {product.storeSpecificId, own != metadata.end() ? own->second : fallback};
}

void StoreAnswers::After(int frames, Answer answer)
{
    _queue.push_back({std::max(1, frames), std::move(answer)});
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || runtime == _hookedRuntime || (_runtimes == Runtimes::First && _hookedRuntime != nullptr))
        return;
    _hookedRuntime = runtime;
    // Held weakly: the hook goes with the runtime and does nothing once the store is gone.
    runtime->AddPhaseHook(FramePhase::Update, [weak = weak_from_this()] {
        if (auto answers = weak.lock())
            answers->Tick();
    });
}

void StoreAnswers::Tick()
{
    // Due answers leave the queue before the first one runs, because an answer may call After, and
    // growing _queue during the loop would invalidate the iterator.
    std::vector<Answer> due;
    for (auto it = _queue.begin(); it != _queue.end();)
    {
        // Counts first, then tests: 1 goes out on the next tick, 3 on the third.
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
