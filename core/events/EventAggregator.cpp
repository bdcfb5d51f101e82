#include "core/events/EventAggregator.h"

#include <string>

#include "core/logging/Debug.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::Events
{

void EventAggregator::Trigger(std::type_index eventType)
{
    ThrowIfDisposed();
    Engine::Ptr<IEvent> instance = GetEventInstance(eventType);
    IEvent& evt = *instance;
    Trigger<IEvent>(evt, std::type_index(typeid(evt)));
}

bool EventAggregator::IsStoppedImmediately(std::type_index eventType) const
{
    if (_disposed)
        return false;
    auto found = _maps.PropagationFlags.find(eventType);
    return found != _maps.PropagationFlags.end() && found->second.StoppedImmediately;
}

void EventAggregator::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    _lastEntry = nullptr;
    _numberOfHandlers = 0;
    if (_deliveryDepth > 0)
        _retired = std::move(_maps); // the walk under way still stands on these lists
    _maps = Maps{};
}

EventAggregator::TypeEntry* EventAggregator::FindEntrySlow(std::type_index type)
{
    auto found = _maps.HandlersDictionary.find(type);
    if (found == _maps.HandlersDictionary.end())
        return nullptr;
    _lastType = type;
    _lastEntry = &found->second;
    return _lastEntry;
}

Engine::Ptr<IEvent> EventAggregator::GetEventInstance(std::type_index eventType)
{
    auto pooled = _maps.EventInstancePool.find(eventType);
    if (pooled != _maps.EventInstancePool.end())
        return pooled->second;
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    const Engine::TypeInfo* type = registry.Find(eventType);
    if (type == nullptr)
        throw Engine::KeyNotFoundException("Type '" + Engine::TypeName(eventType) + "' is not registered.");
    Engine::Ptr<IEvent> instance = registry.Create<IEvent>(*type);
    _maps.EventInstancePool.emplace(eventType, instance);
    return instance;
}

void EventAggregator::ThrowDisposed() const
{
    throw Engine::ObjectDisposedException("Cannot access a disposed object.\nObject name: '" +
                                          Engine::TypeName(typeid(*this)) + "'.");
}

void EventAggregator::LogCaught(const std::exception_ptr& error)
{
    VDEBUG_LOG_ERROR(std::string("[EventAggregator] Exception caught: ") + Engine::DescribeException(error));
}

} // namespace Vesk::Core::Events
