#pragma once

// UTF-8 text helpers: code-point counts, decoding (ill-formed bytes become U+FFFD), substrings by code points,
// encoding, and simple case mapping.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{

/// The replacement character written for ill-formed input.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Decodes the code point at byte `offset` and moves `offset` past it. An ill-formed sequence (stray byte,
/// overlong form, surrogate, beyond U+10FFFF, truncated) gives U+FFFD and skips its maximal ill-formed part,
/// as the Unicode standard recommends. At or past the end it gives U+FFFD and leaves offset at the end.
char32_t DecodeUtf8(std::string_view text, size_t& offset);

/// Number of code points, each ill-formed part counting as one (the U+FFFD it decodes to).
size_t Utf8Length(std::string_view text);

/// All code points of the text, ill-formed parts as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

/// The text with every ill-formed part replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

/// Appends the UTF-8 form of a code point; surrogates and values beyond U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& output, char32_t codePoint);

/// The UTF-8 form of one code point (see AppendUtf8).
std::string EncodeUtf8(char32_t codePoint);

/// The UTF-8 form of a sequence of code points.
std::string EncodeUtf8(std::u32string_view codePoints);

/// Byte offset of the code point with index `codePointIndex`; the text's size when the index is the length.
/// Throws ArgumentOutOfRangeException beyond the length.
size_t Utf8ByteOffset(std::string_view text, size_t codePointIndex);

/// `count` code points starting at code point `start` (original bytes kept), like .NET's Substring counted in
/// code points. Throws ArgumentOutOfRangeException when start or start + count is beyond the length.
std::string Utf8Substring(std::string_view text, size_t start, size_t count);

/// The code points from `start` to the end.
std::string Utf8Substring(std::string_view text, size_t start);

/// Simple upper-case mapping for ASCII, Latin-1, Latin Extended-A, basic Greek and basic Cyrillic
/// (U+0400 to U+04FF); every other code point is returned unchanged. No special casing (ß stays ß).
char32_t ToUpperSimple(char32_t codePoint);

/// Simple lower-case mapping over the same ranges as ToUpperSimple.
char32_t ToLowerSimple(char32_t codePoint);

/// The text with ToUpperSimple applied to every code point (ill-formed parts become U+FFFD).
std::string Utf8ToUpper(std::string_view text);

/// The text with ToLowerSimple applied to every code point (ill-formed parts become U+FFFD).
std::string Utf8ToLower(std::string_view text);

} // namespace Engine
