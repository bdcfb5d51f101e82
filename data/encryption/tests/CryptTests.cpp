/*
 * Pins the stored form that the AES wrapper gives a text, namely PBKDF2 key and vector,
 * AES-128-CBC, then Base64, and how it reports input it cannot read. Fixed answers and a separate
 * OpenSSL encryption guard the format, so a change that breaks existing saves fails here even if
 * encrypting and decrypting still agree with each other. The captured log is part of the contract:
 * the tests compare exact warning texts as well as results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "data/encryption/Aes.h"
#include "data/encryption/Base64.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/CryptographicException.h"
#include "data/encryption/SaveSettings.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::Saving::CryptTests
{
namespace
{

using AesCrypt = Crypt<Aes>;

// Figures checked once with the command line: the key and vector with
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:PaleOrchard
//     -kdfopt hexsalt:61de069a66806dda2a6a097d697dd42c -kdfopt iter:2 PBKDF2
// (key 0e8ea2f7a597916c81c8610e8f6544f6, vector b0185f69a3e496e4ac924b1517081edd), then each text with
//   openssl enc -aes-128-cbc -K <key> -iv <vector> -base64 -A
struct KnownAnswer
{
    const char* text;
    const char* stored;
};

// The second text holds a two-byte character, so these answers also fix that text is encrypted as
// its UTF-8 bytes.
const KnownAnswer KNOWN_ANSWERS[] = {
    {R"({"D":{"Coins":"120","Name":"\"Ada\""}})", "wTAtsWeRZl3gnF1o3cio/d2zkyAVt/0nHmSWiln8kCQ01v2Oh7grCkikfnIynln+"},
    {"{\"Name\":\"Zo\xC3\xAB\"}", "lJhYOrR1t4+DOBILvl1z5w=="},
};

class CryptTest : public Engine::LogCaptureTest
{
protected:
    AesCrypt crypt{SaveSettings::DATA_CONTAINER_PASSWORD, SaveSettings::SALT};
};

TEST_F(CryptTest, AFixedSaltAndPasswordGiveTheKnownStoredTexts)
{
    for (const auto& answer : KNOWN_ANSWERS)
    {
        EXPECT_EQ(crypt.Encrypt(answer.text), answer.stored);
        EXPECT_EQ(crypt.Encrypt(answer.text), answer.stored); // the same text always gives the same stored text
        std::string decrypted;
        ASSERT_TRUE(crypt.Decrypt(answer.stored, decrypted));
        EXPECT_EQ(decrypted, answer.text);
        // A second wrapper of the same password agrees: nothing depends on the wrapper's history.
        EXPECT_EQ(AesCrypt(SaveSettings::DATA_CONTAINER_PASSWORD, SaveSettings::SALT).Encrypt(answer.text),
                  answer.stored);
    }
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(CryptTest, TheEmptyTextIsOneBlockOfPaddingAndDecryptsWithTwoWarnings)
{
    // Padding is always added, so an empty text still fills one 16-byte block, which is 24 Base64
    // characters; that is the length '24' in the first warning.
    const std::string stored = crypt.Encrypt("");
    EXPECT_EQ(stored, "sYrxCHK98QiYVxZnBJlrZw==");
    // The old content shows that a successful decryption to nothing still overwrites the output.
    std::string decrypted = "stale";
    EXPECT_TRUE(crypt.Decrypt(stored, decrypted));
    EXPECT_EQ(decrypted, "");
    const std::vector<std::string> expected{
        "[Crypt<Aes>] Decryption problem - input with length '24' decrypted to 0 bytes",
        "[Crypt<Aes>] Decryption problem - UTF8 encoded data are null or empty"};
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning), expected);
}

// What a damaged or foreign stored text does: not Base64 is refused silently, bytes that do not decrypt warn.
struct Damage
{
    const char* name;
    std::string stored;
    const char* warning; // empty: nothing logged
};

TEST_F(CryptTest, DamagedTextsAndWrongPasswordsAreReportedByTheResult)
{
    const std::string good = KNOWN_ANSWERS[0].stored;
    // The wrong password is noticed only because the decrypted last block ends in invalid padding.
    // Other values could end in valid padding by chance, so changing this password or text may
    // change the expected outcome.
    const std::string wrongPassword = AesCrypt("PaleOrchart", SaveSettings::SALT).Encrypt(KNOWN_ANSWERS[0].text);
    const Damage damages[] = {
        {"plain JSON", R"({"D":{}})", ""},
        {"a line break", good + "\n", ""},
        {"cut inside a group", good.substr(0, 62), ""},
        {"cut to whole groups", good.substr(0, 60), "the encrypted data is not a whole number of blocks (45 bytes)"},
        {"empty", "", "the encrypted data is empty"},
        {"another password", wrongPassword, "the padding is invalid (a wrong password or damaged data)"},
    };
    for (const auto& damage : damages)
    {
        // Each case must start with an empty log, since the checks below compare the whole list of
        // warnings.
        log().Clear();
        std::string decrypted = "stale";
        EXPECT_FALSE(crypt.Decrypt(damage.stored, decrypted)) << damage.name;
        EXPECT_EQ(decrypted, "") << damage.name;
        const std::vector<std::string> warnings = log().Messages(Engine::LogLevel::Warning);
        if (std::string(damage.warning).empty())
            EXPECT_TRUE(log().Entries().empty()) << damage.name;
        else
            EXPECT_EQ(warnings,
                      std::vector<std::string>{std::string("[Crypt<Aes>] Decryption Exception: ") + damage.warning})
                << damage.name;
    }
}

// The third argument turns a false result into an exception. Its type tells the stages apart: a
// FormatException for bad Base64, a CryptographicException for bytes that do not decrypt. The
// latter is still logged as well as thrown.
TEST_F(CryptTest, WithoutCatchingTheFailuresAreThrown)
{
    std::string decrypted;
    EXPECT_THROW(crypt.Decrypt("not base64!", decrypted, false), Engine::FormatException);
    const std::string other = AesCrypt("plome", SaveSettings::SALT).Encrypt("{}");
    EXPECT_THROW(crypt.Decrypt(other, decrypted, false), CryptographicException);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning,
                          "[Crypt<Aes>] Decryption Exception: the padding is invalid (a wrong password or damaged "
                          "data)"),
              1);
}

// An independent one-shot encryption of the same bytes, to check the pieces Encrypt streams through.
std::string ReferenceEncrypt(const std::string& text)
{
    // One derivation yields both parts: the first 16 bytes are the key and the next 16 the initial
    // vector.
    unsigned char derived[32];
    PKCS5_PBKDF2_HMAC("wubo", 4, SaveSettings::SALT.data(), 16, 2, EVP_sha1(), 32, derived);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // CBC padding adds 1 to 16 bytes, so 16 spare bytes are enough for any text; the resize below
    // trims the rest.
    std::string cipher(text.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, derived, derived + 16);
    EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The final block goes directly after what the update wrote, and only the sum of both counts
    // is the real length.
    EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(cipher.data()) + written, &tail);
    cipher.resize(static_cast<size_t>(written + tail));
    return Base64::Encode(cipher);
}

TEST_F(CryptTest, LongTextsStreamThroughInPiecesAndComeBackWhole)
{
    AesCrypt currency(SaveSettings::CURRENCY_MANAGER_PASSWORD, SaveSettings::SALT);
    // The sizes straddle block boundaries: 15 bytes pad to one block, 16 gain a whole block of
    // padding, and 4079 to 4081 lie around 255 blocks. The last one is long and ends inside a
    // block.
    for (const size_t size : {size_t{15}, size_t{16}, size_t{4079}, size_t{4080}, size_t{4081}, size_t{100005}})
    {
        std::string text;
        for (size_t index = 0; index < size; ++index)
            text += static_cast<char>('a' + index % 26);
        const std::string stored = currency.Encrypt(text);
        EXPECT_EQ(stored, ReferenceEncrypt(text)) << size;
        // Padding always moves up to the next block: 15 bytes become 16 and 24 characters, 16
        // bytes become 32 and 44 characters.
        EXPECT_EQ(stored.size(), Base64::EncodedLength((size / 16 + 1) * 16));
        std::string decrypted;
        ASSERT_TRUE(currency.Decrypt(stored, decrypted)) << size;
        EXPECT_EQ(decrypted, text) << size;
    }
}

TEST_F(CryptTest, IllFormedDecryptedBytesBecomeReplacementCharacters)
{
    std::string decrypted;
    // 0xFF never occurs in well-formed UTF-8. It comes back as U+FFFD, the bytes EF BF BD, so
    // three bytes return as five.
    ASSERT_TRUE(crypt.Decrypt(crypt.Encrypt("a\xFFz"), decrypted));
    EXPECT_EQ(decrypted, "a\xEF\xBF\xBDz");
}

TEST_F(CryptTest, CreationChecksItsSettingsAndTakesATextSaltAsAscii)
{
    // Only the key size differs from the accepted setup here, and only the iteration count in the
    // next line, so each check is met on its own.
    EXPECT_THROW(AesCrypt("p", SaveSettings::SALT, 256), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(AesCrypt("p", SaveSettings::SALT, 128, 0), Engine::ArgumentOutOfRangeException);
    const std::string asciiSalt = "salt of sixteen!";
    const std::span<const uint8_t> saltBytes(reinterpret_cast<const uint8_t*>(asciiSalt.data()), asciiSalt.size());
    EXPECT_EQ(AesCrypt("zarvo", asciiSalt).Encrypt("{}"), AesCrypt("zarvo", saltBytes).Encrypt("{}"));
    // A text salt becomes one '?' per non-ASCII character, not per byte: the two bytes C3 A9 give
    // "s?lt" with 4 bytes, not 5.
    const std::string questioned = "s?lt";
    const std::span<const uint8_t> questionedBytes(reinterpret_cast<const uint8_t*>(questioned.data()), 4);
    EXPECT_EQ(AesCrypt("zarvo", std::string_view("s\xC3\xA9lt")).Encrypt("{}"),
              AesCrypt("zarvo", questionedBytes).Encrypt("{}"));
    EXPECT_EQ(AesCrypt::LogHeader(), "[Crypt<Aes>] ");
}

} // namespace
} // namespace Vesk::Saving::CryptTests
