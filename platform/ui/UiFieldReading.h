#pragma once

// Authored UI fields that are enumerations: a number outside the enumeration is reported and the field kept.

#include <string>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"

namespace Engine::UiFieldReading
{

/// Reads `key` into `out` when it holds a value from 0 to `last`; another number is reported as an error on the
/// field and leaves `out` as it was. True when `out` was set.
template <class E> bool ReadEnum(AssetLoadContext& context, const Json& fields, std::string_view key, E& out, E last)
{
    E value = out;
    if (!context.Read(fields, key, value))
        return false;
    if (static_cast<int>(value) < 0 || static_cast<int>(value) > static_cast<int>(last))
    {
        context.Error(key, "is out of range (0 to " + std::to_string(static_cast<int>(last)) + ")");
        return false;
    }
    out = value;
    return true;
}

} // namespace Engine::UiFieldReading
