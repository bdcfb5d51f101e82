/*
 * Keeps two views of the registered services in step, a map by type and a table by slot, and hands
 * a service to whoever waits for its type, strong promises before weak waits.
 */
#include "core/globalmanager/ServiceRegistry.h"

#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::GlobalManager
{

void ServiceRegistry::Store(const ServiceKey& key, Engine::Ptr<void> typed, const Engine::Any& service)
{
    _services[key.Type] = service;
    // Storing slot 5 in a table of two grows it to six; the new slots 2 to 4 are null, which Find
    // treats as absent.
    if (_serviceSlots.size() <= key.Slot)
        _serviceSlots.resize(key.Slot + 1);
    _serviceSlots[key.Slot] = std::move(typed);
}

void ServiceRegistry::Erase(const ServiceKey& key)
{
    _services.erase(key.Type);
    if (key.Slot < _serviceSlots.size())
        _serviceSlots[key.Slot].reset();
}

void ServiceRegistry::Clear()
{
    _services.clear();
    _serviceSlots.clear();
}

void ServiceRegistry::ResolveWaits(std::type_index type, const Engine::Any& service)
{
    if (auto found = _promises.find(type); found != _promises.end())
    {
        // Taken out first: the caster stays alive while its listeners run, and a new wait started by one
        // of them is not the entry removed here.
        Engine::Ptr<PromiseCaster<>> caster = std::move(found->second);
        _promises.erase(found);
        // An exception leaving this call skips the weak waits below, which then stay pending.
        caster->Dispatch(service);
    }
    _weakWaits.Resolve(type, service);
}

const ServiceRegistry::ServiceMap::value_type*
ServiceRegistry::FindRelated(std::type_index asked, const Engine::TypeRegistry& types,
                             const std::function<bool(const Engine::Any&)>& fits) const
{
    for (const ServiceMap::value_type& entry : _services)
    {
        // A related key type only narrows the search; the service itself must still satisfy
        // `fits`.
        if (!types.IsAssignableFrom(entry.first, asked) && !types.IsAssignableFrom(asked, entry.first))
            continue;
        if (fits(entry.second))
            return &entry;
    }
    return nullptr;
}

} // namespace Vesk::Core::GlobalManager
