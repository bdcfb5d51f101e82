/*
 * Text helpers for random ids, padding, English ordinal suffixes and natural sorting. Sorting cuts
 * both texts into alternating digit and non-digit runs and compares them pairwise until one pair
 * differs. The padding overload that returns a string works in the static StringBuilder, which is
 * shared by all callers and has no locking.
 */
#include "utils/formatting/StringHelper.h"

#include <array>
#include <random>

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/Utf8.h"
#include "core/extensions/CompressionExtensions.h"

namespace Vesk::Utils::Helpers::StringHelper
{
namespace
{
// Base64 turns 16 bytes into 24 characters, two of them "=" padding, which leaves 22.
constexpr int32_t MAX_GUID_LENGTH = 22;

std::array<uint8_t, 16> NewRandomUuidBytes()
{
    static std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4)
    {
        // Each draw supplies four bytes, lowest first, so four draws fill the array.
        const uint32_t word = device();
        for (size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // variant 1
    return bytes;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

char LowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Digit runs as numbers of any length: leading zeros dropped, then longer is larger, then digit by digit.
int CompareDigitRuns(std::string_view a, std::string_view b)
{
    const auto stripZeros = [](std::string_view run) {
        // A run of zeros only becomes empty, so "0" and "000" compare as equal.
        const size_t first = run.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : run.substr(first);
    };
    const std::string_view left = stripZeros(a);
    const std::string_view right = stripZeros(b);
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    // With equal lengths and no leading zeros, character order is also numeric order.
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CompareTextRuns(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
    {
        const char left = LowerAscii(a[i]);
        const char right = LowerAscii(b[i]);
        // Compared as unsigned, so bytes of non-ASCII UTF-8 characters sort after ASCII whether or
        // not char is signed.
        if (left != right)
            return static_cast<unsigned char>(left) < static_cast<unsigned char>(right) ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    // Equal ignoring case: lower case sorts first, as culture-aware comparison does.
    return order < 0 ? 1 : (order > 0 ? -1 : 0);
}

// Needs marker to be inside the text. It moves marker past the run, by at least one character,
// which lets the loop in CompareAlphanum end.
std::string_view NextRun(std::string_view text, size_t& marker)
{
    const size_t start = marker;
    const bool digits = IsDigit(text[marker]);
    while (marker < text.size() && IsDigit(text[marker]) == digits)
        ++marker;
    return text.substr(start, marker - start);
}
} // namespace

std::string& StringBuilder()
{
    static std::string builder = [] {
        std::string initial;
        initial.reserve(50);
        return initial;
    }();
    return builder;
}

void ResetStringBuilder() { StringBuilder().clear(); }

std::string GetGloballyUniqueID(int32_t length)
{
    if (length > MAX_GUID_LENGTH)
        throw Engine::ArgumentOutOfRangeException("Max Guid length is 22! Entered: " + std::to_string(length));
    if (length < 1)
        return {};
    std::string id;
    // Dropping "+" and "/" can leave too few characters. The id is then started over from a new
    // UUID rather than extended, so a result always comes from a single one.
    while (static_cast<int32_t>(id.size()) < length)
    {
        const auto bytes = NewRandomUuidBytes();
        id.clear();
        for (char character : Vesk::Core::ExtensionMethods::CompressionExtensions::ToBase64(bytes))
            if (character != '=' && character != '+' && character != '/')
                id += character;
    }
    return id.substr(0, static_cast<size_t>(length));
}

void AddLeadingChars(std::string_view str, char32_t c, int32_t length, std::string& builder)
{
    // The length counts characters rather than bytes, so multi-byte letters pad correctly. A text
    // already long enough is appended whole, never cut.
    const auto current = static_cast<int64_t>(Engine::Utf8Length(str));
    for (int64_t missing = length - current; missing > 0; --missing)
        Engine::AppendUtf8(builder, c);
    builder.append(str);
}

std::string AddLeadingChars(std::string_view str, char32_t c, int32_t length)
{
    // The shared builder is cleared before str is read, so str must not be a view into it. The
    // caller gets a copy.
    ResetStringBuilder();
    AddLeadingChars(str, c, length, StringBuilder());
    return StringBuilder();
}

std::string GetOrdinalSuffix(int32_t num)
{
    if (num < 1)
        return {};
    // The last two digits are checked first because 11 to 13 are exceptions: 111 gives "th", while
    // 22 gives "nd".
    const int32_t lastTwo = num % 100;
    const int32_t last = num % 10;
    if ((lastTwo >= 11 && lastTwo <= 13) || last < 1 || last > 3)
        return "th";
    static constexpr const char* SUFFIXES[] = {"st", "nd", "rd"};
    return SUFFIXES[last - 1];
}

int32_t CompareAlphanum(std::string_view x, std::string_view y)
{
    size_t markerX = 0;
    size_t markerY = 0;
    while (markerX < x.size() && markerY < y.size())
    {
        const std::string_view runX = NextRun(x, markerX);
        const std::string_view runY = NextRun(y, markerY);
        // Numbers count as numbers only when both runs are digits: "a2" sorts before "a10" because
        // 2 < 10. A digit run against text is compared by character.
        const int order =
            IsDigit(runX[0]) && IsDigit(runY[0]) ? CompareDigitRuns(runX, runY) : CompareTextRuns(runX, runY);
        if (order != 0)
            return order;
    }
    // Reached when all paired runs are equal. The shorter text sorts first, so "a1" precedes
    // "a01". The result can be any int, so callers should use only its sign.
    return static_cast<int32_t>(static_cast<int64_t>(Engine::Utf8Length(x)) -
                                static_cast<int64_t>(Engine::Utf8Length(y)));
}

int32_t AlphanumComparatorFast::Compare(const Engine::Any& x, const Engine::Any& y) const
{
    const auto* textX = x.Peek<std::string>();
    const auto* textY = y.Peek<std::string>();
    // Values that do not both hold a std::string count as equal.
    if (textX == nullptr || textY == nullptr)
        return 0;
    return CompareAlphanum(*textX, *textY);
}

} // namespace Vesk::Utils::Helpers::StringHelper
