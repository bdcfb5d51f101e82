#pragma once

// What the serializer's writing and reading share: message names, run-time classes, contracts, keys, error texts.

#include <any>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "data/serialization/JsonContract.h"
#include "data/serialization/JsonConverter.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonSerializationContext.h"
#include "data/serialization/JsonSerializationException.h"
#include "data/serialization/JsonSerializerSettings.h"
#include "data/serialization/JsonTypeTraits.h"
#include "data/serialization/JsonValueIOFwd.h"
#include "data/serialization/JsonValueRef.h"
#include "data/serialization/JsonWriteSink.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Serialization::Detail
{

template <class> inline constexpr bool AlwaysFalse = false;

/// The double of a float's shortest round-trip text (0.1f -> 0.1), so that the double's text is the float's.
double WidenFloat(float value);
/// The string JSON holds for NaN or an infinity: "NaN", "Infinity", "-Infinity".
const std::string& SpecialNumberText(double value);
/// A JSON number, or one of the strings "NaN", "Infinity", "-Infinity".
bool TryReadDouble(const Engine::Json& in, double& value);
/// "an object", "a string", ...: the kind of a JSON value as messages name it.
const char* JsonKindName(const Engine::Json& value);
/// Fails with "Error converting value <value> to type '<typeName>'." at the current path.
[[noreturn]] void ThrowConversionError(JsonSerializationContext& context, const Engine::Json& in,
                                       const std::string& typeName);
/// Fails for a value the serializer has no form for: no description, no own conversion, no converter took it.
[[noreturn]] void ThrowUnsupportedType(JsonSerializationContext& context, const std::string& typeName);
/// Fails with "Cannot deserialize <kind> into type '<typeName>', which needs <expected>." at the current path.
[[noreturn]] void ThrowShapeError(JsonSerializationContext& context, const Engine::Json& in,
                                  const std::string& typeName, const char* expected);

/// The name messages give a value type: "int", "string", "List<Item>", "Dictionary<string, int>", "int?".
template <class V> std::string FriendlyName()
{
    if constexpr (std::is_same_v<V, std::string>)
        return "string";
    else if constexpr (IsPtr<V>)
        return FriendlyName<typename PtrTraits<V>::Element>();
    else if constexpr (IsOptional<V>)
        return FriendlyName<typename OptionalTraits<V>::Element>() + "?";
    else if constexpr (IsList<V>)
        return "List<" + FriendlyName<typename ListTraits<V>::Item>() + ">";
    else if constexpr (IsDictionary<V>)
        return "Dictionary<" + FriendlyName<typename DictionaryTraits<V>::Key>() + ", " +
               FriendlyName<typename DictionaryTraits<V>::Value>() + ">";
    else
        return Engine::TypeName<V>();
}

template <class U> std::type_index RuntimeTypeOf(const U& object)
{
    if constexpr (std::is_polymorphic_v<U>)
        return typeid(object);
    else
        return typeid(U);
}

template <class U> const void* MostDerived(const U* object)
{
    if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<const void*>(object);
    else
        return object;
}

template <class U> void* MostDerived(U* object)
{
    if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<void*>(object);
    else
        return object;
}

/// The contract of `type`, an object behind a `Ptr<U>`: U's own when it is exactly U, else the registered one.
template <class U> const JsonContract& ContractFor(JsonSerializationContext& context, std::type_index type)
{
    if constexpr (JsonDescribed<U> || JsonConvertible<U>)
        if (type == typeid(U))
            return JsonContractOf<U>();
    return context.RegisteredContract(type);
}

/// The text of a reference key (a definition keying a dictionary) from the converter the type-conversion registry
/// holds for its slot type; fails at the current path when there is none or it gives no text.
std::string ReferenceKeyToText(JsonSerializationContext& context, const std::any& key, const std::string& typeName);
/// The reference key of a member name through the type-conversion registry's converter of `keyType` (a `Ptr<T>`);
/// fails at the current path when there is none or it refuses the text. The answer holds a `keyType`, maybe empty.
std::any ReferenceKeyFromText(JsonSerializationContext& context, std::type_index keyType, const std::string& text,
                              const std::string& typeName);

template <class K> std::string KeyToText(JsonSerializationContext& context, const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (IsInteger<K>)
        return std::to_string(key);
    else if constexpr (IsPtr<K>)
        return ReferenceKeyToText(context, std::any(key), FriendlyName<K>());
    else
        static_assert(AlwaysFalse<K>, "dictionary keys are texts, integers, enumerations or references");
}

template <class K> K KeyFromText(JsonSerializationContext& context, const std::string& text)
{
    if constexpr (std::is_same_v<K, std::string>)
        return text;
    else if constexpr (IsPtr<K>)
    {
        K key = std::any_cast<K>(ReferenceKeyFromText(context, typeid(K), text, FriendlyName<K>()));
        if (!key)
            context.Fail("Could not convert the key '" + text + "' to type '" + FriendlyName<K>() + "'.");
        return key;
    }
    else
    {
        using Number = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            context.Fail("Could not convert the key '" + text + "' to type '" + FriendlyName<K>() + "'.");
        return static_cast<K>(number);
    }
}

// A described or leaf value held in place; a polymorphic one reached through a base uses its own class's contract.
template <class V> const JsonContract& InPlaceContract(JsonSerializationContext& context, const V& value)
{
    if constexpr (std::is_polymorphic_v<V>)
        if (typeid(value) != typeid(V))
            return context.RegisteredContract(typeid(value));
    return JsonContractOf<V>();
}

template <class V> const std::type_info& ConverterQueryType(const V& value)
{
    if constexpr (IsPtr<V>)
    {
        using U = typename PtrTraits<V>::Element;
        if constexpr (std::is_polymorphic_v<U>)
            if (value)
                return typeid(*value);
        return typeid(U);
    }
    else
        return typeid(V);
}

template <class V> const std::type_info& ConverterQueryType()
{
    if constexpr (IsPtr<V>)
        return typeid(typename PtrTraits<V>::Element);
    else
        return typeid(V);
}

} // namespace Vesk::Serialization::Detail
