#pragma once

// Authored UI fields with a range (durations): a number outside it is reported and the field kept.

#include <string>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"

namespace Engine::UiFieldReading
{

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
