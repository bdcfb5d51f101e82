/*
 * Checks the Base64 encoder and its strict decoder against fixed tables of good and refused texts,
 * then checks that a text encoded in two pieces equals one encoded at once. Decoding reports
 * through three channels, the result, the output string and the error text, and the tables pin all
 * of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/encryption/Base64.h"

namespace Vesk::Saving::Base64Tests
{
namespace
{

struct Vector
{
    std::string bytes;
    std::string text;
};

TEST(Base64Test, EncodesAndDecodesTheStandardVectors)
{
    using namespace std::string_literals;
    // The last row needs the s suffix: its bytes FB FF 00 end in a NUL that a plain literal would
    // drop. Their 6-bit groups are 62, 63, 60 and 0, which covers '+' and '/'.
    const Vector vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\0"s, "+/8A"},
    };
    for (const auto& vector : vectors)
    {
        EXPECT_EQ(Base64::Encode(vector.bytes), vector.text);
        EXPECT_EQ(Base64::EncodedLength(vector.bytes.size()), vector.text.size());
        std::string bytes;
        std::string error;
        EXPECT_TRUE(Base64::TryDecode(vector.text, bytes, error)) << vector.text << ": " << error;
        EXPECT_EQ(bytes, vector.bytes);
    }
}

struct Refusal
{
    const char* text;
    const char* reason;
};

TEST(Base64Test, TheReaderRefusesAnythingButTheCanonicalForm)
{
    // The length is checked before the characters, so a trailing newline is reported as length 5.
    // In "Zh==" the 'h' is 33 (100001), whose low four bits belong to no byte and must be zero;
    // 'g' (100000) passes.
    const Refusal refusals[] = {
        {"Zm9", "the length 3 is not a multiple of 4"},
        {"Zm9vY", "the length 5 is not a multiple of 4"},
        {"Zm9v\n", "the length 5 is not a multiple of 4"},
        {"Zm 9", "the character 0x20 at position 2 is not Base64"},
        {"Zm9v\r\nYg==", "the length 10 is not a multiple of 4"},
        {"Zm-v", "the character '-' at position 2 is not Base64"}, // the URL alphabet is another one
        {"Zm_v", "the character '_' at position 2 is not Base64"},
        {"Z\xC3\xA9v", "the character 0xC3 at position 1 is not Base64"},
        {"Zg=a", "padding '=' before the end, at position 2"},
        {"Z===", "padding '=' before the end, at position 1"},
        {"====", "padding '=' before the end, at position 0"},
        {"Zg==Zm8=", "padding '=' before the end, at position 2"},
        {"Zh==", "the last group has bits left over"},
        {"Zm9=", "the last group has bits left over"},
    };
    for (const auto& refusal : refusals)
    {
        std::string bytes = "stale";
        std::string error;
        EXPECT_FALSE(Base64::TryDecode(refusal.text, bytes, error)) << refusal.text;
        EXPECT_EQ(error, refusal.reason) << refusal.text;
        EXPECT_EQ(bytes, "");
    }
}

TEST(Base64Test, PiecesOfWholeGroupsAppendToOneText)
{
    std::string bytes;
    for (int index = 0; index < 256; ++index)
        bytes += static_cast<char>(index);
    std::string text;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // 99 is a multiple of 3, so the first piece ends without padding and the second can follow
    // directly. The other 157 bytes leave one over, so "==" appears only at the end.
    Base64::AppendEncoded(text, data, 99);
    Base64::AppendEncoded(text, data + 99, bytes.size() - 99);
    EXPECT_EQ(text, Base64::Encode(bytes));
    std::string decoded;
    std::string error;
    ASSERT_TRUE(Base64::TryDecode(text, decoded, error));
    EXPECT_EQ(decoded, bytes);
}

} // namespace
} // namespace Vesk::Saving::Base64Tests
