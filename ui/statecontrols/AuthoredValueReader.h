#pragma once

// Reads authored lists of state-control values (presets, toggle states) in place; their single values go through
// the one authored-value reader, Utils::ReadAssetValue.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::StateControls::AuthoredValueReader
{

namespace Detail
{

// The walk of ReadList over the JSON array fields[key]: `begin` gets its size once it is an array, then `add` runs
// once per element, with the element when it is an object and null otherwise.
void ReadListElements(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                      const std::function<void(size_t size)>& begin,
                      const std::function<void(const Engine::Json* element)>& add);

// The walk of ReadObjectList over the JSON array fields[key]: `add` runs once per element, with null for a JSON
// null; false when the array is bad.
bool ReadObjectListElements(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                            const std::function<void(const Engine::Json* element)>& add);

} // namespace Detail

/// Reads the JSON array fields[key] into `out`, one element in place at a time through its ReadFields (the list is
/// sized first, so what an element's fields remember about it stays where it is; once the list is replaced or
/// grows past that size, unloading leaves its elements alone).
template <class T>
void ReadList(const Engine::Json& fields, std::string_view key, std::vector<T>& out, Engine::AssetLoadContext& context)
{
    Detail::ReadListElements(
        fields, key, context,
        [&out](size_t size) {
            out.clear();
            out.reserve(size);
        },
        [&out, &context](const Engine::Json* element) {
            out.emplace_back();
            if (element == nullptr)
                return;
            // Unloading resets what the element remembered only while the list still holds it where it was read.
            const T* place = &out.back();
            const size_t index = out.size() - 1;
            context.ReadGuarded([&out, place, index] { return index < out.size() && &out[index] == place; },
                                [&] { out.back().ReadFields(*element, context); });
        });
}

/// Reads the JSON array fields[key] into a list of new T, each read in place through its ReadFields (on the heap,
/// so what its fields remember about it stays where it is); null entries stay null. A bad array keeps `out`.
template <class T>
void ReadObjectList(const Engine::Json& fields, std::string_view key, std::vector<std::shared_ptr<T>>& out,
                    Engine::AssetLoadContext& context)
{
    std::vector<std::shared_ptr<T>> read;
    if (!Detail::ReadObjectListElements(fields, key, context, [&read, &context](const Engine::Json* element) {
            if (element == nullptr)
            {
                read.push_back(nullptr);
                return;
            }
            read.push_back(std::make_shared<T>());
            // A bad array or a later replacement drops the element: unloading must not write into it then.
            context.ReadGuarded([weak = std::weak_ptr<T>(read.back())] { return !weak.expired(); },
                                [&] { read.back()->ReadFields(*element, context); });
        }))
        return;
    out = std::move(read);
}

} // namespace Vesk::StateControls::AuthoredValueReader
