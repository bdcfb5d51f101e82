#include "platform/scene/AsyncOperation.h"

#include "platform/diagnostics/CallbackGuard.h"

namespace Engine
{

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback)
        return;
    if (_done)
        callback(*this);
    else
        _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (_done)
        return;
    _done = true;
    _progress = 1.0f;
    // Keep this operation alive while its listeners run (they may drop the last reference).
    auto keepAlive = weak_from_this().lock();
    std::vector<std::function<void(AsyncOperation&)>> callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks)
        Detail::Guarded([&] { callback(*this); });
}

} // namespace Engine
