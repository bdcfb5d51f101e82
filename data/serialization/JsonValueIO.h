#pragma once

// The serializer's walk over values: converters first, then each value by its shape (numbers, texts, optionals,
// references with their "$type", lists, dictionaries, described classes, leaf values with their own conversion).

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

/// A finite number as such; NaN and infinities as their strings.
template <class Sink> void WriteDouble(Sink& sink, double value)
{
    if (std::isfinite(value))
        sink.Double(value);
    else
        sink.String(SpecialNumberText(value));
}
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

template <class I> void ReadInteger(JsonSerializationContext& context, const Engine::Json& in, I& target)
{
    if (in.is_number_unsigned())
    {
        const auto value = in.get<uint64_t>();
        if (std::cmp_greater(value, std::numeric_limits<I>::max()))
            ThrowConversionError(context, in, FriendlyName<I>());
        target = static_cast<I>(value);
    }
    else if (in.is_number_integer())
    {
        const auto value = in.get<int64_t>();
        if (std::cmp_less(value, std::numeric_limits<I>::min()) ||
            std::cmp_greater(value, std::numeric_limits<I>::max()))
            ThrowConversionError(context, in, FriendlyName<I>());
        target = static_cast<I>(value);
    }
    else if (in.is_number_float())
    {
        // A whole number written with a fraction (5.0) is still the integer; anything else is not.
        const double value = in.get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double lowest = std::is_signed_v<I> ? -limit : 0.0;
        if (!std::isfinite(value) || std::trunc(value) != value || value < lowest || value >= limit)
            ThrowConversionError(context, in, FriendlyName<I>());
        target = static_cast<I>(value);
    }
    else
        ThrowConversionError(context, in, FriendlyName<I>());
}

template <class K> std::string KeyToText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (IsInteger<K>)
        return std::to_string(key);
    else
        static_assert(AlwaysFalse<K>, "dictionary keys are texts, integers or enumerations");
}

