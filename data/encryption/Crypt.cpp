/*
 * Holds the parts of Crypt that do not depend on the cipher type: the warnings its Decrypt logs
 * and the conversion of a text salt to bytes.
 */
#include "data/encryption/Crypt.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"

namespace Vesk::Saving::CryptDetail
{

void WarnDecryptedToNothing(const std::string& header, size_t encryptedLength)
{
    VDEBUG_LOG_WARNING(
        fmt::format("{}Decryption problem - input with length '{}' decrypted to 0 bytes", header, encryptedLength));
}

void WarnEmptyText(const std::string& header)
{
    VDEBUG_LOG_WARNING(header + "Decryption problem - UTF8 encoded data are null or empty");
}

void WarnDecryptionException(const std::string& header, const std::string& message)
{
    VDEBUG_LOG_WARNING(header + "Decryption Exception: " + message);
}

// Works by code point, not by byte: a two-byte "é" becomes one '?'. Changing this would change the
// keys derived from such salts.
std::string AsciiBytes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    size_t offset = 0;
    while (offset < text.size())
    {
        const char32_t codePoint = Engine::DecodeUtf8(text, offset);
        bytes += codePoint < 0x80 ? static_cast<char>(codePoint) : '?';
    }
    return bytes;
}

} // namespace Vesk::Saving::CryptDetail
