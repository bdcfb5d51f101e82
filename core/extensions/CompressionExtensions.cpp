/*
 * Compresses and inflates raw DEFLATE data with zlib and converts bytes to and from Base64. Both
 * directions run one chunked loop that pulls input from a Source and pushes output to a Sink, so
 * memory spans and streams share the same code and only the adapters differ. The text functions
 * chain these steps: text to bytes, to DEFLATE, to Base64, and back in reverse. The adapters keep
 * references or views, so the data and streams behind them must outlive the call that uses them.
 */
#include "core/extensions/CompressionExtensions.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>

#include "platform/text/Utf8.h"

namespace Vesk::Core::ExtensionMethods::CompressionExtensions
{

namespace
{

constexpr size_t kChunkSize = 16 * 1024;
constexpr int kRawWindowBits = -15; // negative: raw DEFLATE, no header or checksum

// Answers how many bytes it put into the buffer; 0 at the end of the input.
using Source = std::function<size_t(uint8_t* buffer, size_t capacity)>;
using Sink = std::function<void(const uint8_t* data, size_t size)>;

// A level outside the enum falls through to the fastest setting instead of failing.
int ZlibLevel(CompressionLevel level)
{
    switch (level)
    {
    case CompressionLevel::Optimal:
        return Z_DEFAULT_COMPRESSION;
    case CompressionLevel::NoCompression:
        return Z_NO_COMPRESSION;
    case CompressionLevel::Fastest:
    default:
        return Z_BEST_SPEED;
    }
}

// Owns a zlib stream so that it is released on every path, exceptions included.
class ZStream
{
public:
    explicit ZStream(bool deflating) : _deflating(deflating) {}
    // The end call must match the init call that was made, and is skipped when init failed and
    // left nothing to release.
    ~ZStream()
    {
        if (!_initialised)
            return;
        if (_deflating)
            deflateEnd(&stream);
        else
            inflateEnd(&stream);
    }
    // A copy would release the same zlib state twice, and that state also points back to its own
    // z_stream.
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;

    void MarkInitialised() { _initialised = true; }

    // Zero initialisation leaves the allocator hooks null, which makes zlib use its default ones.
    z_stream stream{};

private:
    bool _deflating;
    bool _initialised = false;
};

void Deflate(const Source& source, const Sink& sink, CompressionLevel level)
{
    ZStream z(true);
    if (deflateInit2(&z.stream, ZlibLevel(level), Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Engine::InvalidOperationException("The DEFLATE writer could not be created.");
    z.MarkInitialised();
    std::array<uint8_t, kChunkSize> input{};
    std::array<uint8_t, kChunkSize> output{};
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH)
    {
        size_t read = source(input.data(), input.size());
        // An empty read is the only end signal, so the final block is written in a round of its
        // own without input. Empty input goes straight to that round and still yields a complete
        // stream.
        flush = read == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.stream.next_in = input.data();
        z.stream.avail_in = static_cast<uInt>(read);
        // A completely filled output buffer may mean that zlib holds more, so the loop runs until
        // a call leaves room. For example, 16384 bytes written cause another call, while 100 bytes
        // end the loop and allow the next read.
        do
        {
            z.stream.next_out = output.data();
            z.stream.avail_out = static_cast<uInt>(output.size());
            deflate(&z.stream, flush);
            sink(output.data(), output.size() - z.stream.avail_out);
        } while (z.stream.avail_out == 0);
    }
}

void Inflate(const Source& source, const Sink& sink)
{
    ZStream z(false);
    if (inflateInit2(&z.stream, kRawWindowBits) != Z_OK)
        throw Engine::InvalidOperationException("The DEFLATE reader could not be created.");
    z.MarkInitialised();
    std::array<uint8_t, kChunkSize> input{};
    std::array<uint8_t, kChunkSize> output{};
    bool anyInput = false;
    while (true)
    {
        size_t read = source(input.data(), input.size());
        if (read == 0)
        {
            // No input at all reads as an empty stream; input that stops before the final block is broken.
            if (!anyInput)
                return;
            throw InvalidDataException("The DEFLATE stream ended before its final block.");
        }
        anyInput = true;
        z.stream.next_in = input.data();
        z.stream.avail_in = static_cast<uInt>(read);
        // Goes on while output may be pending or input is left over; reading earlier would
        // overwrite bytes not yet consumed.
        do
        {
            z.stream.next_out = output.data();
            z.stream.avail_out = static_cast<uInt>(output.size());
            // Z_BUF_ERROR is deliberately not among the failures below: it only says that no
            // progress was possible, as when the last call filled the output exactly and used up
            // the input.
            int status = inflate(&z.stream, Z_NO_FLUSH);
            if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_MEM_ERROR || status == Z_STREAM_ERROR)
                throw InvalidDataException("Found invalid data while decoding.");
            sink(output.data(), output.size() - z.stream.avail_out);
            // The final block ends the work; bytes that follow it in the input are not decoded.
            if (status == Z_STREAM_END)
                return;
        } while (z.stream.avail_out == 0 || z.stream.avail_in > 0);
    }
}

Source SpanSource(std::span<const uint8_t> bytes)
{
    // The position is shared because copying a std::function copies its captures; every copy of
    // this source then advances the same position.
    auto position = std::make_shared<size_t>(0);
    return [bytes, position](uint8_t* buffer, size_t capacity) {
        // At the end of the span the difference is 0, which gives the count that signals the end
        // of input.
        size_t count = std::min(capacity, bytes.size() - *position);
        std::copy_n(bytes.data() + *position, count, buffer);
        *position += count;
        return count;
    };
}

Source StreamSource(std::istream& stream)
{
    return [&stream](uint8_t* buffer, size_t capacity) -> size_t {
        if (!stream)
            return 0;
        // A short read sets the fail state but still delivers its bytes, counted by gcount. The
        // next call then sees the failed stream and reports the end.
        stream.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(capacity));
        return static_cast<size_t>(stream.gcount());
    };
}

Sink VectorSink(std::vector<uint8_t>& bytes)
{
    return [&bytes](const uint8_t* data, size_t size) { bytes.insert(bytes.end(), data, data + size); };
}

Sink StreamSink(std::ostream& stream)
{
    return [&stream](const uint8_t* data, size_t size) {
        stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    };
}

// A view of the same memory, not a copy, so the text must outlive the result.
std::span<const uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value 0 to 63 of a symbol, or -1 for anything else, including the padding sign.
int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

[[noreturn]] void ThrowNotBase64()
{
    throw Engine::FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, "
                                  "more than two padding characters, or an illegal character among the padding "
                                  "characters.");
}

} // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> compressed;
    Deflate(SpanSource(bytes), VectorSink(compressed), CompressionLevel::Fastest);
    return compressed;
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> inflated;
    Inflate(SpanSource(bytes), VectorSink(inflated));
    return inflated;
}

