/*
 * Decodes, encodes, slices and case-maps UTF-8 held in ordinary byte strings. The decoder that
 * takes an offset is the core: counting, validation, sanitizing, slicing and case mapping all step
 * through the text with it, and AppendUtf8 is the matching way back to bytes. Nothing is cached,
 * so a code point index is found by walking from the start of the text. Bad bytes do not raise
 * errors here; exceptions come from positions outside the text.
 */
#include "platform/text/Utf8.h"

#include <cstdint>
#include <cstring>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{
namespace
{

// Continuation bytes have 10 as their top two bits, which covers 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes from offset on that are ASCII, tested eight at a time: most stored texts are ASCII throughout.
size_t SkipAscii(std::string_view text, size_t offset)
{
    constexpr uint64_t HIGH_BITS = 0x8080808080808080ull;
    for (uint64_t word = 0; offset + sizeof word <= text.size(); offset += sizeof word)
    {
        // Copying into a word avoids an unaligned read. The mask is the same in every byte, so the
        // machine's byte order does not affect the test.
        std::memcpy(&word, text.data() + offset, sizeof word);
        if ((word & HIGH_BITS) != 0)
            break;
    }
    // Finishes a tail shorter than eight bytes and also finds the exact position inside a word
    // that failed the test, so the result is the first non-ASCII byte or the end of the text.
    while (offset < text.size() && static_cast<unsigned char>(text[offset]) < 0x80)
        ++offset;
    return offset;
}

// Shared by the lower and upper mappings: the pair (upper, lower) a code point belongs to, if any.
struct CasePair
{
    char32_t Upper;
    char32_t Lower;
};

// Pairs laid out as alternating upper (even) and lower (odd) code points.
bool AlternatingPairEvenUpper(char32_t codePoint, CasePair& pair)
{
    // Each range starts on an even and ends on an odd code point, so both halves of a pair are
    // always inside. A new range must keep this, or a letter would map to a neighbour outside it.
    const bool inRange = (codePoint >= 0x0100 && codePoint <= 0x012F) || (codePoint >= 0x0132 && codePoint <= 0x0137) ||
                         (codePoint >= 0x014A && codePoint <= 0x0177) || (codePoint >= 0x0460 && codePoint <= 0x0481) ||
                         (codePoint >= 0x048A && codePoint <= 0x04BF) || (codePoint >= 0x04D0 && codePoint <= 0x04FF);
    if (!inRange)
        return false;
    // The two halves differ in the lowest bit: 0x0100 and 0x0101 both give Upper 0x0100 and Lower
    // 0x0101.
    pair.Upper = codePoint & ~char32_t{1};
    pair.Lower = codePoint | char32_t{1};
    return true;
}

// Pairs laid out with the upper case on the odd code point.
bool AlternatingPairOddUpper(char32_t codePoint, CasePair& pair)
{
    // Here each range starts odd and ends even, again so that no pair is split.
    const bool inRange = (codePoint >= 0x0139 && codePoint <= 0x0148) || (codePoint >= 0x0179 && codePoint <= 0x017E) ||
                         (codePoint >= 0x04C1 && codePoint <= 0x04CE);
    if (!inRange)
        return false;
    // Clearing the low bit would join the wrong neighbours in this layout. 0x013A is even, so its
    // upper case is 0x0139, and 0x0139 gives the same pair.
    pair.Upper = (codePoint & 1) ? codePoint : codePoint - 1;
    pair.Lower = pair.Upper + 1;
    return true;
}

} // namespace

