#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/object/TypeName.h"

namespace Vesk::Core
{

/// The log header of the framework's classes: "[" + class name + "] ", written at the start of a message.
class LogHeader
{
public:
    /// The header of a class name: Make("AGame") is "[AGame] ".
    static std::string Make(std::string_view className) { return "[" + std::string(className) + "] "; }

    /// The header of an object's run-time class (a subclass's name, not the declaring base's).
    template <class T> static std::string Of(const T& object) { return Make(Engine::TypeName(typeid(object))); }

    /// The header of a class known where it is written (static code, before an instance exists); built once.
    template <class T> static const std::string& For()
    {
        static const std::string header = Make(Engine::TypeName<T>());
        return header;
    }
};

} // namespace Vesk::Core
