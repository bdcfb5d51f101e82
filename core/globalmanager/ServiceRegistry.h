#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/globalmanager/PromiseCaster.h"
#include "core/globalmanager/ServiceKey.h"
#include "core/globalmanager/WeakServiceWaits.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Delegate.h"

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Core::GlobalManager
{

/// The storage behind the root object's registry: one service per key type (in a map, and by slot for
/// allocation-free lookups), the pending promise of each awaited type and the waits whose listeners are
/// held weakly. It knows nothing of handler lists or logging; the root object drives it.
class ServiceRegistry
{
public:
    /// Every (key type, service) pair.
    using ServiceMap = std::unordered_map<std::type_index, Engine::Any>;
    /// A callback of a service wait.
    template <class T> using ServiceCallback = Engine::Delegate<void(Engine::Ptr<T>)>;
    /// The promise of a service wait.
    template <class T> using ServicePromise = typename PromiseCaster<T>::PromiseType;
    /// One (key type, service) pair of an enumeration.
    template <class T> using ServiceEntry = std::pair<std::type_index, Engine::Ptr<T>>;

    /// Files `service` under `key`, replacing any entry: as any object in the map, as the key type
    /// (`typed`) in the key's slot.
    void Store(const ServiceKey& key, Engine::Ptr<void> typed, const Engine::Any& service);
    /// Removes the entry of `key`, when there is one.
    void Erase(const ServiceKey& key);
    /// Empties the map and the slots; pending waits are kept.
    void Clear();

    /// The stored service of `key`, as its key type, or null. Allocation-free.
    const Engine::Ptr<void>* Find(const ServiceKey& key) const
    {
        if (key.Slot < _serviceSlots.size() && _serviceSlots[key.Slot])
            return &_serviceSlots[key.Slot];
        return nullptr;
    }

    /// Every (key type, service) pair, in the map's own order.
    const ServiceMap& Services() const { return _services; }

    /// The first entry, in map order, whose key type `asked` is or derives from, or that derives from
    /// `asked` (relations from `types`), and whose service `fits` accepts; null when there is none.
    const ServiceMap::value_type* FindRelated(std::type_index asked, const Engine::TypeRegistry& types,
                                              const std::function<bool(const Engine::Any&)>& fits) const;

    /// A promise of the service of T: a new one already resolved with `registered` when it is set, else
    /// the one pending promise of T (made on first use, replacing an entry of another kind), which the next
    /// ResolveWaits of T fulfils and forgets.
    template <class T> Engine::Ptr<ServicePromise<T>> WhenService(const Engine::Ptr<T>& registered)
    {
        if (registered)
        {
            auto resolved = Engine::MakeObject<ServicePromise<T>>();
            resolved->Dispatch(registered);
            return resolved;
        }
        Engine::Ptr<PromiseCaster<>>& entry = _promises[std::type_index(typeid(T))];
        if (auto* caster = dynamic_cast<PromiseCaster<T>*>(entry.get()))
            return caster->TargetPromise;
        auto created = Engine::MakeObject<PromiseCaster<T>>();
        entry = created;
        return created->TargetPromise;
    }

    /// Calls `callback` once with `registered` at once when it is set; else attaches it to the pending
    /// promise of T, so it runs once at the next ResolveWaits of T.
    template <class T> void OnService(const Engine::Ptr<T>& registered, const ServiceCallback<T>& callback)
    {
        if (!registered)
            WhenService<T>(nullptr)->Then(callback);
        else if (callback)
            callback(registered);
    }

    /// Removes `callback` from the pending promise of T, when there is one.
    template <class T> void RemovePendingCallback(const ServiceCallback<T>& callback)
    {
        auto found = _promises.find(std::type_index(typeid(T)));
        if (found == _promises.end())
            return;
        if (auto* caster = dynamic_cast<PromiseCaster<T>*>(found->second.get()))
            caster->TargetPromise->RemoveListener(callback);
    }

    /// The waits whose listeners are held weakly.
    WeakServiceWaits& WeakWaits() { return _weakWaits; }

    /// Inside the registration of `service` under `type`: resolves the pending promise of the type, then its
    /// weak waits (promise first, then callbacks). Each is forgotten before its listeners run, so a wait
    /// begun from a listener stays pending for the next registration. A listener's exception leaves this call.
    void ResolveWaits(std::type_index type, const Engine::Any& service);

    /// A cursor over the pairs whose service is a T, typed as T, in the map's order. The registry must
    /// outlive the cursor and must not change while it is used.
    template <class T> typename Engine::Seq<ServiceEntry<T>>::Cursor CursorOfType() const
    {
        auto position = std::make_shared<ServiceMap::const_iterator>(_services.cbegin());
        const ServiceMap* services = &_services;
        return [services, position]() -> std::optional<ServiceEntry<T>> {
            while (*position != services->cend())
            {
                const auto& [type, service] = **position;
                ++*position;
                if (Engine::Ptr<T> typed = service.As<Engine::Ptr<T>>())
                    return ServiceEntry<T>(type, std::move(typed));
            }
            return std::nullopt;
        };
    }

private:
    ServiceMap _services;
    std::unordered_map<std::type_index, Engine::Ptr<PromiseCaster<>>> _promises;
    // The pending weak promises and weak callbacks, per awaited type.
    WeakServiceWaits _weakWaits;
    // The registry as key-type pointers by slot: the allocation-free lookup path.
    std::vector<Engine::Ptr<void>> _serviceSlots;
};

} // namespace Vesk::Core::GlobalManager