std::vector<uint8_t> CompressToByteArray(std::string_view text) { return Compress(AsBytes(text)); }

std::string DecompressFromByteArray(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> inflated = Decompress(bytes);
    return Engine::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(inflated.data()), inflated.size()));
}

std::string CompressToBase64(std::string_view text) { return ToBase64(CompressToByteArray(text)); }

std::string DecompressFromBase64(std::string_view text) { return DecompressFromByteArray(FromBase64(text)); }

void CompressTo(std::istream& inputStream, std::ostream& outputStream, CompressionLevel compressionLevel)
{
    // A stream already read to its end carries a fail state that would make the seek fail, so the
    // flags are cleared first.
    inputStream.clear();
    inputStream.seekg(0);
    Deflate(StreamSource(inputStream), StreamSink(outputStream), compressionLevel);
    outputStream.flush();
}

void DecompressTo(std::istream& inputStream, std::ostream& outputStream)
{
    // Closing the input is only possible for file streams; memory streams simply stay as they are.
    struct CloseInput
    {
        std::istream& stream;
        // As a destructor this also runs when Inflate throws, so a file input is closed on failure
        // too.
        ~CloseInput()
        {
            if (auto* file = dynamic_cast<std::ifstream*>(&stream))
                file->close();
            else if (auto* fileStream = dynamic_cast<std::fstream*>(&stream))
                fileStream->close();
        }
    } closeInput{inputStream};
    // Output is written chunk by chunk, so what was inflated before an error has already reached
    // the output when the exception leaves.
    Inflate(StreamSource(inputStream), StreamSink(outputStream));
    outputStream.flush();
}

std::vector<uint8_t> CompressFromStream(std::istream& stream, CompressionLevel compressionLevel)
{
    std::ostringstream output;
    CompressTo(stream, output, compressionLevel);
    std::string bytes = std::move(output).str();
    return {bytes.begin(), bytes.end()};
}

std::stringstream DecompressToStream(std::span<const uint8_t> bytes)
{
    std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
    Inflate(SpanSource(bytes), StreamSink(stream));
    stream.seekg(0, std::ios::end);
    return stream;
}

std::string ToBase64(std::span<const uint8_t> bytes)
{
    std::string text;
    // Every started group of three bytes takes four symbols: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Adding 2 to i rather than subtracting it from the size avoids unsigned wrap-around for
    // inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3)
    {
        uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += kBase64Alphabet[(group >> 6) & 63];
        text += kBase64Alphabet[group & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1)
    {
        // The missing low bits count as zero. The single byte 77 gives 77 >> 2 = 19 (T), then its
        // last two bits followed by four zeros = 16 (Q), so the text is "TQ==".
        uint32_t group = uint32_t(bytes[i]) << 16;
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += "==";
    }
    else if (rest == 2)
    {
        uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += kBase64Alphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

std::vector<uint8_t> FromBase64(std::string_view text)
{
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            symbols += c;
    // Unpadded text is refused here, while empty or all-blank text passes and gives no bytes.
    if (symbols.size() % 4 != 0)
        ThrowNotBase64();
    size_t padding = 0;
    // Counts at most two signs from the end; a third one, or one further forward, stays among the
    // symbols and is rejected by the lookup below.
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=')
        ++padding;
    std::vector<uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    uint32_t group = 0;
    int bits = 0;
    for (size_t i = 0; i < symbols.size() - padding; ++i)
    {
        int value = Base64Value(symbols[i]);
        if (value < 0)
            ThrowNotBase64();
        group = (group << 6) | static_cast<uint32_t>(value);
        bits += 6;
        // A byte is emitted as soon as eight bits are gathered. For "TQ==", 19 and 16 make the
        // group 1232 with 12 bits; shifting right by 4 gives 77. The 4 bits left at the end are
        // dropped unchecked.
        if (bits >= 8)
        {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

} // namespace Vesk::Core::ExtensionMethods::CompressionExtensions
