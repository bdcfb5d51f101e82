#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"

namespace Vesk::Utils::WordGenerating::Detail
{

/// Reads an array of records stored inline in the asset, each object through T's ReadFields (a null entry stays a
/// missing record); `out` is replaced only when the array read without errors.
template <class T>
bool ReadRecordList(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                    std::vector<Engine::Ptr<T>>& out)
{
    std::vector<Engine::Ptr<T>> records;
    if (!context.ReadArray(fields, key, [&records, &context](const Engine::Json& element, int) {
            if (element.is_null())
            {
                records.push_back(nullptr);
                return;
            }
            auto record = Engine::MakeObject<T>();
            record->ReadFields(element, context);
            records.push_back(std::move(record));
        }))
        return false;
    out = std::move(records);
    return true;
}

} // namespace Vesk::Utils::WordGenerating::Detail
