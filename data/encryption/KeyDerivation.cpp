/*
 * Derives key bytes from a password and a salt with OpenSSL's PBKDF2 over HMAC-SHA1, after
 * checking the arguments and replacing ill-formed UTF-8.
 */
#include "data/encryption/KeyDerivation.h"

#include <climits>
#include <string>

#include <openssl/evp.h>

#include "data/encryption/CryptographicException.h"
#include "platform/text/Utf8.h"

namespace Vesk::Saving::KeyDerivation
{

void Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations, std::span<uint8_t> output)
{
    if (iterations < 1)
        throw Engine::ArgumentOutOfRangeException("The iteration count must be at least 1", "iterations");
    const std::string bytes = Engine::IsValidUtf8(password) ? std::string(password) : Engine::SanitizeUtf8(password);
    // OpenSSL takes these lengths as int, so the casts below must not narrow. The password is
    // measured after sanitizing, which can lengthen it: one stray byte becomes three.
    if (bytes.size() > INT_MAX || salt.size() > INT_MAX || output.size() > INT_MAX)
        throw Engine::ArgumentOutOfRangeException("The password, salt or key is too long", "password");
    if (PKCS5_PBKDF2_HMAC(bytes.data(), static_cast<int>(bytes.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), static_cast<int>(output.size()), output.data()) != 1)
        throw CryptographicException("The key derivation failed");
}

} // namespace Vesk::Saving::KeyDerivation
