#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/LogHeader.h"
#include "data/encryption/Base64.h"
#include "data/encryption/CryptographicException.h"
#include "data/encryption/KeyDerivation.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/text/Utf8.h"

namespace Vesk::Saving
{

/// A block cipher that Crypt can drive: streaming encryption into caller buffers and in-place decryption.
template <class T>
concept SymmetricBlockCipher =
    std::default_initializable<T> &&
    requires(T cipher, std::span<const uint8_t> bytes, const uint8_t* in, uint8_t* out, std::string& text) {
        { T::BLOCK_SIZE } -> std::convertible_to<size_t>;
        { T::KEY_SIZE } -> std::convertible_to<size_t>;
        cipher.BeginEncrypt(bytes, bytes);
        { cipher.EncryptUpdate(in, size_t{}, out) } -> std::same_as<size_t>;
        { cipher.EncryptFinal(out) } -> std::same_as<size_t>;
        { cipher.Decrypt(bytes, bytes, text, text) } -> std::same_as<bool>;
    };

namespace CryptDetail
{
void WarnDecryptedToNothing(const std::string& header, size_t encryptedLength);
void WarnEmptyText(const std::string& header);
void WarnDecryptionException(const std::string& header, const std::string& message);
std::string AsciiBytes(std::string_view text);
} // namespace CryptDetail

/// Encrypts texts under a key and an initialisation vector derived from a password, and stores them as Base64:
/// text -> UTF-8 bytes -> cipher (CBC, PKCS #7) -> Base64. The same password, salt and text always give the same
/// stored text. The password is used once, at creation, and never logged. Not for two threads at once.
template <SymmetricBlockCipher T> class Crypt final : public Engine::Object
{
public:
    /// Derives key and vector with PBKDF2-HMAC-SHA1 (password's UTF-8 bytes, salt, iterations): the first
    /// keySize / 8 bytes are the key, the next keySize / 8 the vector. keySize must match the cipher's (128 for
    /// AES: the vector must be one block); ArgumentOutOfRangeException otherwise or for fewer than 1 iteration.
    Crypt(std::string_view password, std::span<const uint8_t> salt, int keySize = 128, int iterations = 2)
        : Engine::Object(LogName())
    {
        if (keySize != static_cast<int>(T::KEY_SIZE * 8) || T::KEY_SIZE != T::BLOCK_SIZE)
            throw Engine::ArgumentOutOfRangeException("The key size must be " + std::to_string(T::KEY_SIZE * 8) +
                                                          " bits, one block of the cipher",
                                                      "keySize");
        std::array<uint8_t, T::KEY_SIZE * 2> derived{};
        KeyDerivation::Pbkdf2HmacSha1(password, salt, iterations, derived);
        std::copy_n(derived.begin(), T::KEY_SIZE, _keyBytes.begin());
        std::copy_n(derived.begin() + T::KEY_SIZE, T::KEY_SIZE, _vectorBytes.begin());
    }

    /// The same with the salt's ASCII bytes (other characters as '?').
    Crypt(std::string_view password, std::string_view salt, int keySize = 128, int iterations = 2)
        : Crypt(password, SaltBytes(CryptDetail::AsciiBytes(salt)), keySize, iterations)
    {
    }

    /// The Base64 text of value's ciphertext (24 characters for the empty text: one block of padding).
    std::string Encrypt(std::string_view value)
    {
        std::string encrypted;
        encrypted.reserve(Base64::EncodedLength((value.size() / T::BLOCK_SIZE + 1) * T::BLOCK_SIZE));
        _cipher.BeginEncrypt(_keyBytes, _vectorBytes);
        const auto* in = reinterpret_cast<const uint8_t*>(value.data());
        // Pieces of whole blocks and whole Base64 groups go straight from the cipher into the text.
        std::array<uint8_t, PIECE + T::BLOCK_SIZE * 2> buffer;
        size_t offset = 0;
        while (true)
        {
            const size_t piece = std::min(PIECE, value.size() - offset);
            size_t written = _cipher.EncryptUpdate(in + offset, piece, buffer.data());
            offset += piece;
            const bool last = offset == value.size();
            if (last)
                written += _cipher.EncryptFinal(buffer.data() + written);
            Base64::AppendEncoded(encrypted, buffer.data(), written);
            if (last)
                return encrypted;
        }
    }

    /// Decrypts a text made by Encrypt. Text that is not Base64: false and an empty text, nothing logged (or
    /// FormatException without catchError). Bytes that do not decrypt (usually a wrong password): the warning
    /// "<header>Decryption Exception: <reason>", false (or CryptographicException without catchError). Bytes
    /// that decrypt to nothing still answer true, with the warnings "<header>Decryption problem - input with
    /// length '<length>' decrypted to 0 bytes" and "<header>Decryption problem - UTF8 encoded data are null or
    /// empty". Ill-formed UTF-8 becomes U+FFFD.
    bool Decrypt(std::string_view encrypted, std::string& decrypted, bool catchError = true)
    {
        std::string error;
        if (!Base64::TryDecode(encrypted, decrypted, error))
        {
            if (!catchError)
                throw Engine::FormatException("The input is not a valid Base64 text: " + error);
            return false;
        }
        if (!_cipher.Decrypt(_keyBytes, _vectorBytes, decrypted, error))
        {
            decrypted.clear();
            CryptDetail::WarnDecryptionException(LogHeader(), error);
            if (!catchError)
                throw CryptographicException(error);
            return false;
        }
        if (decrypted.empty())
        {
            CryptDetail::WarnDecryptedToNothing(LogHeader(), Engine::Utf8Length(encrypted));
            CryptDetail::WarnEmptyText(LogHeader());
        }
        else if (!Engine::IsValidUtf8(decrypted))
            decrypted = Engine::SanitizeUtf8(decrypted);
        return true;
    }

    /// "Crypt<" + the cipher's name + ">".
    static const std::string& LogName()
    {
        static const std::string name = "Crypt<" + Engine::TypeName<T>() + ">";
        return name;
    }

    /// The log header: "[Crypt<cipher>] ".
    static const std::string& LogHeader()
    {
        static const std::string header = Core::LogHeader::Make(LogName());
        return header;
    }

private:
    // Bytes per piece of Encrypt: a multiple of the block and of 3, so every piece but the last is whole groups.
    static constexpr size_t PIECE = T::BLOCK_SIZE * 3 * 85;

    static std::span<const uint8_t> SaltBytes(const std::string& ascii)
    {
        return {reinterpret_cast<const uint8_t*>(ascii.data()), ascii.size()};
    }

    T _cipher;
    std::array<uint8_t, T::KEY_SIZE> _keyBytes{};
    std::array<uint8_t, T::KEY_SIZE> _vectorBytes{};
};

} // namespace Vesk::Saving
