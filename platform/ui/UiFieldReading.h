#pragma once

// Authored UI fields with a range (enumerations, durations): a number outside it is reported and the field kept.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"

namespace Engine::UiFieldReading
{

/// Reads `key` into `out` when it holds a value from 0 to `last`; another number is reported as an error on the
/// field and leaves `out` as it was. True when `out` was set.
template <class E> bool ReadEnum(AssetLoadContext& context, const Json& fields, std::string_view key, E& out, E last)
{
    // Read as a number: this range check, with its message, is the one that applies.
    int64_t raw = 0;
    if (!context.Read(fields, key, raw))
        return false;
    if (raw < 0 || raw > static_cast<int64_t>(last))
    {
        context.Error(key, "is out of range (0 to " + std::to_string(static_cast<int>(last)) + ")");
        return false;
    }
    out = static_cast<E>(raw);
    return true;
}

/// Reads `key` into `out` when it holds 0 or more; any other number is reported as a non-fatal error on the field
/// and leaves `out` as it was. True when `out` was set.
inline bool ReadNonNegative(AssetLoadContext& context, const Json& fields, std::string_view key, float& out)
{
    float value = out;
    if (!context.Read(fields, key, value))
        return false;
    if (!(value >= 0.0f))
    {
        context.NonFatalError(key, "is negative; keeping " + std::to_string(out));
        return false;
    }
    out = value;
    return true;
}

} // namespace Engine::UiFieldReading
