#pragma once

// What the serialisable dictionary needs to know about a key type: when a key counts as missing or destroyed,
// and how a key is written as a JSON property name.

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Vesk::Utils::DictionaryKeys
{

namespace Detail
{
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type
{
};
template <class T> struct IsOptional : std::false_type
{
};
template <class U> struct IsOptional<std::optional<U>> : std::true_type
{
};
} // namespace Detail

/// True for a null reference (a null pointer or an empty optional); value-type keys are never missing.
template <class K> bool IsMissing(const K& key)
{
    if constexpr (Detail::IsSharedPtr<K>::value)
        return key == nullptr;
    else if constexpr (Detail::IsOptional<K>::value)
        return !key.has_value();
    else
        return false;
}

/// IsMissing, or an engine object that has been destroyed.
template <class K> bool IsMissingOrDestroyed(const K& key)
{
    if constexpr (Detail::IsSharedPtr<K>::value)
        return !Engine::IsAlive(key);
    else
        return IsMissing(key);
}

/// The key's text form, as JSON property names and messages write it.
template <class K> std::string ToText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_same_v<K, std::optional<std::string>>)
        return key.value_or("");
    else if constexpr (std::is_same_v<K, bool>)
        return key ? "True" : "False";
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else if constexpr (Detail::IsSharedPtr<K>::value)
        return key ? key->Name() : std::string();
    else
    {
        static_assert(std::is_integral_v<K>, "this key type has no text form");
        return {};
    }
}

/// The key written as `text`; FormatException when the text is no such key.
template <class K> K FromText(const std::string& text)
{
    if constexpr (std::is_same_v<K, std::string> || std::is_same_v<K, std::optional<std::string>>)
        return K(text);
    else if constexpr (std::is_same_v<K, bool>)
    {
        if (text == "True" || text == "true")
            return true;
        if (text == "False" || text == "false")
            return false;
        throw Engine::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
    }
    else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>)
    {
        using Number = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        Number value{};
        const char* end = text.data() + text.size();
        auto [position, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || position != end || text.empty())
            throw Engine::FormatException("Could not convert string '" + text + "' to dictionary key type '" +
                                          Engine::TypeName<K>() + "'.");
        return static_cast<K>(value);
    }
    else
    {
        static_assert(std::is_integral_v<K>, "this key type cannot be read from text");
        return K{};
    }
}

} // namespace Vesk::Utils::DictionaryKeys
