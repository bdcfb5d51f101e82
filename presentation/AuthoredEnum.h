#pragma once
// Reads an authored enumeration stored as its number, refusing numbers outside its members.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Presentation::AuthoredEnum
{

/// Reads fields[key] into `out` when it is a number from 0 to `last`; another number fails the asset with an error
/// naming the range, and `out` keeps its value. False when absent or bad.
template <class E>
requires std::is_enum_v<E>
bool ReadUpTo(const Engine::Json& fields, std::string_view key, E last, E& out, Engine::AssetLoadContext& context)
{
    E read = out;
    if (!context.Read(fields, key, read))
        return false;
    const auto raw = static_cast<int64_t>(read);
    if (raw < 0 || raw > static_cast<int64_t>(last))
    {
        context.Error(key,
                      "must be 0 to " + std::to_string(static_cast<int64_t>(last)) + ", but is " + std::to_string(raw));
        return false;
    }
    out = read;
    return true;
}

} // namespace Vesk::Presentation::AuthoredEnum
