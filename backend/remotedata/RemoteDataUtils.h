#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/serialization/JsonSerializer.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::RemoteData::RemoteDataUtils
{

/// Remote data is fetched.
inline constexpr bool FetchRemotes = true;

/// A new serializer of the framework's settings for imports and exports. Remote texts overwrite authored data, so a
/// member whose value the field cannot hold (another JSON kind, a number out of its range) is logged and left out,
/// the field unchanged, while the rest of the text is read.
std::shared_ptr<Serialization::JsonSerializer> CreateTempJsonSerializer();

/// Parses an entry's text as a JSON object; false, logged under `header` with the key, when it is none.
bool TryParseEntryObject(std::string_view header, const std::string& key, const std::string& text,
                         Engine::Json& object);

} // namespace Vesk::RemoteData::RemoteDataUtils
