#pragma once

// Culture-invariant checks on the ASCII part of text, as invariant parsing uses them.

#include <string_view>

namespace Engine
{

/// True for the white space invariant parsing skips: space, tab, LF, VT, FF and CR.
constexpr bool IsAsciiWhiteSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

/// The text without leading and trailing ASCII white space.
std::string_view TrimAsciiWhiteSpace(std::string_view text);

/// True when both texts are equal ignoring the case of ASCII letters.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view other);

} // namespace Engine
