#pragma once

// The serializer's reading walk: converters first, then each value by its shape; "$type" is resolved through the
// registry and checked against the slot before anything is made; existing values are populated in place.

#include "data/serialization/JsonValueCommon.h"

namespace Vesk::Serialization::Detail
{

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

template <class V>
void ReadValue(JsonSerializationContext& context, const Engine::Json& in, V& target,
               const JsonConverter* memberConverter, bool replace)
{
    if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>)
        if (replace)
        {
            // Read into a new value, taken only once it is read whole: a failed read leaves the old one as it was.
            V fresh{};
            ReadValue(context, in, fresh, memberConverter, false);
            target = std::move(fresh);
            return;
        }
    const JsonConverter* converter =
        memberConverter != nullptr ? memberConverter : context.FindConverter(ConverterQueryType<V>());
    if (converter != nullptr && converter->CanRead(context))
        converter->ReadJson(in, JsonValueRef::Of(target), context);
    else
        ReadDefault(context, in, target, replace);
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
