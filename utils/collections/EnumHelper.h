#pragma once

// Membership tests of enumeration values and stepping through an enumeration's declared values.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "utils/math/MathHelper.h"

namespace Vesk::Utils::Helpers
{

/// The declared members of an enumeration, which C++ cannot list by itself. Specialise it for each enumeration
/// that is stepped through: `template <> struct EnumMembers<Side> { static constexpr Side Values[] = {...}; };`
/// with every declared member (also those sharing a value).
template <class T> struct EnumMembers;

/// True for an enumeration whose members are declared through EnumMembers.
template <class T>
concept HasEnumMembers = std::is_enum_v<T> && requires { std::size(EnumMembers<T>::Values); };

namespace EnumHelper
{

/// True when value equals one of the candidates, compared in order.
template <class T, class... Candidates>
requires(std::is_enum_v<T> && sizeof...(Candidates) >= 1 && sizeof...(Candidates) <= 4 &&
         (std::is_same_v<T, Candidates> && ...))
bool IsOneOf(T value, Candidates... candidates)
{
    return ((value == candidates) || ...);
}

/// True when value equals an element of `comparisons`, compared in order; false for an empty array.
template <class T>
requires std::is_enum_v<T>
bool IsOneOf(T value, std::span<const T> comparisons)
{
    for (T comparison : comparisons)
        if (value == comparison)
            return true;
    return false;
}
/// IsOneOf over a list.
template <class T>
requires std::is_enum_v<T>
bool IsOneOf(T value, const std::vector<T>& comparisons)
{
    return IsOneOf(value, std::span<const T>(comparisons));
}

/// The enumeration's value list: every declared member, ordered by its value read as unsigned (negative values
/// after all others), one entry per member.
template <class T>
requires HasEnumMembers<T>
std::vector<T> GetValues()
{
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::vector<T> values(std::begin(EnumMembers<T>::Values), std::end(EnumMembers<T>::Values));
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
    return values;
}

namespace Detail
{
template <class T> T Step(T src, int32_t offset)
{
    const std::vector<T> values = GetValues<T>();
    static_assert(std::size(EnumMembers<T>::Values) > 0, "the enumeration declares at least one member");
    const auto found = std::find(values.begin(), values.end(), src);
    const int32_t position = found == values.end() ? -1 : static_cast<int32_t>(found - values.begin());
    const int32_t count = static_cast<int32_t>(values.size());
    return values[static_cast<size_t>(MathHelper::PositiveModulo(position + offset, count))];
}
} // namespace Detail

/// The declared value after `src`, the first one after the last (a value no member has steps from -1).
template <class T>
requires HasEnumMembers<T>
T Next(T src)
{
    return Detail::Step(src, 1);
}

/// The declared value before `src`, the last one before the first (a value no member has steps from -1).
template <class T>
requires HasEnumMembers<T>
T Prev(T src)
{
    return Detail::Step(src, -1);
}

} // namespace EnumHelper

} // namespace Vesk::Utils::Helpers
