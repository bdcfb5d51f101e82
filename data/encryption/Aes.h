#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Vesk::Saving
{

/// AES-128 in cipher-block-chaining mode with PKCS #7 padding. One object runs one operation at a time; each
/// operation starts from the key and vector it is given. Library failures throw CryptographicException.
class Aes final
{
public:
    /// Bytes of a block, of the initialisation vector and of the key.
    static constexpr size_t BLOCK_SIZE = 16;
    static constexpr size_t KEY_SIZE = 16;

    Aes();
    ~Aes();
    Aes(const Aes&) = delete;
    Aes& operator=(const Aes&) = delete;

    /// Starts an encryption. ArgumentException when the key or vector has the wrong length.
    void BeginEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> vector);

    /// Encrypts size bytes into out, which has room for size + BLOCK_SIZE bytes; answers the bytes written (all
    /// whole blocks so far).
    size_t EncryptUpdate(const uint8_t* in, size_t size, uint8_t* out);

    /// Ends the encryption: the last block with its padding into out (room for BLOCK_SIZE); answers its bytes.
    size_t EncryptFinal(uint8_t* out);

    /// Decrypts data in place and removes its padding. False with the reason in error (data unchanged in
    /// length) when data is not a whole, non-zero number of blocks or its padding is wrong, which is what a
    /// wrong key usually gives.
    bool Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> vector, std::string& data, std::string& error);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

} // namespace Vesk::Saving