template <class K> K KeyFromText(JsonSerializationContext& context, const std::string& text)
{
    if constexpr (std::is_same_v<K, std::string>)
        return text;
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

template <class U> Engine::Ptr<U> CreateObject(JsonSerializationContext& context, std::type_index type)
{
    if constexpr (std::is_default_constructible_v<U> && !std::is_abstract_v<U>)
        if (type == typeid(U))
            return std::make_shared<U>();
    const Engine::TypeInfo* info = context.Types().Find(type);
    if (info == nullptr)
        context.Fail("Could not create an instance of type '" + Engine::TypeName(type) + "': it is not registered.");
    if (info->IsAbstract)
        context.Fail("Could not create an instance of type '" + info->FullName +
                     "'. Type is an interface or abstract class and cannot be instantiated.");
    if (!info->HasDefaultConstructor())
        context.Fail("Could not create an instance of type '" + info->FullName + "': it has no factory.");
    std::shared_ptr<void> object;
    try
    {
        object = context.Types().CreateInstance(*info);
    }
    catch (const std::exception& exception)
    {
        context.Fail("Could not create an instance of type '" + info->FullName + "': " + exception.what(),
                     std::current_exception());
    }
    void* view = context.Types().Upcast(object.get(), type, typeid(U));
    if (view == nullptr)
        context.Fail("Type '" + info->FullName + "' cannot be used as '" + Engine::TypeName<U>() + "'.");
    return Engine::Ptr<U>(std::move(object), static_cast<U*>(view));
}

template <class Sink, class U>
void WriteReference(JsonSerializationContext& context, Sink& sink, const Engine::Ptr<U>& value,
                    std::type_index declared)
{
    if (!value)
    {
        sink.Null();
        return;
    }
    const std::type_index runtime = RuntimeTypeOf(*value);
    const JsonContract& contract = ContractFor<U>(context, runtime);
    const void* object = MostDerived(value.get());
    ReferenceScope loopGuard(context, object, contract.TypeName());
    const std::string* typeName = nullptr;
    if (runtime != declared && context.Settings().TypeNameHandling == TypeNameHandling::Auto)
        typeName = &context.TypeNameOf(runtime);
    contract.Write(object, sink, context, typeName);
}

template <class U>
void ReadReference(JsonSerializationContext& context, const Engine::Json& in, Engine::Ptr<U>& target, bool replace,
                   std::type_index declared)
{
    if (in.is_null())
    {
        target = nullptr;
        return;
    }
    const Engine::TypeInfo* specified = nullptr;
    if (in.is_object() && context.Settings().TypeNameHandling != TypeNameHandling::None)
    {
        if (auto typeMember = in.find("$type"); typeMember != in.end())
        {
            PathScope path(context, "$type");
            if (!typeMember->is_string())
                context.Fail(std::string("The type name must be a string, but is ") + JsonKindName(*typeMember) + ".");
            const std::string& text = typeMember->template get_ref<const std::string&>();
            specified = &context.ResolveTypeName(text);
            // Data names the type: only registered types that fit the slot, checked before anything is made.
            if (!context.Types().IsAssignableFrom(declared, specified->Type))
                context.Fail("Type specified in JSON '" + text + "' is not compatible with '" +
                             Engine::TypeName(declared) + "'.");
        }
    }
    const std::type_index concrete = specified != nullptr ? specified->Type : declared;
    if (target && !replace)
    {
        const std::type_index existing = RuntimeTypeOf(*target);
        if (specified == nullptr || existing == concrete)
        {
            ContractFor<U>(context, existing).Read(in, MostDerived(target.get()), context);
            return;
        }
    }
    const JsonContract& contract = ContractFor<U>(context, concrete);
    Engine::Ptr<U> created = CreateObject<U>(context, concrete);
    contract.Read(in, MostDerived(created.get()), context);
    target = std::move(created);
}

template <class Sink, class L> void WriteList(JsonSerializationContext& context, Sink& sink, const L& list)
{
    using Item = typename ListTraits<L>::Item;
    ContainerScope depth(context);
    sink.BeginArray();
    std::size_t index = 0;
    for (auto&& element : list)
    {
        const Item& item = element;
        PathScope path(context, index++);
        auto&& itemSink = sink.Item();
        WriteValue(context, itemSink, item, nullptr);
    }
    sink.EndArray();
}

template <class L> void ReadList(JsonSerializationContext& context, const Engine::Json& in, L& target, bool replace)
{
    using Item = typename ListTraits<L>::Item;
    if (in.is_null())
    {
        target.clear();
        return;
    }
    const Engine::Json* items = &in;
    if (in.is_object())
        if (auto values = in.find("$values"); values != in.end())
            items = &*values;
    if (!items->is_array())
        ThrowShapeError(context, in, FriendlyName<L>(), "an array");
    ContainerScope depth(context);
    if (replace)
        target.clear();
    target.reserve(target.size() + items->size());
    std::size_t index = 0;
    for (const Engine::Json& element : *items)
    {
        PathScope path(context, index++);
        try
        {
            Item item{};
            ReadValue(context, element, item, nullptr, false);
            target.push_back(std::move(item));
        }
        catch (const std::exception&)
        {
            if (!context.HandleError(JsonValueRef::Of(target)))
                throw;
        }
    }
}

template <class Sink, class D> void WriteDictionary(JsonSerializationContext& context, Sink& sink, const D& dictionary)
{
    ContainerScope depth(context);
    sink.BeginObject();
    for (const auto& [key, value] : dictionary)
    {
        const std::string name = KeyToText(key);
        PathScope path(context, name);
        auto&& valueSink = sink.Member(name);
        WriteValue(context, valueSink, value, nullptr);
    }
    sink.EndObject();
}

template <class D>
void ReadDictionary(JsonSerializationContext& context, const Engine::Json& in, D& target, bool replace)
{
    using Key = typename DictionaryTraits<D>::Key;
    using Value = typename DictionaryTraits<D>::Value;
    if (in.is_null())
    {
        target.clear();
        return;
    }
    if (!in.is_object())
        ThrowShapeError(context, in, FriendlyName<D>(), "an object");
    ContainerScope depth(context);
    if (replace)
        target.clear();
    for (auto member = in.begin(); member != in.end(); ++member)
    {
        const std::string& name = member.key();
        PathScope path(context, name);
        try
        {
            Key key = KeyFromText<Key>(context, name);
            Value value{};
            ReadValue(context, member.value(), value, nullptr, false);
            target.insert_or_assign(std::move(key), std::move(value));
        }
        catch (const std::exception&)
        {
            if (!context.HandleError(JsonValueRef::Of(target)))
                throw;
        }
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

template <class Sink, class V> void WriteDefault(JsonSerializationContext& context, Sink& sink, const V& value)
{
    if constexpr (std::is_same_v<V, Engine::Json>)
        sink.Value(value);
    else if constexpr (std::is_same_v<V, bool>)
        sink.Bool(value);
    else if constexpr (std::is_same_v<V, std::string>)
        sink.String(value);
    else if constexpr (std::is_enum_v<V> || IsInteger<V>)
    {
        using Number =
            typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
        if constexpr (std::is_signed_v<Number>)
            sink.Integer(static_cast<int64_t>(value));
        else
            sink.Unsigned(static_cast<uint64_t>(value));
    }
    else if constexpr (std::is_same_v<V, float>)
        WriteDouble(sink, WidenFloat(value));
    else if constexpr (std::is_floating_point_v<V>)
        WriteDouble(sink, static_cast<double>(value));
    else if constexpr (IsOptional<V>)
    {
        if (value)
            WriteValue(context, sink, *value, nullptr);
        else
            sink.Null();
    }
    else if constexpr (IsPtr<V>)
        WriteReference(context, sink, value, typeid(typename PtrTraits<V>::Element));
    else if constexpr (IsList<V>)
        WriteList(context, sink, value);
    else if constexpr (IsDictionary<V>)
        WriteDictionary(context, sink, value);
    else if constexpr (JsonDescribed<V> || JsonConvertible<V>)
        InPlaceContract(context, value).Write(MostDerived(&value), sink, context);
    else
        ThrowUnsupportedType(context, FriendlyName<V>());
}

template <class V> void ReadDefault(JsonSerializationContext& context, const Engine::Json& in, V& target, bool replace)
{
    if constexpr (std::is_same_v<V, Engine::Json>)
        target = in;
    else if constexpr (std::is_same_v<V, bool>)
    {
        if (!in.is_boolean())
            ThrowConversionError(context, in, "bool");
        target = in.get<bool>();
    }
    else if constexpr (std::is_same_v<V, std::string>)
    {
        // A text is kept exactly as written, also when it looks like a date.
        if (in.is_string())
            target = in.template get_ref<const std::string&>();
        else if (in.is_null())
            target.clear();
        else
            ThrowConversionError(context, in, "string");
    }
    else if constexpr (std::is_enum_v<V>)
    {
        std::underlying_type_t<V> number{};
        ReadInteger(context, in, number);
        target = static_cast<V>(number);
    }
    else if constexpr (IsInteger<V>)
        ReadInteger(context, in, target);
    else if constexpr (std::is_floating_point_v<V>)
    {
        double number = 0.0;
        if (!TryReadDouble(in, number))
            ThrowConversionError(context, in, FriendlyName<V>());
        target = static_cast<V>(number);
    }
    else if constexpr (IsOptional<V>)
    {
        if (in.is_null())
            target.reset();
        else
        {
            if (!target || replace)
                target.emplace();
            ReadValue(context, in, *target, nullptr, false);
        }
    }
    else if constexpr (IsPtr<V>)
        ReadReference(context, in, target, replace, typeid(typename PtrTraits<V>::Element));
    else if constexpr (IsList<V>)
        ReadList(context, in, target, replace);
    else if constexpr (IsDictionary<V>)
        ReadDictionary(context, in, target, replace);
    else if constexpr (JsonDescribed<V> || JsonConvertible<V>)
    {
        if constexpr (JsonDescribed<V> && std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
        {
            // Held by value, a described object cannot be null: null resets it.
            if (in.is_null() || replace)
                target = V{};
            if (in.is_null())
                return;
        }
        InPlaceContract(context, target).Read(in, MostDerived(&target), context);
    }
    else
        ThrowUnsupportedType(context, FriendlyName<V>());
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

template <class Sink, class V>
void WriteWithConverter(JsonSerializationContext& context, Sink& sink, const V& value, const JsonConverter& converter)
{
    sink.Produce([&](Engine::Json& out) { converter.WriteJson(out, JsonValueRef::OfConst(value), context); });
}

template <class Sink, class V>
void WriteValue(JsonSerializationContext& context, Sink& sink, const V& value, const JsonConverter* memberConverter)
{
    const JsonConverter* converter =
        memberConverter != nullptr ? memberConverter : context.FindConverter(ConverterQueryType(value));
    if (converter != nullptr && converter->CanWrite(context))
        WriteWithConverter(context, sink, value, *converter);
    else
        WriteDefault(context, sink, value);
}

template <class V>
void ReadValue(JsonSerializationContext& context, const Engine::Json& in, V& target,
               const JsonConverter* memberConverter, bool replace)
{
    const JsonConverter* converter =
        memberConverter != nullptr ? memberConverter : context.FindConverter(ConverterQueryType<V>());
    if (converter != nullptr && converter->CanRead(context))
    {
        if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
            if (replace)
                target = V{};
        converter->ReadJson(in, JsonValueRef::Of(target), context);
    }
    else
        ReadDefault(context, in, target, replace);
}

/// The root of a call: a reference is written against the call's declared type (its own class when none).
template <class Sink, class V> void WriteRoot(JsonSerializationContext& context, Sink& sink, const V& value)
{
    if constexpr (IsPtr<V>)
    {
        const JsonConverter* converter = context.FindConverter(ConverterQueryType(value));
        if (converter != nullptr && converter->CanWrite(context))
            WriteWithConverter(context, sink, value, *converter);
        else
        {
            const std::type_index own =
                value ? RuntimeTypeOf(*value) : std::type_index(typeid(typename PtrTraits<V>::Element));
            WriteReference(context, sink, value, context.Options().DeclaredType.value_or(own));
        }
    }
    else
        WriteValue(context, sink, value, nullptr);
}

/// The root of a read: a reference makes the call's declared type (its static type when none).
template <class V> void ReadRoot(JsonSerializationContext& context, const Engine::Json& in, V& target)
{
    if constexpr (IsPtr<V>)
    {
        using U = typename PtrTraits<V>::Element;
        const std::type_index declared = context.Options().DeclaredType.value_or(typeid(U));
        if (declared != typeid(U) && !context.Types().IsAssignableFrom(typeid(U), declared))
            throw Engine::ArgumentException(
                "Type '" + Engine::TypeName(declared) + "' is not a '" + Engine::TypeName<U>() + "'.", "type");
        const JsonConverter* converter = context.FindConverter(typeid(U));
        if (converter != nullptr && converter->CanRead(context))
            converter->ReadJson(in, JsonValueRef::Of(target), context);
        else
            ReadReference(context, in, target, false, declared);
    }
    else
        ReadValue(context, in, target, nullptr, false);
}

} // namespace Vesk::Serialization::Detail

namespace Vesk::Serialization
{

template <class V> void JsonSerializationContext::Write(Engine::Json& out, const V& value)
{
    JsonTreeSink sink(out);
    Detail::WriteValue(*this, sink, value, nullptr);
}

template <class V> void JsonSerializationContext::WriteWithoutConverter(Engine::Json& out, const V& value)
{
    JsonTreeSink sink(out);
    Detail::WriteDefault(*this, sink, value);
}

template <class V> void JsonSerializationContext::Read(const Engine::Json& in, V& target)
{
    Detail::ReadValue(*this, in, target, nullptr, false);
}

template <class V> void JsonSerializationContext::ReadWithoutConverter(const Engine::Json& in, V& target)
{
    Detail::ReadDefault(*this, in, target, false);
}

} // namespace Vesk::Serialization
