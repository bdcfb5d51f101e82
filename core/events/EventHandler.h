#pragma once

#include <type_traits>

#include "core/events/IEvent.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::Events
{

/// A type the aggregator can deliver: anything implementing IEvent.
template <class T>
concept EventType = std::is_base_of_v<IEvent, T> && !std::is_reference_v<T> && !std::is_const_v<T>;

/// True for events passed by value: each handler receives its own copy. Classes deriving from
/// Engine::Object, abstract types and non-copyable types are shared by every handler of a delivery.
template <class T>
inline constexpr bool IsValueEvent =
    !std::is_base_of_v<Engine::Object, T> && !std::is_abstract_v<T> && std::is_copy_constructible_v<T>;

/// A handler of events of type T. Two handlers are equal when they call the same function on the same
/// target, so `Unregister(EventHandler<T>::Bind(this, &X::OnEvent))` finds the registration again.
template <class T> using EventHandler = Engine::Delegate<void(T&)>;

} // namespace Vesk::Core::Events
