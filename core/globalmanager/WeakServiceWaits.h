#pragma once

#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>

#include "core/globalmanager/PromiseCaster.h"
#include "core/globalmanager/WeakPromiseCaster.h"
#include "core/weak/WeakEvent.h"
#include "core/weak/WeakPromise.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::GlobalManager
{

/// The service waits of the root object whose listeners are held weakly: one pending weak promise and
/// one weak event of callbacks per awaited service type, both resolved inside the service's
/// registration. The root object keeps one and passes it what it has registered under T.
class WeakServiceWaits
{
public:
    /// A weakly held service callback.
    template <class T> using Callback = Engine::Delegate<void(Engine::Ptr<T>)>;
    /// The weak promise of a service.
    template <class T> using Promise = Pomises::WeakPromise<Engine::Ptr<T>>;

    /// A weak promise of the service of T: a new one already resolved with `registered` when it is set,
    /// else the one pending weak promise of T that Resolve fulfils.
    template <class T> Engine::Ptr<Promise<T>> WhenServiceWeak(const Engine::Ptr<T>& registered)
    {
        if (registered)
        {
            auto resolved = Engine::MakeObject<Promise<T>>();
            resolved->Dispatch(registered);
            return resolved;
        }
        Engine::Ptr<PromiseCaster<>>& entry = _weakPromises[Key<T>()];
        if (auto* caster = dynamic_cast<WeakPromiseCaster<T>*>(entry.get()))
            return caster->TargetPromise;
        auto created = Engine::MakeObject<WeakPromiseCaster<T>>();
        entry = created;
        return created->TargetPromise;
    }

    /// Calls `callback` with `registered` at once when it is set; else registers it (duplicates
    /// allowed, held weakly) for the next Resolve of T. Refuses lambdas like every weak event.
    template <class T> void OnServiceWeak(const Engine::Ptr<T>& registered, const Callback<T>& callback)
    {
        if (registered)
        {
            if (callback)
                callback(registered);
            return;
        }
        if (Events::WeakEvent<Engine::Ptr<T>>* existing = FindEvent<T>())
        {
            existing->Register(callback);
            return;
        }
        // Stored only once the callback was accepted.
        auto created = Engine::MakeObject<Events::WeakEvent<Engine::Ptr<T>>>();
        created->Register(callback);
        _weakEvents[Key<T>()] = PendingCallbacks{created, &DispatchService<T>};
    }

    /// Unregisters `callback` from the pending callbacks of T, when there are any.
    template <class T> void CancelOnServiceWeak(const Callback<T>& callback)
    {
        if (Events::WeakEvent<Engine::Ptr<T>>* existing = FindEvent<T>())
            existing->Unregister(callback);
    }

    /// Inside the registration of `service` under `type`: fulfils the pending weak promise of the type,
    /// then calls its pending weak callbacks; both are forgotten first, so a wait begun from a listener
    /// starts afresh. A listener's exception leaves this call.
    void Resolve(std::type_index type, const Engine::Any& service);

    /// Whether a weak promise of the type is pending.
    bool HasPendingPromise(std::type_index type) const { return _weakPromises.contains(type); }
    /// Whether weak callbacks of the type are pending.
    bool HasPendingCallbacks(std::type_index type) const { return _weakEvents.contains(type); }

private:
    // The event of one type, with the one function that knows its callback type.
    struct PendingCallbacks
    {
        Engine::Ptr<Events::ABaseWeakEvent<>> Event;
        void (*Dispatch)(Events::ABaseWeakEvent<>& event, const Engine::Any& service) = nullptr;
    };

    template <class T> static std::type_index Key() { return std::type_index(typeid(std::remove_cv_t<T>)); }

    template <class T> Events::WeakEvent<Engine::Ptr<T>>* FindEvent()
    {
        auto found = _weakEvents.find(Key<T>());
        if (found == _weakEvents.end())
            return nullptr;
        return dynamic_cast<Events::WeakEvent<Engine::Ptr<T>>*>(found->second.Event.get());
    }

    template <class T> static void DispatchService(Events::ABaseWeakEvent<>& event, const Engine::Any& service)
    {
        auto* typed = dynamic_cast<Events::WeakEvent<Engine::Ptr<T>>*>(&event);
        Engine::Ptr<T> value = service.As<Engine::Ptr<T>>();
        if (typed && value)
            typed->Dispatch(value);
    }

    std::unordered_map<std::type_index, Engine::Ptr<PromiseCaster<>>> _weakPromises;
    std::unordered_map<std::type_index, PendingCallbacks> _weakEvents;
};

} // namespace Vesk::Core::GlobalManager
