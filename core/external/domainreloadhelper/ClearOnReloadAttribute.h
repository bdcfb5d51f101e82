#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "core/external/domainreloadhelper/DomainReloadHelperAttribute.h"
#include "platform/object/Any.h"

namespace Vesk::Core::External::DomainReloadHelper
{

/// Marks a static field or property to be reset when the editor resets static state for play mode: to
/// `ValueToAssign`, to a new instance of its type when `AssignNewTypeInstance` is set, else to its default.
class ClearOnReloadAttribute : public DomainReloadHelperAttribute
{
public:
    /// Order 0, no value, no new instance.
    ClearOnReloadAttribute() = default;
    /// Assigns `valueToAssign` (any value or object; a bool or an int picks the constructors below).
    template <class Value>
    requires(!std::same_as<std::remove_cvref_t<Value>, bool> && !std::same_as<std::remove_cvref_t<Value>, int> &&
             !std::derived_from<std::remove_cvref_t<Value>, DomainReloadHelperAttribute> &&
             std::constructible_from<Engine::Any, Value>)
    explicit ClearOnReloadAttribute(Value&& valueToAssign) : _valueToAssign(std::forward<Value>(valueToAssign))
    {
    }
    /// Assigns a new instance of the member's type when `assignNewTypeInstance` is set.
    explicit ClearOnReloadAttribute(bool assignNewTypeInstance) : _assignNewTypeInstance(assignNewTypeInstance) {}
    /// An explicit order; no value, no new instance.
    explicit ClearOnReloadAttribute(int order) : DomainReloadHelperAttribute(order) {}

    /// The value the member is reset to; none by default.
    const Engine::Any& ValueToAssign() const { return _valueToAssign; }
    /// Whether the member gets a new instance of its type; false by default.
    bool AssignNewTypeInstance() const { return _assignNewTypeInstance; }

private:
    Engine::Any _valueToAssign;
    bool _assignNewTypeInstance = false;
};

} // namespace Vesk::Core::External::DomainReloadHelper
