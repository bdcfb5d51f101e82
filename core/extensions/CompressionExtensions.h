#pragma once

// Raw DEFLATE (RFC 1951: no zlib or gzip header, no checksum) of bytes, UTF-8 texts and streams, and a
// standard Base64 form (RFC 4648 alphabet, "=" padding, no line breaks).

#include <cstdint>
#include <iosfwd>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Core::ExtensionMethods
{

/// Bytes that are not a DEFLATE stream.
using Engine::InvalidDataException;

/// The platform's three compression levels.
enum class CompressionLevel
{
    Optimal = 0,
    Fastest = 1,
    NoCompression = 2,
};

} // namespace Vesk::Core::ExtensionMethods

namespace Vesk::Core::ExtensionMethods::CompressionExtensions
{

/// The DEFLATE stream of the bytes at the fastest level.
std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
/// The inflated bytes; InvalidDataException when they are not a (complete) DEFLATE stream; empty gives empty.
std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);
/// Compress of the text's UTF-8 bytes.
std::vector<uint8_t> CompressToByteArray(std::string_view text);
/// The UTF-8 text of the inflated bytes; ill-formed UTF-8 becomes U+FFFD.
std::string DecompressFromByteArray(std::span<const uint8_t> bytes);
/// The Base64 text of CompressToByteArray.
std::string CompressToBase64(std::string_view text);
/// DecompressFromByteArray of the Base64-decoded text; FormatException when the text is not Base64.
std::string DecompressFromBase64(std::string_view text);

/// Rewinds input to 0, copies all of it through a DEFLATE writer into output and writes the final block;
/// output stays open.
void CompressTo(std::istream& inputStream, std::ostream& outputStream,
                CompressionLevel compressionLevel = CompressionLevel::Fastest);
/// Reads a DEFLATE stream from input's current position and writes the inflated bytes to output; a file
/// input is closed afterwards. InvalidDataException when it is not a DEFLATE stream.
void DecompressTo(std::istream& inputStream, std::ostream& outputStream);
/// The bytes CompressTo writes for the stream.
std::vector<uint8_t> CompressFromStream(std::istream& stream,
                                        CompressionLevel compressionLevel = CompressionLevel::Fastest);
/// A new memory stream holding the inflated bytes, its position at the end (rewind before reading).
std::stringstream DecompressToStream(std::span<const uint8_t> bytes);

/// Standard Base64 of the bytes, with padding.
std::string ToBase64(std::span<const uint8_t> bytes);
/// The bytes of a Base64 text (white space ignored); FormatException when it is not Base64.
std::vector<uint8_t> FromBase64(std::string_view text);

} // namespace Vesk::Core::ExtensionMethods::CompressionExtensions
