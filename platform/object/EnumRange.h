#pragma once

// The valid values of an enumeration read from outside data (authored assets, saves).

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Engine
{

/// Specialised beside an enumeration whose values run without gaps from `First` to `Last`, so that readers refuse
/// other numbers. Enumerations without one (bit flags, open sets) accept any number.
template <class E> struct EnumRange;

/// Whether E declares its valid range.
template <class E>
concept HasEnumRange = std::is_enum_v<E> && requires {
    { EnumRange<E>::First } -> std::convertible_to<E>;
    { EnumRange<E>::Last } -> std::convertible_to<E>;
};

/// Whether `raw` is one of E's values: inside its declared range, or any number for an enumeration without one.
template <class E>
requires std::is_enum_v<E>
constexpr bool IsValidEnumValue(int64_t raw)
{
    if constexpr (HasEnumRange<E>)
        return raw >= static_cast<int64_t>(EnumRange<E>::First) && raw <= static_cast<int64_t>(EnumRange<E>::Last);
    else
        return true;
}

} // namespace Engine
