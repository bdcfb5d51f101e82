/*
 * Checks LoadWav with one sound it must accept and five byte strings it must refuse with an error,
 * built from generated silent sounds.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavDecoding.h"
#include "platform/testing/TestMedia.h"

namespace WavDecodingTests
{

TEST(WavDecodingTest, APcmWavBecomesAClipOfItsLength)
{
    std::string error;
    const auto clip = Engine::WavDecoding::LoadWav(Engine::Testing::SilentWav(12000, 8000, 2), "Jingle", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "Jingle");
    // 12000 / 8000 = 1.5 s.
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

TEST(WavDecodingTest, BytesThatAreNoPcmWavGiveAnError)
{
    std::string compressed = Engine::Testing::SilentWav(10);
    // With the format chunk first, its format code starts at byte 20: 12 bytes of file header,
    // then 8 of chunk id and size.
    compressed[20] = 3; // a floating-point format
    const std::string wav = Engine::Testing::SilentWav(10);
    // "hello world!" has just the 12 bytes the size check wants and fails on its letters. After a
    // 16-byte format chunk, a cut at 36 (12 + 8 + 16) leaves no data chunk.
    const std::string cases[] = {"", "RIFF", "hello world!", compressed, wav.substr(0, 36)};
    for (const std::string& bytes : cases)
    {
        std::string error;
        EXPECT_EQ(Engine::WavDecoding::LoadWav(bytes, "x", error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty()) << bytes.size();
    }
}

} // namespace WavDecodingTests
