/*
 * Checks the deflate and Base64 helpers from several sides: round trips, zlib's own inflate as an
 * outside reader, and a fixed stream made elsewhere. A change of container format would break the
 * outside checks even where the round trips still pass. Failures are told apart by kind: bad
 * Base64 text raises FormatException, bad deflate data InvalidDataException. Stream positions
 * matter too, since compressing starts at 0 but decompressing starts at the current position.
 */
#include "core/extensions/CompressionExtensions.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace CompressionExtensions;

// Encoded as UTF-8 this is 34 bytes for 28 characters, so a mix-up of byte and character counts
// shows.
const std::string kText = "Grüße, 世界! hello hello hello";

// The same text deflated by another implementation (a raw stream at its best level).
const std::vector<uint8_t> kForeignStream = {0x73, 0x2F, 0x3A, 0xBC, 0xE7, 0xF0, 0xFC, 0x54, 0x1D,
                                             0x85, 0x27, 0x3B, 0xA6, 0x3D, 0x9F, 0xDA, 0xA3, 0xA8,
                                             0x90, 0x91, 0x9A, 0x93, 0x93, 0x8F, 0x4C, 0x02, 0x00};

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Inflates with zlib's own one-shot raw reader, independent of the code under test.
std::string InflateIndependently(const std::vector<uint8_t>& compressed)
{
    z_stream stream{};
    // Negative window bits make zlib expect raw deflate data without header or checksum; 15 allows
    // the full 32 KB window.
    EXPECT_EQ(Z_OK, inflateInit2(&stream, -15));
    // The single Z_FINISH call needs room for the whole result, so this helper only suits texts of
    // up to 1 MiB.
    std::string output(1 << 20, '\0');
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    EXPECT_EQ(Z_STREAM_END, inflate(&stream, Z_FINISH));
    output.resize(stream.total_out);
    inflateEnd(&stream);
    return output;
}

TEST(CompressionExtensionsTest, Base64RoundTripKeepsNonAsciiText)
{
    std::string encoded = CompressToBase64(kText);
    EXPECT_EQ(std::string::npos, encoded.find('\n'));
    EXPECT_EQ(0u, encoded.size() % 4);
    EXPECT_EQ(kText, DecompressFromBase64(encoded));
}

TEST(CompressionExtensionsTest, OutputIsARawStreamThatOtherReadersInflate)
{
    std::vector<uint8_t> compressed = CompressToByteArray(kText);
    // A zlib header would start with 0x78.
    ASSERT_FALSE(compressed.empty());
    EXPECT_NE(0x78, compressed[0]);
    EXPECT_EQ(kText, InflateIndependently(compressed));
    // Deflate encoders may produce different bytes for one text, so the inflated text is compared,
    // not the compressed bytes.
    EXPECT_EQ(kText, DecompressFromByteArray(kForeignStream));
    EXPECT_EQ(kText, DecompressFromBase64("cy86vOfw/FQdhSc7pj2f2qOokJGak5OPTAIA"));
}

TEST(CompressionExtensionsTest, LargeInputsCrossChunkBoundaries)
{
    // Builds over half a million bytes of differing numbers (0, 7919, 15838, ...), enough to need
    // many buffers of ordinary size.
    std::string large;
    for (int i = 0; i < 100000; ++i)
        large += std::to_string(i * 7919 % 100003) + ",";
    std::vector<uint8_t> compressed = Compress(BytesOf(large));
    EXPECT_LT(compressed.size(), large.size());
    std::vector<uint8_t> inflated = Decompress(compressed);
    EXPECT_EQ(large, std::string(inflated.begin(), inflated.end()));
    // Empty input must also survive the round trip, without an exception.
    EXPECT_TRUE(Decompress(Compress({})).empty());
}

