#pragma once

// The plain text of a variable's value, as the typed variables show it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/TypeName.h"
#include "platform/time/DateTime.h"

namespace Vesk::DataStructures::Variables::VariableText
{

/// "True" or "False".
std::string ToText(bool value);
/// Decimal.
std::string ToText(int32_t value);
std::string ToText(int64_t value);
/// The shortest text that reads back to the same number.
std::string ToText(float value);
std::string ToText(double value);
/// The text itself.
std::string ToText(const std::string& value);
/// "(x, y)" and "(x, y, z)" with two decimals, the vectors' own text.
std::string ToText(const Engine::Vector2& value);
std::string ToText(const Engine::Vector3& value);
/// The invariant general form "MM/dd/yyyy HH:mm:ss".
std::string ToText(const Engine::DateTime& value);

/// The value's own `ToString()` where it has one, else its type's readable name.
template <class T> std::string ToText(const T& value)
{
    if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return Engine::TypeName<T>();
}

/// The items' texts as "[a, b]"; an absent list gives the empty text.
template <class U> std::string ToText(const std::shared_ptr<std::vector<U>>& value)
{
    if (!value)
        return {};
    std::string text = "[";
    for (std::size_t index = 0; index < value->size(); ++index)
    {
        if (index > 0)
            text += ", ";
        text += ToText((*value)[index]);
    }
    return text + "]";
}

} // namespace Vesk::DataStructures::Variables::VariableText
