/*
 * WriteValue is the hub of a recursive walk: it picks a converter or falls to WriteDefault, whose
 * branches are chosen at compile time from the C++ type. Optionals, list items and dictionary
 * entries come back through WriteValue, so converters get a chance at each level. The context is
 * shared by the whole walk, and scope objects on the stack tie path, depth and reference tracking
 * to the nesting of the calls. The sink is a template parameter, so the same steps serve tree and
 * text; each child sink must receive exactly one value before the next is taken.
 */
#pragma once

// The serializer's writing walk: converters first, then each value by its shape (numbers, texts, optionals,
// references with their "$type", lists, dictionaries, described classes, leaf values with their own conversion),
// into a JSON tree or straight into text.

#include "data/serialization/JsonValueCommon.h"

namespace Vesk::Serialization::Detail
{

/// A finite number as such; NaN and infinities as their strings.
template <class Sink> void WriteDouble(Sink& sink, double value)
{
    if (std::isfinite(value))
        sink.Double(value);
    else
        sink.String(SpecialNumberText(value));
}

// Writes the object through the contract of its runtime class, so a derived object keeps its own
// form behind a base pointer.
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
    // The contract takes an untyped address, so it must be that of the complete object; with
    // multiple inheritance a U base can lie at another address. It also gives the loop guard one
    // identity per object, whichever base the pointer names.
    const void* object = MostDerived(value.get());
    // Lives until contract.Write returns, so the object stays registered while its members are
    // written.
    ReferenceScope loopGuard(context, object, contract.TypeName());
    const std::string* typeName = nullptr;
    // A Circle in a Ptr<Shape> gets its name written, a Circle in a Ptr<Circle> does not.
    if (runtime != declared && context.Settings().TypeNameHandling == TypeNameHandling::Auto)
        typeName = &context.TypeNameOf(runtime);
    contract.Write(object, sink, context, typeName);
}

template <class Sink, class L> void WriteList(JsonSerializationContext& context, Sink& sink, const L& list)
{
    using Item = typename ListTraits<L>::Item;
    ContainerScope depth(context);
    sink.BeginArray();
    std::size_t index = 0;
    for (auto&& element : list)
    {
        // Gives WriteValue a real Item even when iteration yields a proxy or a temporary, as
        // std::vector<bool> does; the reference keeps a converted temporary alive for this pass.
        const Item& item = element;
        PathScope path(context, index++);
        // The tree sink returns a child by value and the text sink a reference to itself; auto&&
        // holds either.
        auto&& itemSink = sink.Item();
        WriteValue(context, itemSink, item, nullptr);
    }
    sink.EndArray();
}

template <class Sink, class D> void WriteDictionary(JsonSerializationContext& context, Sink& sink, const D& dictionary)
{
    ContainerScope depth(context);
    sink.BeginObject();
    for (const auto& [key, value] : dictionary)
    {
        // Declared before the path scope, so the text outlives it.
        const std::string name = KeyToText(context, key);
        PathScope path(context, name);
        auto&& valueSink = sink.Member(name);
        WriteValue(context, valueSink, value, nullptr);
    }
    sink.EndObject();
}

/// The values whose own form is a plain JSON scalar: bool, text, integers, enumerations (as their integer) and
/// floating-point numbers.
template <class V>
inline constexpr bool IsScalar = std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_enum_v<V> ||
                                 IsInteger<V> || std::is_floating_point_v<V>;

/// A scalar's own form, which needs nothing of the call.
template <class Sink, class V> void WriteScalar(Sink& sink, const V& value)
{
    static_assert(IsScalar<V>);
    if constexpr (std::is_same_v<V, bool>)
        sink.Bool(value);
    else if constexpr (std::is_same_v<V, std::string>)
        sink.String(value);
    else if constexpr (std::is_enum_v<V> || IsInteger<V>)
    {
        using Number =
            typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>::type;
        // Number is the enumeration's underlying type, or V itself, and its signedness picks the
        // call. An enumerator 200 over uint8_t goes to Unsigned; a uint64_t above the int64_t
        // maximum would turn negative through Integer.
        if constexpr (std::is_signed_v<Number>)
            sink.Integer(static_cast<int64_t>(value));
        else
            sink.Unsigned(static_cast<uint64_t>(value));
    }
    else if constexpr (std::is_same_v<V, float>)
        WriteDouble(sink, WidenFloat(value));
    else
        WriteDouble(sink, static_cast<double>(value));
}

// The form a value takes without a converter. An unsupported type still compiles and fails only
// when a value of it is written.
template <class Sink, class V> void WriteDefault(JsonSerializationContext& context, Sink& sink, const V& value)
{
    if constexpr (std::is_same_v<V, Engine::Json>)
        sink.Value(value);
    else if constexpr (IsScalar<V>)
        WriteScalar(sink, value);
    else if constexpr (IsOptional<V>)
    {
        // Going back through WriteValue looks up converters again, now for the contained value.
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

template <class Sink, class V>
void WriteWithConverter(JsonSerializationContext& context, Sink& sink, const V& value, const JsonConverter& converter)
{
    if constexpr (std::is_same_v<Sink, JsonTextSink>)
    {
        // A converter that returns false must have left the sink untouched, because the code below
        // then appends a complete value.
        if (converter.WriteJsonText(sink, JsonValueRef::OfConst(value), context))
            return;
    }
    // The tree sink hands over its own target; the text sink fills a temporary and appends it.
    sink.Produce([&](Engine::Json& out) { converter.WriteJson(out, JsonValueRef::OfConst(value), context); });
}

// A member's converter wins over the context's. If it cannot write, the default form is used and
// the context is not asked for another.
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

/// The root of a call: a reference is written against the call's declared type (its own class when none).
template <class Sink, class V> void WriteRoot(JsonSerializationContext& context, Sink& sink, const V& value)
{
    if constexpr (IsPtr<V>)
    {
        // Repeats the choice made in WriteValue, because WriteDefault would compare against the
        // pointer's element type instead of the call's declared type.
        const JsonConverter* converter = context.FindConverter(ConverterQueryType(value));
        if (converter != nullptr && converter->CanWrite(context))
            WriteWithConverter(context, sink, value, *converter);
        else
        {
            // A null pointer has no runtime class to read. For a real object, falling back to its
            // own class makes runtime and declared type equal, so the root gets no type name.
            const std::type_index own =
                value ? RuntimeTypeOf(*value) : std::type_index(typeid(typename PtrTraits<V>::Element));
            WriteReference(context, sink, value, context.Options().DeclaredType.value_or(own));
        }
    }
    else
        WriteValue(context, sink, value, nullptr);
}

} // namespace Vesk::Serialization::Detail