// The lead byte fixes the sequence length and the range allowed for the second byte; later bytes
// each add six bits. For an offset inside the text, at least one byte is consumed even on bad
// input, and the loops in the callers rely on that to end.
char32_t DecodeUtf8(std::string_view text, size_t& offset)
{
    if (offset >= text.size())
    {
        offset = text.size();
        return REPLACEMENT_CHARACTER;
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
    {
        ++offset;
        return lead;
    }
    size_t length = 0;
    char32_t codePoint = 0;
    // Narrowing the second byte for the leads E0, ED, F0 and F4 rejects overlong forms, surrogates
    // and too-large values early, so the assembled code point needs no range check.
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            secondMin = 0xA0; // no overlong forms
        else if (lead == 0xED)
            secondMax = 0x9F; // no surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        codePoint = lead & 0x07;
        // F0 followed by 80 to 8F would spell a value below U+10000, which has a shorter form.
        if (lead == 0xF0)
            secondMin = 0x90;
        else if (lead == 0xF4)
            secondMax = 0x8F; // nothing beyond U+10FFFF
    }
    else
    {
        ++offset; // stray continuation byte or a lead byte that never starts a valid sequence
        return REPLACEMENT_CHARACTER;
    }
    size_t consumed = 1;
    // Stops at the first byte that does not fit and leaves it unread. E2 82 AC gives U+20AC, while
    // E2 82 41 gives one U+FFFD for the first two bytes and then 41 decodes as the letter A.
    for (; consumed < length; ++consumed)
    {
        if (offset + consumed >= text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[offset + consumed]);
        const bool valid = consumed == 1 ? (byte >= secondMin && byte <= secondMax) : IsContinuation(byte);
        if (!valid)
            break;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    offset += consumed;
    return consumed == length ? codePoint : REPLACEMENT_CHARACTER;
}

size_t Utf8Length(std::string_view text)
{
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        DecodeUtf8(text, offset);
    return count;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    // Each code point uses at least one byte, so the byte count is an upper bound and the string
    // does not need to grow.
    codePoints.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        codePoints.push_back(DecodeUtf8(text, offset));
    return codePoints;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t offset = SkipAscii(text, 0); offset < text.size(); offset = SkipAscii(text, offset))
    {
        const size_t start = offset;
        // The replacement character can also be real content. Comparing the consumed bytes with
        // its own encoding, EF BF BD, tells genuine text from a decoding failure.
        if (DecodeUtf8(text, offset) == REPLACEMENT_CHARACTER && text.substr(start, offset - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text)
{
    std::string output;
    // This is a starting size, not a limit: one stray byte becomes the three bytes of U+FFFD.
    output.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        AppendUtf8(output, DecodeUtf8(text, offset));
    return output;
}

void AppendUtf8(std::string& output, char32_t codePoint)
{
    // This must come before the length is chosen, because the three-byte branch would otherwise
    // encode surrogates.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = REPLACEMENT_CHARACTER;
    if (codePoint < 0x80)
        output.push_back(static_cast<char>(codePoint));
    else if (codePoint < 0x800)
    {
        output.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        output.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        // The bits are split 4, 6 and 6: 0x20AC becomes E2, 82, AC.
        output.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        output.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        output.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        output.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        output.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        output.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        output.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string EncodeUtf8(char32_t codePoint)
{
    std::string output;
    AppendUtf8(output, codePoint);
    return output;
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    std::string output;
    output.reserve(codePoints.size());
    for (char32_t codePoint : codePoints)
        AppendUtf8(output, codePoint);
    return output;
}

// Costs time in proportion to the index, so calling it for each index in a loop is quadratic. The
// end test runs before each step, which lets an index equal to the length return the size and
// makes index 0 valid for empty text.
size_t Utf8ByteOffset(std::string_view text, size_t codePointIndex)
{
    size_t offset = 0;
    for (size_t index = 0; index < codePointIndex; ++index)
    {
        if (offset >= text.size())
            throw ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than or equal to "
                                              "the length of the text.",
                                              "codePointIndex");
        DecodeUtf8(text, offset);
    }
    return offset;
}

std::string Utf8Substring(std::string_view text, size_t start, size_t count)
{
    size_t begin = 0;
    try
    {
        begin = Utf8ByteOffset(text, start);
    }
    catch (const ArgumentOutOfRangeException&)
    {
        // Rethrown so that the message and parameter name describe the substring call and not the
        // offset helper.
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.", "startIndex");
    }
    size_t end = begin;
    // Counting on from begin avoids a second walk from the start. A count of 0 returns an empty
    // string even when start equals the length; a count that runs past the end throws and is not
    // shortened.
    for (size_t index = 0; index < count; ++index)
    {
        if (end >= text.size())
            throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.", "length");
        DecodeUtf8(text, end);
    }
    return std::string(text.substr(begin, end - begin));
}

std::string Utf8Substring(std::string_view text, size_t start)
{
    size_t begin = 0;
    try
    {
        begin = Utf8ByteOffset(text, start);
    }
    catch (const ArgumentOutOfRangeException&)
    {
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.", "startIndex");
    }
    return std::string(text.substr(begin));
}

// Tries blocks with a fixed distance first, then single exceptions, then the alternating pairs. A
// code point matched by none of them comes back unchanged.
char32_t ToUpperSimple(char32_t codePoint)
{
    if (codePoint < 0x80)
        return codePoint >= 'a' && codePoint <= 'z' ? codePoint - 32 : codePoint;
    // 0xF7 is the division sign, and subtracting 32 would turn it into the multiplication sign
    // 0xD7. 0x03C2 is the final sigma, which has no capital 32 below it and is handled in the
    // switch.
    if ((codePoint >= 0xE0 && codePoint <= 0xFE && codePoint != 0xF7) ||
        (codePoint >= 0x03B1 && codePoint <= 0x03CB && codePoint != 0x03C2) ||
        (codePoint >= 0x0430 && codePoint <= 0x044F))
        return codePoint - 32;
    // This Cyrillic block lies 80 away from its capitals: 0x0451 becomes 0x0401.
    if (codePoint >= 0x0450 && codePoint <= 0x045F)
        return codePoint - 80;
    // Some of these mappings go one way: the micro sign, dotless i, long s and final sigma share a
    // capital with another letter, so lowering the result does not bring them back.
    switch (codePoint)
    {
    case 0xB5:
        return 0x039C; // micro sign -> Greek capital mu
    case 0xFF:
        return 0x0178; // y with diaeresis
    case 0x0131:
        return 'I'; // dotless i
    case 0x017F:
        return 'S'; // long s
    case 0x03C2:
        return 0x03A3; // final sigma
    case 0x03AC:
        return 0x0386;
    case 0x03AD:
        return 0x0388;
    case 0x03AE:
        return 0x0389;
    case 0x03AF:
        return 0x038A;
    case 0x03CC:
        return 0x038C;
    case 0x03CD:
        return 0x038E;
    case 0x03CE:
        return 0x038F;
    case 0x04CF:
        return 0x04C0;
    default:
        break;
    }
    CasePair pair{};
    if (AlternatingPairEvenUpper(codePoint, pair) || AlternatingPairOddUpper(codePoint, pair))
        return pair.Upper;
    return codePoint;
}

char32_t ToLowerSimple(char32_t codePoint)
{
    if (codePoint < 0x80)
        return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 32 : codePoint;
    // 0xD7 is the multiplication sign, and 0x03A2 is an unassigned gap in the Greek capitals;
    // adding 32 to it would give the final sigma.
    if ((codePoint >= 0xC0 && codePoint <= 0xDE && codePoint != 0xD7) ||
        (codePoint >= 0x0391 && codePoint <= 0x03AB && codePoint != 0x03A2) ||
        (codePoint >= 0x0410 && codePoint <= 0x042F))
        return codePoint + 32;
    if (codePoint >= 0x0400 && codePoint <= 0x040F)
        return codePoint + 80;
    switch (codePoint)
    {
    case 0x0178:
        return 0xFF;
    case 0x0130:
        return 'i'; // capital I with dot above
    case 0x0386:
        return 0x03AC;
    case 0x0388:
        return 0x03AD;
    case 0x0389:
        return 0x03AE;
    case 0x038A:
        return 0x03AF;
    case 0x038C:
        return 0x03CC;
    case 0x038E:
        return 0x03CD;
    case 0x038F:
        return 0x03CE;
    case 0x04C0:
        return 0x04CF;
    default:
        break;
    }
    CasePair pair{};
    // The pair is the same whichever half was passed in, so a letter that is already lower case
    // returns itself.
    if (AlternatingPairEvenUpper(codePoint, pair) || AlternatingPairOddUpper(codePoint, pair))
        return pair.Lower;
    return codePoint;
}

std::string Utf8ToUpper(std::string_view text)
{
    // The byte length can change, as when the two-byte long s becomes a one-byte S, so byte
    // offsets into the input do not carry over to the result.
    std::string output;
    output.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        AppendUtf8(output, ToUpperSimple(DecodeUtf8(text, offset)));
    return output;
}

std::string Utf8ToLower(std::string_view text)
{
    std::string output;
    output.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        AppendUtf8(output, ToLowerSimple(DecodeUtf8(text, offset)));
    return output;
}

} // namespace Engine
