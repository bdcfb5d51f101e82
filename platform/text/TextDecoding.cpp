/*
 * Turns raw bytes into UTF-8 text by looking at their first few bytes. A recognised mark is cut
 * off and the rest goes to the UTF-16 or UTF-32 converter, or stays in place as UTF-8. The
 * converters build code units in the named byte order and hand code points to AppendUtf8, which
 * replaces what cannot be encoded.
 */
#include "platform/text/TextDecoding.h"

#include <cstdint>
#include <string_view>

#include "platform/text/Utf8.h"

namespace Engine
{
namespace
{

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// Walks from the most significant byte down, so the bytes 41 00 read as little-endian give 0x0041.
// The caller must ensure that offset + width is within the text.
uint32_t Unit(std::string_view bytes, size_t offset, size_t width, bool bigEndian)
{
    uint32_t value = 0;
    for (size_t index = 0; index < width; ++index)
    {
        const auto byte = static_cast<uint8_t>(bytes[offset + (bigEndian ? index : width - 1 - index)]);
        value = (value << 8) | byte;
    }
    return value;
}

// A trailing part shorter than one unit is ill-formed, like an unpaired surrogate.
std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    size_t offset = 0;
    while (offset + 2 <= bytes.size())
    {
        const uint32_t unit = Unit(bytes, offset, 2, bigEndian);
        offset += 2;
        if (unit >= 0xD800 && unit < 0xDC00 && offset + 2 <= bytes.size())
        {
            const uint32_t low = Unit(bytes, offset, 2, bigEndian);
            // If the second unit does not complete the pair, offset stays before it and the next
            // round decodes it by itself. A valid pair such as D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = U+1F600.
            if (low >= 0xDC00 && low < 0xE000)
            {
                offset += 2;
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        AppendUtf8(text, unit >= 0xD800 && unit < 0xE000 ? REPLACEMENT_CHARACTER : unit);
    }
    if (offset < bytes.size())
        AppendUtf8(text, REPLACEMENT_CHARACTER);
    return text;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    size_t offset = 0;
    for (; offset + 4 <= bytes.size(); offset += 4)
        AppendUtf8(text, Unit(bytes, offset, 4, bigEndian)); // surrogates and too-large values: U+FFFD
    if (offset < bytes.size())
        AppendUtf8(text, REPLACEMENT_CHARACTER);
    return text;
}

} // namespace

std::string DecodeText(std::string bytes)
{
    using namespace std::string_view_literals;
    const std::string_view view = bytes;
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    if (StartsWith(view, "\xFF\xFE\x00\x00"sv))
        return FromUtf32(view.substr(4), false);
    if (StartsWith(view, "\x00\x00\xFE\xFF"sv))
        return FromUtf32(view.substr(4), true);
    if (StartsWith(view, "\xFF\xFE"sv))
        return FromUtf16(view.substr(2), false);
    if (StartsWith(view, "\xFE\xFF"sv))
        return FromUtf16(view.substr(2), true);
    if (StartsWith(view, "\xEF\xBB\xBF"sv))
        bytes.erase(0, 3);
    // Use bytes here, not view: the erase above may have shifted the characters that view refers
    // to.
    if (IsValidUtf8(bytes))
        return bytes;
    return SanitizeUtf8(bytes);
}

} // namespace Engine
