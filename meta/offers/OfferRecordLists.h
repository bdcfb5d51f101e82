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

/// The first record of `offerID` in the saved list (none without a save) and its position; false with an empty
/// record and 0 when there is none.
template <class TSaved, class TRecord>
bool TryGetEntry(const TSaved& saved, const std::string& offerID, TRecord& record, int& index)
{
    const int found = saved ? IndexOf(saved->GetList(), offerID) : -1;
    if (found < 0)
    {
        record = TRecord();
        index = 0;
        return false;
    }
    record = (*saved->GetList())[static_cast<size_t>(found)];
    index = found;
    return true;
}

/// Hands the first record of `offerID` to `change`, or appends the record `add` makes when there is none; the list
/// is created when missing.
template <class TRecord, class TChange, class TAdd>
void ChangeOrAdd(std::optional<std::vector<TRecord>>& list, const std::string& offerID, TChange change, TAdd add)
{
    auto& records = Ensure(list);
    if (const int index = IndexOf(list, offerID); index >= 0)
        change(records[static_cast<size_t>(index)]);
    else
        records.push_back(add());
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
