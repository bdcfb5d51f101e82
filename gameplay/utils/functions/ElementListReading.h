#pragma once

// Reads an authored list of plain elements that read their own fields (range-list elements, segments).

#include <string_view>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// Reads the array fields[key] into `out`, one new T per element; a null element is reported and left out. `out` is
/// replaced only when the array was read.
template <class T>
bool ReadElementList(const Engine::Json& fields, std::string_view key, std::vector<Engine::Ptr<T>>& out,
                     Engine::AssetLoadContext& context)
{
    std::vector<Engine::Ptr<T>> elements;
    const bool read = context.ReadArray(fields, key, [&](const Engine::Json& element, int index) {
        if (element.is_null())
        {
            context.NonFatalError(std::string(key) + "[" + std::to_string(index) + "]", "is null; left out");
            return;
        }
        auto made = Engine::MakeObject<T>();
        // The list may be replaced later: unloading must not write into an element that is gone.
        context.ReadGuarded([weak = Engine::Weak<T>(made)] { return !weak.expired(); },
                            [&] { made->ReadFields(element, context); });
        elements.push_back(std::move(made));
    });
    if (read)
        out = std::move(elements);
    return read;
}

} // namespace Cogfront
