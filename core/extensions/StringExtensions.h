#pragma once

// Tests, cutting and padding of texts, and display names of identifiers. Lengths count code points.

#include <optional>
#include <string>
#include <string_view>

#include "core/extensions/StringComparison.h"

namespace Vesk::Core::ExtensionMethods::StringExtensions
{

/// Whether toCheck occurs in source under `comparison`; false for a null source, true for an empty toCheck.
/// ArgumentNullException for a null toCheck (with a source), ArgumentException for an unknown comparison.
bool Contains(std::optional<std::string_view> source, std::optional<std::string_view> toCheck,
              StringComparison comparison);

/// Display form of an identifier: myFieldName gives "My Field Name", max_hp_value "Max Hp Value".
std::string Nicify(std::string_view text);

/// value when null, empty or at most maxLength long; else its first maxLength characters, then "..." when
/// addDotsToEnd. ArgumentOutOfRangeException for a negative maxLength that would cut.
std::optional<std::string> Truncate(std::optional<std::string_view> value, int maxLength, bool addDotsToEnd = false);

/// A text of exactly constantLength characters: cut and ended with truncationIndicator when longer, padded on
/// the right (with spaces when no paddingCharacter) when shorter. Null counts as empty.
/// ArgumentOutOfRangeException when a cut is needed and the indicator is longer than constantLength.
std::string EnsureConstantLength(std::optional<std::string_view> str, int constantLength,
                                 std::optional<char32_t> paddingCharacter = std::nullopt,
                                 std::optional<std::string_view> truncationIndicator = "~");

/// True when str is null, empty or only Unicode white space.
bool IsNullEmptyOrWhitespace(std::optional<std::string_view> str);

/// The Unicode white-space test of the platform (spaces, separators, tab to carriage return, U+0085, U+00A0,
/// ...).
bool IsWhiteSpace(char32_t codePoint);

} // namespace Vesk::Core::ExtensionMethods::StringExtensions
