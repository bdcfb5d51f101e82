#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace Vesk::Core
{

/// The object a log entry is about (a console would highlight it); none by default.
class LogContext
{
public:
    /// No context.
    LogContext() = default;
    /// No context.
    LogContext(std::nullptr_t) {}
    /// An object by pointer.
    LogContext(const Engine::Object* object) : _object(object) {}
    /// An object by shared reference.
    template <class T>
    requires std::is_base_of_v<Engine::Object, T>
    LogContext(const std::shared_ptr<T>& object) : _object(object.get())
    {
    }

    /// The object, or null.
    const Engine::Object* Object() const { return _object; }

private:
    const Engine::Object* _object = nullptr;
};

} // namespace Vesk::Core
