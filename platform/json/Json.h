#pragma once

// The engine's JSON value type and parse helpers that never crash on hostile input: every error names its source,
// line and column, and nesting deeper than a cap is refused before any tree is built.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedHashMap.h"

namespace Engine
{

/// How deeply arrays and objects may nest unless the caller says otherwise.
inline constexpr int DEFAULT_JSON_MAX_DEPTH = 128;

/// Source name used when a text has no file behind it.
inline constexpr std::string_view DEFAULT_JSON_SOURCE = "JSON text";

/// A 1-based line and column (columns counted in code points).
struct TextPosition
{
    size_t Line = 1;
    size_t Column = 1;
};

/// The line and column of a byte offset in a text.
TextPosition PositionAtOffset(std::string_view text, size_t byteOffset);

/// Where the member or element a field path names ("_Stats._Speed", "_Items[2].x") begins in a JSON text: its key,
/// or the element itself for an index. When only the start of the path exists, the deepest part that does; none
/// when not even the first part exists. Walks the text once; meant for error messages, not for reading values.
std::optional<TextPosition> FindFieldPosition(std::string_view text, std::string_view fieldPath);

/// Parses text into out. On failure out is null and error reads
/// "Invalid JSON in '<sourceName>' at line L, column C: <reason>". Nesting deeper than maxDepth is an error; so is
/// text in UTF-16 or UTF-32 (by byte-order mark or by the zero bytes of its first character), which must be UTF-8.
bool TryParseJson(std::string_view text, Json& out, std::string& error,
                  std::string_view sourceName = DEFAULT_JSON_SOURCE, int maxDepth = DEFAULT_JSON_MAX_DEPTH);

/// Parses text as far as it is JSON. When it reads whole, as TryParseJson. Otherwise error is TryParseJson's and out
/// holds what was read before the failure (null when nothing was): open arrays and objects are closed, a member whose
/// value is missing is left out, and so is a number that runs into the end of the text, which may have been cut
/// short. Nesting deeper than maxDepth fails at the bracket that opens one level too many.
bool TryParseJsonPartially(std::string_view text, Json& out, std::string& error,
                           std::string_view sourceName = DEFAULT_JSON_SOURCE, int maxDepth = DEFAULT_JSON_MAX_DEPTH);

/// Parses text, or throws JsonException with the message TryParseJson gives.
Json ParseJson(std::string_view text, std::string_view sourceName = DEFAULT_JSON_SOURCE,
               int maxDepth = DEFAULT_JSON_MAX_DEPTH);

/// Reads and parses a file; the error names the file. An unreadable file gives "Could not read '<path>': <reason>".
bool TryLoadJsonFile(const std::filesystem::path& path, Json& out, std::string& error,
                     int maxDepth = DEFAULT_JSON_MAX_DEPTH);

/// Reads and parses a file: IOException when it cannot be read, JsonException when it is not valid JSON.
Json LoadJsonFile(const std::filesystem::path& path, int maxDepth = DEFAULT_JSON_MAX_DEPTH);

/// Writes a value as text (compact when indent < 0). Never throws: ill-formed UTF-8 in strings becomes U+FFFD.
std::string ToJsonText(const Json& value, int indent = -1);

} // namespace Engine