TEST(CompressionExtensionsTest, BrokenInputFailsWithTheRightKind)
{
    // The low three bits of 0xFF announce a final block of the reserved type 3, which is invalid
    // from the start.
    EXPECT_THROW(Decompress(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}), InvalidDataException);
    std::vector<uint8_t> truncated = CompressToByteArray(kText + kText + "tail");
    // The first half is well-formed but has no end, so it must raise an error instead of returning
    // partial text.
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(DecompressFromByteArray(truncated), InvalidDataException);
    EXPECT_THROW(DecompressToStream(std::vector<uint8_t>{0xFF, 0x00}), InvalidDataException);
    EXPECT_THROW(DecompressFromBase64("not base64!"), Engine::FormatException);
    // Three characters do not fill a group of four; in the next case a data character follows
    // padding.
    EXPECT_THROW(DecompressFromBase64("abc"), Engine::FormatException);
    EXPECT_THROW(DecompressFromBase64("ab=c"), Engine::FormatException);
}

TEST(CompressionExtensionsTest, InvalidUtf8IsReplacedNotReported)
{
    // 0xC3 opens a two-byte sequence but 0x28 cannot continue it, so only 0xC3 becomes U+FFFD and
    // the "(" is kept.
    std::vector<uint8_t> bytes = {'o', 'k', 0xC3, 0x28};
    EXPECT_EQ("ok\xEF\xBF\xBD(", DecompressFromByteArray(Compress(bytes)));
}

TEST(CompressionExtensionsTest, Base64MatchesTheStandardVectors)
{
    // Lengths 0 to 6 cover every remainder modulo 3, and so two, one and no padding characters.
    const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""},
                                                                      {"f", "Zg=="},
                                                                      {"fo", "Zm8="},
                                                                      {"foo", "Zm9v"},
                                                                      {"foob", "Zm9vYg=="},
                                                                      {"fooba", "Zm9vYmE="},
                                                                      {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors)
    {
        EXPECT_EQ(encoded, ToBase64(BytesOf(plain)));
        EXPECT_EQ(BytesOf(plain), FromBase64(encoded));
    }
    EXPECT_EQ(BytesOf("foobar"), FromBase64("Zm9v\r\nYmFy"));
}

TEST(CompressionExtensionsTest, StreamsRewindTheInputAndLeaveTheOutputOpen)
{
    for (CompressionLevel level :
         {CompressionLevel::Optimal, CompressionLevel::Fastest, CompressionLevel::NoCompression})
    {
        std::stringstream input(kText);
        std::string skipped;
        input >> skipped; // moves the position: CompressTo starts again at 0
        std::stringstream output;
        CompressTo(input, output, level);
        output << "";
        EXPECT_TRUE(output.good());
        std::string compressed = output.str();
        // Getting the first word back as well proves the rewind, and NoCompression must still
        // yield a valid deflate stream.
        EXPECT_EQ(kText, InflateIndependently({compressed.begin(), compressed.end()}));

        std::stringstream again(kText);
        EXPECT_EQ(BytesOf(compressed), CompressFromStream(again, level));
    }
}

TEST(CompressionExtensionsTest, DecompressToReadsFromTheCurrentPosition)
{
    std::vector<uint8_t> compressed = CompressToByteArray(kText);
    std::string framed = "HDR" + std::string(compressed.begin(), compressed.end());
    std::stringstream input(framed);
    // Skips the three-byte prefix; a rewind inside DecompressTo would feed "HDR" to the inflater.
    input.seekg(3);
    std::stringstream output;
    DecompressTo(input, output);
    EXPECT_EQ(kText, output.str());
}

TEST(CompressionExtensionsTest, DecompressToClosesAFileInput)
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("core_extensions_deflate_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bin");
    {
        // The inner block ends this stream's life, which flushes and closes the file before it is
        // opened for reading.
        std::ofstream file(path, std::ios::binary);
        std::vector<uint8_t> compressed = CompressToByteArray(kText);
        file.write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
    }
    std::ifstream input(path, std::ios::binary);
    std::stringstream output;
    DecompressTo(input, output);
    EXPECT_FALSE(input.is_open());
    EXPECT_EQ(kText, output.str());
    std::filesystem::remove(path);
}

TEST(CompressionExtensionsTest, DecompressToStreamLeavesThePositionAtTheEnd)
{
    std::stringstream stream = DecompressToStream(CompressToByteArray(kText));
    EXPECT_EQ(static_cast<std::streamoff>(kText.size()), static_cast<std::streamoff>(stream.tellg()));
    // Without this seek the read would start at the end and find nothing.
    stream.seekg(0);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string read((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kText, read);
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
