#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/serialization/JsonSerializer.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::RemoteData::RemoteDataUtils
{

/// Remote data is fetched.
inline constexpr bool FetchRemotes = true;

/// A new serializer of the framework's settings for imports and exports. Remote texts overwrite authored data: a
/// list or nested object the text names replaces the authored one whole (never appended to or merged), and a member
/// whose value the field cannot hold (another JSON kind, a number out of its range) is logged and left out, the
/// field unchanged, while the rest of the text is read.
std::shared_ptr<Serialization::JsonSerializer> CreateTempJsonSerializer();

/// Parses an entry's text as a JSON object; false, logged under `header` with the key, when it is none.
bool TryParseEntryObject(std::string_view header, const std::string& key, const std::string& text,
                         Engine::Json& object);

/// Hands an entry's text, parsed as a JSON object, to `apply`; a text that is no object is logged (as above) and
/// skipped, and an exception from `apply` is logged, so the next entry follows.
void ApplyEntryObject(std::string_view header, const std::string& key, const std::string& text,
                      const std::function<void(const Engine::Json&)>& apply);

/// The `m_Key` of each entry, in list order.
template <class TEntry> std::vector<std::string> KeysOf(const std::vector<TEntry>& entries)
{
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const TEntry& entry : entries)
        keys.push_back(entry.m_Key);
    return keys;
}

} // namespace Vesk::RemoteData::RemoteDataUtils
