#pragma once

// Reads one authored value of any supported type from an asset file's JSON, with the former names of a field.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Vesk::Utils
{

namespace AssetValueDetail
{
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type
{
    using Element = U;
};

// A shared pointer to an asset: only then is Element asked for.
template <class T> struct IsAssetPointer : std::false_type
{
};
template <class U>
struct IsAssetPointer<std::shared_ptr<U>> : std::bool_constant<std::is_base_of_v<Engine::ScriptableObject, U>>
{
};

template <class T>
inline constexpr bool IsContextReadable =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Vector2> ||
    std::is_same_v<T, Engine::Vector3> || std::is_enum_v<T>;

template <class T>
concept ReadsOwnFields = requires(T& value, const Engine::Json& json, Engine::AssetLoadContext& context) {
    value.ReadFields(json, context);
};

template <class T>
concept JsonReadable = requires(const Engine::Json& json, T& value) { json.get_to(value); };
} // namespace AssetValueDetail

/// The first of `names` that `fields` holds, or the first name when it holds none (the current name comes first,
/// then the former ones).
inline std::string_view FirstPresentName(const Engine::Json& fields, std::initializer_list<std::string_view> names)
{
    if (fields.is_object())
    {
        for (std::string_view name : names)
            if (fields.contains(name))
                return name;
    }
    return *names.begin();
}

/// Reads fields[key] into `out`: numbers, texts, bools, enums and vectors through the context's readers, asset
/// references ({"$ref": ...} or null) resolved through the context, objects with their own ReadFields through it,
/// anything else through its JSON conversion. False (out unchanged) when the key is absent or the value is bad.
template <class T>
bool ReadAssetValue(const Engine::Json& fields, std::string_view key, T& out, Engine::AssetLoadContext& context)
{
    using namespace AssetValueDetail;
    context.MarkRead(fields, key);
    if constexpr (IsContextReadable<T>)
        return context.Read(fields, key, out);
    else if constexpr (IsAssetPointer<T>::value)
    {
        // Resolved by hand: values may sit in lists that move, so no clearer may point at them.
        using Element = typename IsSharedPtr<T>::Element;
        if (!fields.is_object() || !fields.contains(key))
            return false;
        const Engine::Json& value = fields.at(std::string(key));
        if (value.is_null())
        {
            out = nullptr;
            return true;
        }
        const auto ref = value.is_object() ? value.find("$ref") : value.end();
        if (!value.is_object() || ref == value.end() || !ref->is_string())
        {
            context.Error(key, "must be a reference {\"$ref\": \"<guid or path>\"} or null");
            return false;
        }
        context.CheckReferenceKeys(value, key);
        const std::string refKey = ref->template get<std::string>();
        auto typed = std::dynamic_pointer_cast<Element>(context.ResolveKey(refKey));
        if (!typed)
            context.NonFatalError(key, "names no loaded " + Engine::TypeName<Element>() + " '" + refKey + "'");
        out = typed;
        return typed != nullptr;
    }
    else if constexpr (ReadsOwnFields<T>)
        return context.ReadObject(fields, key,
                                  [&out, &context](const Engine::Json& object) { out.ReadFields(object, context); });
    else if constexpr (JsonReadable<T>)
    {
        if (!fields.is_object() || !fields.contains(key) || fields.at(std::string(key)).is_null())
            return false;
        try
        {
            T value{};
            fields.at(std::string(key)).get_to(value);
            out = std::move(value);
            return true;
        }
        catch (const std::exception& error)
        {
            context.Error(key, error.what());
            return false;
        }
    }
    else
    {
        static_assert(JsonReadable<T>, "no authored-data reader for this value type");
        return false;
    }
}

} // namespace Vesk::Utils
