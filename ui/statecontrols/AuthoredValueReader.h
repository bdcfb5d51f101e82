#pragma once

// Reads authored lists of state-control values (presets, toggle states) in place; their single values go through
// the one authored-value reader, Utils::ReadAssetValue.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::StateControls::AuthoredValueReader
{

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
