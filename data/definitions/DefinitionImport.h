#pragma once

#include <cstddef>
#include <string>

#include "platform/json/JsonFwd.h"

/// The checks a provider runs on an object of definitions before it creates or populates definitions from it. Such
/// objects come from remote data as well as from the tools, so they write into authored definitions only within
/// these bounds; whatever lies outside is logged and left out, and the definitions keep their values.
namespace Vesk::Data::DefinitionImport
{

/// Most entries (members) of one object; a larger object is refused whole.
inline constexpr std::size_t MAX_ENTRIES = 10000;
/// Longest identifier (member name), in bytes; an entry with a longer or an empty one is left out.
inline constexpr std::size_t MAX_ID_LENGTH = 256;
/// Most JSON values in one entry, nested ones counted; a larger entry is left out.
inline constexpr std::size_t MAX_ENTRY_VALUES = 65536;

/// The entries of `items` that may be imported, as a new object: members whose value is a JSON object, whose name is
/// a non-empty identifier within MAX_ID_LENGTH and whose size is within MAX_ENTRY_VALUES. An entry's "_UniqueID"
/// that differs from its member name is dropped from the copy (the member name is the definition's identifier, which
/// an import never changes). Null when `items` is no object or has more than MAX_ENTRIES members. Each refusal is
/// logged after `logHeader`.
Engine::Json AcceptedEntries(const Engine::Json& items, const std::string& logHeader);

} // namespace Vesk::Data::DefinitionImport
