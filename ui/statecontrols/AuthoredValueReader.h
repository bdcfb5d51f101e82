#pragma once

// Reads one authored value of a state control (a preset's stored value, a toggle's colour) from JSON.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/values/ValueJson.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::StateControls::AuthoredValueReader
{

namespace Detail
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
// Scene objects, sprites and materials are made in code: asset files cannot name them.
template <class T>
inline constexpr bool CodeOnly =
    IsWeak<T> || (!std::is_void_v<typename SharedElement<T>::Type> &&
                  !std::is_base_of_v<Engine::ScriptableObject, typename SharedElement<T>::Type>);
} // namespace Detail

/// Whether a value of this kind can be authored in an asset file.
template <class T> inline constexpr bool IsAuthorable = !Detail::CodeOnly<T>;

/// Reads fields[key] into `out`: colours as {"r", "g", "b", "a"}, asset references as {"$ref": ...}, values with
/// their own ReadFields through it, plain values through the context. Code-only values are left alone.
template <class T>
void Read(const Engine::Json& fields, std::string_view key, T& out, Engine::AssetLoadContext& context)
{
    if constexpr (std::is_same_v<T, Engine::Color>)
        DataStructures::ValueJson::ReadAssetField(fields, key, out, context);
    else if constexpr (requires { out.ReadFields(fields, context); })
        context.ReadObject(fields, key,
                           [&out, &context](const Engine::Json& object) { out.ReadFields(object, context); });
    else if constexpr (IsAuthorable<T>)
        Utils::ReadAssetValue(fields, key, out, context);
}

/// Reads the JSON array fields[key] into `out`, one element in place at a time through its ReadFields (the list is
/// sized first, so what an element's fields remember about it stays where it is; once the list is replaced or
/// grows past that size, unloading leaves its elements alone).
template <class T>
void ReadList(const Engine::Json& fields, std::string_view key, std::vector<T>& out, Engine::AssetLoadContext& context)
{
    const auto found = fields.is_object() ? fields.find(std::string(key)) : fields.end();
    if (found == fields.end() || !found->is_array())
    {
        context.ReadArray(fields, key, [](const Engine::Json&, int) {});
        return;
    }
    out.clear();
    out.reserve(found->size());
    context.ReadArray(fields, key, [&out, &context](const Engine::Json& element, int) {
        out.emplace_back();
        if (!element.is_object())
            return;
        // Unloading resets what the element remembered only while the list still holds it where it was read.
        const T* place = &out.back();
        const size_t index = out.size() - 1;
        context.ReadGuarded([&out, place, index] { return index < out.size() && &out[index] == place; },
                            [&] { out.back().ReadFields(element, context); });
    });
}

/// Reads the JSON array fields[key] into a list of new T, each read in place through its ReadFields (on the heap,
/// so what its fields remember about it stays where it is); null entries stay null. A bad array keeps `out`.
template <class T>
void ReadObjectList(const Engine::Json& fields, std::string_view key, std::vector<std::shared_ptr<T>>& out,
                    Engine::AssetLoadContext& context)
{
    std::vector<std::shared_ptr<T>> read;
    if (!context.ReadArray(fields, key, [&read, &context](const Engine::Json& element, int) {
            if (element.is_null())
            {
                read.push_back(nullptr);
                return;
            }
            read.push_back(std::make_shared<T>());
            // A bad array or a later replacement drops the element: unloading must not write into it then.
            context.ReadGuarded([weak = std::weak_ptr<T>(read.back())] { return !weak.expired(); },
                                [&] { read.back()->ReadFields(element, context); });
        }))
        return;
    out = std::move(read);
}

} // namespace Vesk::StateControls::AuthoredValueReader
