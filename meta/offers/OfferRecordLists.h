#pragma once

// The shared walk of the offer record lists: records keep insertion order and the first one of an offer ID wins.

#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::OfferRecordLists
{

/// The position of the first record of `offerID` (exact comparison), or -1 when there is none or no list.
template <class TRecord> int IndexOf(const std::optional<std::vector<TRecord>>& list, const std::string& offerID)
{
    if (!list)
        return -1;
    for (size_t index = 0; index < list->size(); ++index)
        if ((*list)[index].OfferID == offerID)
            return static_cast<int>(index);
    return -1;
}

/// The list, created empty when it is missing.
template <class TRecord> std::vector<TRecord>& Ensure(std::optional<std::vector<TRecord>>& list)
{
    if (!list)
        list.emplace();
    return *list;
}

/// Reads an authored initial list of records, each through its own ReadFields; `out` is kept when the key is absent
/// or bad.
template <class TRecord>
bool ReadList(const Engine::Json& fields, std::string_view key, std::vector<TRecord>& out,
              Engine::AssetLoadContext& context)
{
    std::vector<TRecord> records;
    const bool read = context.ReadArray(fields, key, [&records, &context](const Engine::Json& element, int) {
        records.emplace_back().ReadFields(element, context);
    });
    if (read)
        out = std::move(records);
    return read;
}

} // namespace Cogfront::OfferRecordLists
