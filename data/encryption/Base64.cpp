/*
 * Turns bytes into Base64 text and back, refusing on the way back any text the encoder could not
 * have written. Both directions rest on ALPHABET: the encoder indexes it, and the decoder reads
 * its inverse, built at compile time. Decoding does not stop at a bad character; one pass gathers
 * the evidence, and a second scan runs only after a failure, to word the reason.
 */
#include "data/encryption/Base64.h"

#include <array>

#include <fmt/format.h>

namespace Vesk::Saving::Base64
{
namespace
{

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Decoded values stay within 0 to 63, so this cannot be mistaken for one. '=' maps to it too,
// because it is not in ALPHABET.
constexpr uint8_t INVALID = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable()
{
    std::array<uint8_t, 256> table{};
    table.fill(INVALID);
    for (uint8_t index = 0; index < 64; ++index)
        table[static_cast<uint8_t>(ALPHABET[index])] = index;
    return table;
}

constexpr std::array<uint8_t, 256> DECODE = MakeDecodeTable();

// Quotes visible ASCII and gives the rest in hexadecimal, so a space reads 0x20 in the message.
std::string Describe(char character)
{
    const auto byte = static_cast<uint8_t>(character);
    return byte >= 0x21 && byte < 0x7F ? fmt::format("'{}'", character) : fmt::format("0x{:02X}", byte);
}

} // namespace

void AppendEncoded(std::string& text, const uint8_t* bytes, size_t size)
{
    const size_t start = text.size();
    text.resize(start + EncodedLength(size));
    // Taken after the resize, which may move the text's storage.
    char* out = text.data() + start;
    size_t index = 0;
    for (; index + 3 <= size; index += 3)
    {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const uint32_t group = (uint32_t{bytes[index]} << 16) | (uint32_t{bytes[index + 1]} << 8) | bytes[index + 2];
        *out++ = ALPHABET[(group >> 18) & 0x3F];
        *out++ = ALPHABET[(group >> 12) & 0x3F];
        *out++ = ALPHABET[(group >> 6) & 0x3F];
        *out++ = ALPHABET[group & 0x3F];
    }
    if (const size_t left = size - index; left > 0)
    {
        // Absent bytes count as zero and are not read: "M" gives "TQ==", "Ma" gives "TWE=".
        const uint32_t group = (uint32_t{bytes[index]} << 16) | (left == 2 ? uint32_t{bytes[index + 1]} << 8 : 0);
        *out++ = ALPHABET[(group >> 18) & 0x3F];
        *out++ = ALPHABET[(group >> 12) & 0x3F];
        *out++ = left == 2 ? ALPHABET[(group >> 6) & 0x3F] : '=';
        *out++ = '=';
    }
}

std::string Encode(std::string_view bytes)
{
    std::string text;
    AppendEncoded(text, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return text;
}

bool TryDecode(std::string_view text, std::string& bytes, std::string& error)
{
    // Cleared before text is read, so text must not be a view of bytes.
    bytes.clear();
    error.clear();
    if (text.size() % 4 != 0)
    {
        error = fmt::format("the length {} is not a multiple of 4", text.size());
        return false;
    }
    size_t padding = 0;
    // The length check above makes size - 2 valid here. At most two '=' are taken off; a third
    // stays in the data and is refused as INVALID.
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t dataLength = text.size() - padding;
    const auto value = [&](size_t index) { return DECODE[static_cast<uint8_t>(text[index])]; };

    // One pass decodes and gathers every value's bits: only INVALID sets the top two.
    bytes.resize(text.size() / 4 * 3 - padding);
    auto* out = reinterpret_cast<uint8_t*>(bytes.data());
    uint8_t seen = 0;
    size_t index = 0;
    for (; index + 4 <= dataLength; index += 4)
    {
        const uint8_t a = value(index), b = value(index + 1), c = value(index + 2), d = value(index + 3);
        seen |= a | b | c | d;
        const uint32_t group = (uint32_t{a} << 18) | (uint32_t{b} << 12) | (uint32_t{c} << 6) | d;
        *out++ = static_cast<uint8_t>(group >> 16);
        *out++ = static_cast<uint8_t>(group >> 8);
        *out++ = static_cast<uint8_t>(group);
    }
    uint32_t leftover = 0;
    if (padding > 0)
    {
        const uint8_t a = value(index), b = value(index + 1), c = padding == 1 ? value(index + 2) : 0;
        seen |= a | b | c;
        const uint32_t group = (uint32_t{a} << 18) | (uint32_t{b} << 12) | (uint32_t{c} << 6);
        // These are the bits that reach no output byte. "TWE=" leaves 0, but "TWF=" leaves 0x40
        // and is refused, although both would give "Ma".
        leftover = group & (padding == 1 ? 0xFFu : 0xFFFFu);
        *out++ = static_cast<uint8_t>(group >> 16);
        if (padding == 1)
            *out++ = static_cast<uint8_t>(group >> 8);
    }
    if ((seen & 0xC0) == 0 && leftover == 0)
        return true;

    bytes.clear();
    for (index = 0; index < dataLength; ++index)
        if (value(index) == INVALID)
        {
            error = text[index] == '='
                        ? fmt::format("padding '=' before the end, at position {}", index)
                        : fmt::format("the character {} at position {} is not Base64", Describe(text[index]), index);
            return false;
        }
    error = "the last group has bits left over";
    return false;
}

} // namespace Vesk::Saving::Base64
