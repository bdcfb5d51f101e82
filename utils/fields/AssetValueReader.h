#pragma once

// Reads one authored value of any supported type from an asset file's JSON, with the former names of a field.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/DateTime.h"
#include "utils/fields/AssetValueReading.h"

namespace Vesk::Utils
{

/// A date-time text in the ISO form or the invariant general pattern; the kind it names, else unspecified.
template <> struct AssetValueReading<Engine::DateTime>
{
    static bool Read(const Engine::Json& fields, std::string_view key, Engine::DateTime& out,
                     Engine::AssetLoadContext& context);
};

namespace AssetValueDetail
{
template <class T> struct SharedElement
{
    using Type = void;
};
template <class U> struct SharedElement<std::shared_ptr<U>>
{
    using Type = U;
};
template <class T> inline constexpr bool IsWeak = false;
template <class U> inline constexpr bool IsWeak<std::weak_ptr<U>> = true;
template <class T> inline constexpr bool IsList = false;
template <class U> inline constexpr bool IsList<std::vector<U>> = true;

// A shared pointer to an asset.
template <class T>
inline constexpr bool IsAssetPointer = std::is_base_of_v<Engine::ScriptableObject, typename SharedElement<T>::Type>;
// A shared pointer to a list, read as a new list.
template <class T> inline constexpr bool IsSharedList = IsList<typename SharedElement<T>::Type>;
// Scene objects, sprites and materials are made in code: asset files cannot name them.
template <class T>
inline constexpr bool IsCodeOnly =
    IsWeak<T> || (!std::is_void_v<typename SharedElement<T>::Type> && !IsAssetPointer<T> && !IsSharedList<T>);

template <class T>
inline constexpr bool IsContextReadable =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Vector2> ||
    std::is_same_v<T, Engine::Vector3> || std::is_enum_v<T>;
template <class T> inline constexpr bool IsContextReadableList = false;
template <class U> inline constexpr bool IsContextReadableList<std::vector<U>> = IsContextReadable<U>;

template <class T>
concept HasReading = requires(const Engine::Json& fields, T& value, Engine::AssetLoadContext& context) {
    AssetValueReading<T>::Read(fields, std::string_view(), value, context);
};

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

/// The one reader of an authored value: reads fields[key] into `out`. Numbers, texts, bools, enumerations (as the
/// context reads them: a number outside the declared range is an error that keeps the asset), vectors and lists of
/// these through the context's readers; the types a module teaches it (`AssetValueReading`: colours, ranges,
/// date-times) through their own readers; a shared list as a new list; asset references ({"$ref": ...} or null)
/// resolved through the context; objects with their own ReadFields through it; anything else through its JSON
/// conversion. Code-only values (weak references; shared ones to scene objects, sprites, materials) are left alone.
/// False (out unchanged) when the key is absent or the value is bad.
template <class T>
bool ReadAssetValue(const Engine::Json& fields, std::string_view key, T& out, Engine::AssetLoadContext& context)
{
    using namespace AssetValueDetail;
    if constexpr (IsCodeOnly<T>)
        return false;
    else if constexpr (IsContextReadable<T> || IsContextReadableList<T>)
        return context.Read(fields, key, out);
    else if constexpr (HasReading<T>)
        return AssetValueReading<T>::Read(fields, key, out, context);
    else if constexpr (IsSharedList<T>)
    {
        typename SharedElement<T>::Type items;
        if (!context.Read(fields, key, items))
            return false;
        out = std::make_shared<typename SharedElement<T>::Type>(std::move(items));
        return true;
    }
    else if constexpr (IsAssetPointer<T>)
    {
        // Resolved by hand: values may sit in lists that move, so no clearer may point at them. An asset later in
        // the same load resolves as through the reference readers, and one that then fails is reported.
        using Element = typename SharedElement<T>::Type;
        context.MarkRead(fields, key);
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
        const Engine::Ptr<Engine::ScriptableObject> found = context.ResolveKey(refKey);
        auto typed = std::dynamic_pointer_cast<Element>(found);
        if (!typed)
            context.NonFatalError(key, "names no loaded " + Engine::TypeName<Element>() + " '" + refKey + "'");
        else
            context.RememberResolvedByHand(key, refKey, found);
        out = typed;
        return typed != nullptr;
    }
    else if constexpr (ReadsOwnFields<T>)
        return context.ReadObject(fields, key,
                                  [&out, &context](const Engine::Json& object) { out.ReadFields(object, context); });
    else if constexpr (JsonReadable<T>)
    {
        context.MarkRead(fields, key);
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
