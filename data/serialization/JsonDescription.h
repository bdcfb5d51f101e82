#pragma once

// How a saved class describes its JSON members once, in a static member function (or a free function found by
// argument-dependent lookup) named DescribeJson:
//
//     static void DescribeJson(JsonDescription<SaveData>& json)
//     {
//         json.Base<ASaveData>();
//         json.Member("Count", &SaveData::m_Count).FormerName("count");
//         json.Member("L", &SaveData::m_Items).Replace();
//         json.Member("Ratio", &SaveData::m_Ratio).Converter<Vesk::Utils::DoubleFormatConverter>();
//     }
//
// Only described members are written and read. A class written polymorphically (behind a `Ptr` of a base) is also
// registered in the type registry with `JsonContractAttribute::Of<T>()`, a factory and its JSON type names.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "data/serialization/JsonContract.h"
#include "data/serialization/JsonConverter.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "data/serialization/JsonValueIOFwd.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/object/TypeName.h"

namespace Vesk::Serialization
{

template <class T> const JsonContract& JsonContractOf();

/// True for a type that describes its members (a static or argument-dependent DescribeJson).
template <class T>
concept JsonDescribed = requires(JsonDescription<T>& description) { T::DescribeJson(description); } ||
                        requires(JsonDescription<T>& description) { DescribeJson(description); };

/// True for a type with its own JSON conversion (`to_json` and `from_json` found by argument-dependent lookup, or any
/// other form nlohmann accepts): leaf values such as dates, spans and fixed-point numbers.
template <class T>
concept JsonConvertible = std::is_constructible_v<Engine::Json, const T&> &&
                          requires(const Engine::Json& json, T& value) { json.get_to(value); };

namespace Detail
{

// A type-erased converter over a converter class with a typed interface (`WriteJson(V) -> Json`,
// `ReadJson(const Json&) -> V`, optional `CanConvert(type_index)`, `CanRead()`, `CanWrite()`), such as the utilities'
// DoubleFormatConverter.
template <class C, class V> class ValueConverterAdapter final : public JsonConverter
{
public:
    explicit ValueConverterAdapter(C converter = C{}) : _converter(std::move(converter)) {}

    bool CanConvert(std::type_index objectType) const override
    {
        if constexpr (requires { _converter.CanConvert(objectType); })
            return _converter.CanConvert(objectType);
        else
            return objectType == typeid(V);
    }
    bool CanRead(JsonSerializationContext&) const override
    {
        if constexpr (requires { _converter.CanRead(); })
            return _converter.CanRead();
        else
            return true;
    }
    bool CanWrite(JsonSerializationContext&) const override
    {
        if constexpr (requires { _converter.CanWrite(); })
            return _converter.CanWrite();
        else
            return true;
    }
    void WriteJson(Engine::Json& writer, const JsonValueRef& value, JsonSerializationContext&) const override
    {
        const V* typed = value.GetConst<V>();
        if (typed == nullptr)
            throw Engine::InvalidCastException("Converter of '" + Engine::TypeName<V>() + "' cannot write a '" +
                                               Engine::TypeName(value.Type()) + "'.");
        writer = _converter.WriteJson(*typed);
    }
    void ReadJson(const Engine::Json& reader, const JsonValueRef& target, JsonSerializationContext&) const override
    {
        V* typed = target.Get<V>();
        if (typed == nullptr)
            throw Engine::InvalidCastException("Converter of '" + Engine::TypeName<V>() + "' cannot read into a '" +
                                               Engine::TypeName(target.Type()) + "'.");
        *typed = _converter.ReadJson(reader);
    }

private:
    C _converter;
};

template <class T, class V, class C> class FieldAccessor final : public JsonMemberAccessor
{
public:
    explicit FieldAccessor(V C::* field) : _field(field) {}
    void Write(const JsonMember& member, const void* owner, JsonTreeSink sink,
               JsonSerializationContext& context) const override
    {
        WriteValue(context, sink, static_cast<const T*>(owner)->*_field, member.Converter.get());
    }
    void Write(const JsonMember& member, const void* owner, JsonTextSink& sink,
               JsonSerializationContext& context) const override
    {
        WriteValue(context, sink, static_cast<const T*>(owner)->*_field, member.Converter.get());
    }
    void Read(const JsonMember& member, const Engine::Json& in, void* owner,
              JsonSerializationContext& context) const override
    {
        ReadValue(context, in, static_cast<T*>(owner)->*_field, member.Converter.get(),
                  ReplacesOnRead(member, context));
    }

private:
    V C::* _field;
};

// A getter (const T& -> V) and a setter (T&, V); either may be missing (nullptr_t).
template <class T, class V, class G, class S> class PropertyAccessor final : public JsonMemberAccessor
{
public:
    PropertyAccessor(G getter, S setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}
    void Write(const JsonMember& member, const void* owner, JsonTreeSink sink,
               JsonSerializationContext& context) const override
    {
        WriteTo(member, owner, sink, context);
    }
    void Write(const JsonMember& member, const void* owner, JsonTextSink& sink,
               JsonSerializationContext& context) const override
    {
        WriteTo(member, owner, sink, context);
    }
    void Read(const JsonMember& member, const Engine::Json& in, void* owner,
              JsonSerializationContext& context) const override
    {
        if constexpr (!std::is_same_v<S, std::nullptr_t>)
        {
            T& target = *static_cast<T*>(owner);
            // Populating starts from the current value when there is a getter to ask.
            V value = [&] {
                if constexpr (!std::is_same_v<G, std::nullptr_t>)
                    return V(std::invoke(_getter, std::as_const(target)));
                else
                    return V{};
            }();
            ReadValue(context, in, value, member.Converter.get(), ReplacesOnRead(member, context));
            std::invoke(_setter, target, std::move(value));
        }
    }
    bool CanWrite() const override { return !std::is_same_v<G, std::nullptr_t>; }
    bool CanRead() const override { return !std::is_same_v<S, std::nullptr_t>; }

private:
    template <class Sink>
    void WriteTo(const JsonMember& member, const void* owner, Sink& sink, JsonSerializationContext& context) const
    {
        if constexpr (!std::is_same_v<G, std::nullptr_t>)
        {
            const V value = std::invoke(_getter, *static_cast<const T*>(owner));
            WriteValue(context, sink, value, member.Converter.get());
        }
    }

    G _getter;
    S _setter;
};

// A member of a described base B, reached from an owner of type T.
template <class T, class B> class BaseMemberAccessor final : public JsonMemberAccessor
{
public:
    explicit BaseMemberAccessor(std::shared_ptr<const JsonMemberAccessor> inner) : _inner(std::move(inner)) {}
    void Write(const JsonMember& member, const void* owner, JsonTreeSink sink,
               JsonSerializationContext& context) const override
    {
        _inner->Write(member, static_cast<const B*>(static_cast<const T*>(owner)), sink, context);
    }
    void Write(const JsonMember& member, const void* owner, JsonTextSink& sink,
               JsonSerializationContext& context) const override
    {
        _inner->Write(member, static_cast<const B*>(static_cast<const T*>(owner)), sink, context);
    }
    void Read(const JsonMember& member, const Engine::Json& in, void* owner,
              JsonSerializationContext& context) const override
    {
        _inner->Read(member, in, static_cast<B*>(static_cast<T*>(owner)), context);
    }
    bool CanWrite() const override { return _inner->CanWrite(); }
    bool CanRead() const override { return _inner->CanRead(); }

private:
    std::shared_ptr<const JsonMemberAccessor> _inner;
};

template <class T> void DescribeJsonOf(JsonDescription<T>& description)
{
    if constexpr (requires { T::DescribeJson(description); })
        T::DescribeJson(description);
    else
        DescribeJson(description);
}

} // namespace Detail

/// Options of one member being described: former names, replace instead of append, a converter of its own.
template <class V> class JsonMemberOptions
{
public:
    explicit JsonMemberOptions(JsonMember& member) : _member(member) {}

    /// A name of older texts: read, never written.
    JsonMemberOptions& FormerName(std::string name)
    {
        _member.FormerNames.push_back(std::move(name));
        return *this;
    }
    /// On populate, clear the collection (make the object anew) before reading, instead of appending (populating).
    JsonMemberOptions& Replace(bool replace = true)
    {
        _member.Replace = replace;
        return *this;
    }
    /// Uses a converter of class C for this member: a `JsonConverter`, or a class with a typed interface
    /// (`WriteJson(V) -> Json`, `ReadJson(const Json&) -> V`, optional `CanRead()` / `CanWrite()`).
    template <class C> JsonMemberOptions& Converter()
    {
        if constexpr (std::is_base_of_v<JsonConverter, C>)
            _member.Converter = std::make_shared<const C>();
        else
            _member.Converter = std::make_shared<const Detail::ValueConverterAdapter<C, V>>();
        return *this;
    }
    /// Uses this converter instance for the member.
    JsonMemberOptions& Converter(std::shared_ptr<const JsonConverter> converter)
    {
        _member.Converter = std::move(converter);
        return *this;
    }

private:
    JsonMember& _member;
};

/// The builder a class's DescribeJson fills; see the top of this file.
template <class T> class JsonDescription
{
public:
    /// Builds into `contract`.
    explicit JsonDescription(JsonContract& contract) : _contract(contract) {}

    /// Writes and reads the members of the described base B first (B's own DescribeJson).
    template <class B> JsonDescription& Base()
    {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
        for (const JsonMember& baseMember : JsonContractOf<B>().Members())
        {
            JsonMember member = baseMember;
            member.Accessor = std::make_shared<const Detail::BaseMemberAccessor<T, B>>(baseMember.Accessor);
            _contract.AddMember(std::move(member));
        }
        return *this;
    }

    /// A data member of T (or of one of its bases) under the JSON name `name`.
    template <class V, class C> JsonMemberOptions<V> Member(std::string name, V C::* field)
    {
        static_assert(std::is_base_of_v<C, T>, "Member: the field must belong to T or one of its bases");
        return Add<V>(std::move(name), std::make_shared<const Detail::FieldAccessor<T, V, C>>(field));
    }

    /// A member reached through a getter (const T& -> value) and an optional setter (T&, value); without a setter it
    /// is only written.
    template <class G, class S = std::nullptr_t> auto Property(std::string name, G getter, S setter = nullptr)
    {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        return Add<V>(std::move(name), std::make_shared<const Detail::PropertyAccessor<T, V, G, S>>(std::move(getter),
                                                                                                    std::move(setter)));
    }

    /// A member only read from texts, never written, through a setter (T&, V): the place of a name that older texts
    /// used for a value now written under another name.
    template <class V, class S> JsonMemberOptions<V> ReadOnly(std::string name, S setter)
    {
        return Add<V>(std::move(name), std::make_shared<const Detail::PropertyAccessor<T, V, std::nullptr_t, S>>(
                                           nullptr, std::move(setter)));
    }

    /// Makes the whole value a JSON array: the collection member `field` is written and read for it (with a type
    /// name, as {"$type": ..., "$values": [...]}).
    template <class V, class C> JsonMemberOptions<V> Items(V C::* field)
    {
        static_assert(std::is_base_of_v<C, T>, "Items: the field must belong to T or one of its bases");
        JsonMember member;
        member.Name = "$values";
        member.Accessor = std::make_shared<const Detail::FieldAccessor<T, V, C>>(field);
        _contract.SetItems(std::move(member));
        return JsonMemberOptions<V>(const_cast<JsonMember&>(_contract.Members().back()));
    }

private:
    template <class V> JsonMemberOptions<V> Add(std::string name, std::shared_ptr<const JsonMemberAccessor> accessor)
    {
        JsonMember member;
        member.Name = std::move(name);
        member.Accessor = std::move(accessor);
        _contract.AddMember(std::move(member));
        return JsonMemberOptions<V>(const_cast<JsonMember&>(_contract.Members().back()));
    }

    JsonContract& _contract;
};

namespace Detail
{
template <class T> JsonContract BuildContract()
{
    static_assert(JsonDescribed<T> || JsonConvertible<T>,
                  "a type written to JSON needs a DescribeJson description or its own to_json / from_json");
    JsonContract contract(typeid(T), Engine::TypeName<T>());
    if constexpr (JsonDescribed<T>)
    {
        JsonDescription<T> description(contract);
        DescribeJsonOf(description);
    }
    else
        contract.SetValueForm([](const void* object, Engine::Json& out,
                                 JsonSerializationContext&) { out = *static_cast<const T*>(object); },
                              [](const Engine::Json& in, void* object, JsonSerializationContext&) {
                                  in.get_to(*static_cast<T*>(object));
                              });
    return contract;
}
} // namespace Detail

/// The contract of T, built from its description (or its own conversion) on first use.
template <class T> const JsonContract& JsonContractOf()
{
    static const JsonContract contract = Detail::BuildContract<T>();
    return contract;
}

} // namespace Vesk::Serialization
