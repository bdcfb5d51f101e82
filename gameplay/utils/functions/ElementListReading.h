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

/// Warns when the bounds `boundOf` gives for the elements of fields[key] do not ascend (each at least the one before):
/// lookups walk the list in its stored order, so an unsorted list picks surprising elements.
template <class T, class Bound>
void WarnUnlessAscending(const std::vector<Engine::Ptr<T>>& elements, std::string_view key, Bound boundOf,
                         std::string_view boundName, Engine::AssetLoadContext& context)
{
    for (size_t i = 1; i < elements.size(); ++i)
    {
        if (!elements[i - 1] || !elements[i] || boundOf(*elements[i]) >= boundOf(*elements[i - 1]))
            continue;
        context.Warning(std::string(key) + "[" + std::to_string(i) + "]",
                        "has its " + std::string(boundName) + " below the one before; the list is used as authored");
    }
}

} // namespace Cogfront
