#pragma once

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks), with a strict reader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk::Saving::Base64
{

/// Characters of the text of byteCount bytes.
constexpr size_t EncodedLength(size_t byteCount) { return (byteCount + 2) / 3 * 4; }

/// Appends the text of size bytes. Bytes given in several calls encode as one text only when every call but the
/// last passes a multiple of 3 bytes (the last one pads).
void AppendEncoded(std::string& text, const uint8_t* bytes, size_t size);

/// The text of bytes.
std::string Encode(std::string_view bytes);

/// Decodes text into bytes, refusing anything but the canonical form: a length that is a multiple of 4, only
/// characters of the alphabet, at most two '=' and only at the end, no bits left over in the last group, no
/// white space. False with an empty bytes and the reason in error otherwise.
bool TryDecode(std::string_view text, std::string& bytes, std::string& error);

} // namespace Vesk::Saving::Base64
