/*
 * Records target and method-name pairs in the order added and reads them back by index, answering
 * null or an empty string when the index is out of range.
 */
#include "platform/signals/SerializedEvent.h"

#include <utility>

namespace Engine
{

void SerializedEvent::AddPersistentListener(const Ptr<Object>& target, std::string methodName)
{
    _listeners.push_back(PersistentListener{target, std::move(methodName)});
}

Ptr<Object> SerializedEvent::GetPersistentTarget(int index) const
{
    if (index < 0 || index >= GetPersistentEventCount())
        return nullptr;
    Ptr<Object> target = _listeners[static_cast<size_t>(index)].Target.lock();
    // A target that still locks can fail IsAlive; the caller gets null either way.
    return IsAlive(target) ? target : nullptr;
}

std::string SerializedEvent::GetPersistentMethodName(int index) const
{
    if (index < 0 || index >= GetPersistentEventCount())
        return {};
    return _listeners[static_cast<size_t>(index)].MethodName;
}

} // namespace Engine
