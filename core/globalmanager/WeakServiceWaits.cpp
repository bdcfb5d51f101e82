#include "core/globalmanager/WeakServiceWaits.h"

#include <utility>

namespace Vesk::Core::GlobalManager
{

void WeakServiceWaits::Resolve(std::type_index type, const Engine::Any& service)
{
    // Taken out before the listeners run: they may begin new waits, which must not be dropped here.
    if (auto promise = _weakPromises.find(type); promise != _weakPromises.end())
    {
        Engine::Ptr<PromiseCaster<>> caster = std::move(promise->second);
        _weakPromises.erase(promise);
        caster->Dispatch(service);
    }
    if (auto callbacks = _weakEvents.find(type); callbacks != _weakEvents.end())
    {
        PendingCallbacks pending = std::move(callbacks->second);
        _weakEvents.erase(callbacks);
        pending.Dispatch(*pending.Event, service);
    }
}

} // namespace Vesk::Core::GlobalManager
