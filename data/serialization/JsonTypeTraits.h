#pragma once

// Compile-time shapes of the values the serializer handles: references, optionals, lists and dictionaries.

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vesk::Serialization::Detail
{

template <class T> struct PtrTraits : std::false_type
{
};
template <class U> struct PtrTraits<std::shared_ptr<U>> : std::true_type
{
    using Element = U;
};
/// True for `Ptr<U>`: a reference to an object, which may be of a class derived from U.
template <class T> inline constexpr bool IsPtr = PtrTraits<T>::value;

template <class T> struct OptionalTraits : std::false_type
{
};
template <class U> struct OptionalTraits<std::optional<U>> : std::true_type
{
    using Element = U;
};
template <class T> inline constexpr bool IsOptional = OptionalTraits<T>::value;

template <class T> struct ListTraits : std::false_type
{
};
template <class U, class A> struct ListTraits<std::vector<U, A>> : std::true_type
{
    using Item = U;
};
/// True for the list types written as JSON arrays.
template <class T> inline constexpr bool IsList = ListTraits<T>::value;

template <class T> struct DictionaryTraits : std::false_type
{
};
template <class K, class V, class C, class A> struct DictionaryTraits<std::map<K, V, C, A>> : std::true_type
{
    using Key = K;
    using Value = V;
};
template <class K, class V, class H, class E, class A>
struct DictionaryTraits<std::unordered_map<K, V, H, E, A>> : std::true_type
{
    using Key = K;
    using Value = V;
};
/// True for the dictionary types written as JSON objects, one member per key.
template <class T> inline constexpr bool IsDictionary = DictionaryTraits<T>::value;

/// Integer types written as JSON integers (bool and the character types are not numbers here).
template <class T>
inline constexpr bool IsInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char8_t> &&
    !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

} // namespace Vesk::Serialization::Detail
