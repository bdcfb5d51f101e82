#pragma once

// Password-based key derivation (PBKDF2 of RFC 2898 with HMAC-SHA1).

#include <cstdint>
#include <span>
#include <string_view>

namespace Vesk::Saving::KeyDerivation
{

/// Fills output with PBKDF2-HMAC-SHA1 of the password's UTF-8 bytes (ill-formed parts as U+FFFD), the salt and
/// the iteration count. ArgumentOutOfRangeException for fewer than 1 iteration; CryptographicException when the
/// library fails.
void Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations,
                    std::span<uint8_t> output);

} // namespace Vesk::Saving::KeyDerivation
