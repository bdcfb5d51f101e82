/*
 * Encrypts and decrypts with AES-128 in CBC mode through OpenSSL, using one cipher context per
 * object. Encryption is streamed: BeginEncrypt, then EncryptUpdate for each part, then
 * EncryptFinal, with the caller moving the output on by each returned count. Decrypt handles a
 * whole buffer in place and restarts the same context, so it must not be called in the middle of
 * an encryption. A bad data length or bad padding gives false with an error text; wrong key sizes
 * and library failures throw.
 */
#include "data/encryption/Aes.h"

#include <algorithm>
#include <climits>

#include <openssl/evp.h>

#include "data/encryption/CryptographicException.h"

namespace Vesk::Saving
{
namespace
{

// Fetched once: an implicit fetch on every initialisation costs a lookup in the library's method store.
const EVP_CIPHER* Cipher()
{
    // A failed fetch is kept as well: later calls find the null and throw without trying again.
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free);
    if (!cipher)
        throw CryptographicException("AES-128-CBC is not available in the cryptography library");
    return cipher.get();
}

// The library receives bare pointers and reads 16 bytes from each, so the lengths have to be
// checked before that.
void CheckSizes(std::span<const uint8_t> key, std::span<const uint8_t> vector)
{
    if (key.size() != Aes::KEY_SIZE)
        throw Engine::ArgumentException("The key must be 16 bytes long", "key");
    if (vector.size() != Aes::BLOCK_SIZE)
        throw Engine::ArgumentException("The initialisation vector must be one block (16 bytes) long", "vector");
}

// Larger inputs go through the library in pieces of this size, whose length argument is an int.
constexpr size_t PIECE = size_t{1} << 30;

} // namespace

struct Aes::Context
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> Handle{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
};

Aes::Aes() : _context(std::make_unique<Context>())
{
    if (!_context->Handle)
        throw CryptographicException("Could not create a cipher context");
}

Aes::~Aes() = default;

void Aes::BeginEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> vector)
{
    CheckSizes(key, vector);
    // Padding is set on every start: the context keeps a decryption's setting (off) otherwise.
    if (EVP_EncryptInit_ex2(_context->Handle.get(), Cipher(), key.data(), vector.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(_context->Handle.get(), 1) != 1)
        throw CryptographicException("Could not start the encryption");
}

// The returned count can differ from `size`, because only whole blocks come out and the context
// holds the rest. After a start, 20 bytes give 16 now and 4 wait. `out` needs room for `size` plus
// 15 bytes.
size_t Aes::EncryptUpdate(const uint8_t* in, size_t size, uint8_t* out)
{
    size_t written = 0;
    while (size > 0)
    {
        const size_t piece = std::min(size, PIECE);
        int count = 0;
        if (EVP_EncryptUpdate(_context->Handle.get(), out + written, &count, in, static_cast<int>(piece)) != 1)
            throw CryptographicException("The encryption failed");
        written += static_cast<size_t>(count);
        in += piece;
        size -= piece;
    }
    return written;
}

// Fills the waiting bytes up to one block: 4 waiting bytes are followed by 12 bytes of value 12.
// When nothing waits, a whole block of 16s is written, so `out` needs 16 bytes.
size_t Aes::EncryptFinal(uint8_t* out)
{
    int count = 0;
    if (EVP_EncryptFinal_ex(_context->Handle.get(), out, &count) != 1)
        throw CryptographicException("The encryption failed");
    return static_cast<size_t>(count);
}

// A length error leaves `data` as it was, but by the time the padding is found invalid the buffer
// already holds the decrypted bytes.
bool Aes::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> vector, std::string& data, std::string& error)
{
    CheckSizes(key, vector);
    error.clear();
    if (data.empty() || data.size() % BLOCK_SIZE != 0)
    {
        error = data.empty()
                    ? "the encrypted data is empty"
                    : "the encrypted data is not a whole number of blocks (" + std::to_string(data.size()) + " bytes)";
        return false;
    }
    // Padding is checked here rather than by the library, so the blocks can be decrypted in place.
    EVP_CIPHER_CTX* context = _context->Handle.get();
    if (EVP_DecryptInit_ex2(context, Cipher(), key.data(), vector.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context, 0) != 1)
        throw CryptographicException("Could not start the decryption");
    auto* bytes = reinterpret_cast<uint8_t*>(data.data());
    // PIECE is a multiple of the block size and padding is off, so each call returns as many bytes
    // as it took and the output never runs ahead of the input.
    for (size_t offset = 0; offset < data.size(); offset += PIECE)
    {
        const size_t piece = std::min(data.size() - offset, PIECE);
        int count = 0;
        if (EVP_DecryptUpdate(context, bytes + offset, &count, bytes + offset, static_cast<int>(piece)) != 1 ||
            static_cast<size_t>(count) != piece)
            throw CryptographicException("The decryption failed");
    }
    uint8_t rest[BLOCK_SIZE];
    int tail = 0;
    if (EVP_DecryptFinal_ex(context, rest, &tail) != 1 || tail != 0)
        throw CryptographicException("The decryption failed");

    const uint8_t padding = bytes[data.size() - 1];
    // The last byte tells how many bytes to drop, and each of those must hold the same number: an
    // ending of 3, 3, 3 drops three. Checking the range first refuses 0 and 17 and keeps the loop
    // inside the final block.
    bool valid = padding >= 1 && padding <= BLOCK_SIZE;
    for (size_t index = 1; valid && index <= padding; ++index)
        valid = bytes[data.size() - index] == padding;
    if (!valid)
    {
        error = "the padding is invalid (a wrong password or damaged data)";
        return false;
    }
    data.resize(data.size() - padding);
    return true;
}

} // namespace Vesk::Saving
