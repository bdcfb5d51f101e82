/*
 * Searches, cuts, pads and title-cases UTF-8 texts, measuring lengths in code points rather than
 * bytes. Steps that judge single characters first decode to UTF-32, while the case-sensitive
 * search stays on the bytes. Nicify splits an identifier into words, passes them to ToTitleCase
 * and encodes the result again; ToTitleCase in turn rests on the character tests at the top, which
 * sort code points into letters, marks and separators. No state is kept between calls.
 */
#include "core/extensions/StringExtensions.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/Utf8.h"

namespace Vesk::Core::ExtensionMethods::StringExtensions
{

namespace
{

bool IsCombiningMark(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Word separators of title casing: white space, controls, punctuation and symbols (the apostrophe is
// handled by the caller). Outside ASCII the common punctuation and symbol blocks are covered.
bool IsWordSeparator(char32_t c)
{
    if (IsWhiteSpace(c) || IsControl(c))
        return true;
    // Digits and the apostrophe do not end a word, so "a2b" stays one word and becomes "A2b". The
    // underscore does end one.
    if (c < 0x80)
        return !(c >= U'a' && c <= U'z') && !(c >= U'A' && c <= U'Z') && !IsAsciiDigit(c) && c != U'\'';
    // The Latin-1 symbols separate words except for the letter-like ones, the superscript digits
    // and the fractions. The multiplication and division signs are listed singly because they sit
    // among accented letters.
    return (c >= 0x00A1 && c <= 0x00BF && c != 0x00AA && c != 0x00B5 && c != 0x00BA && c != 0x00B2 && c != 0x00B3 &&
            c != 0x00B9 && c != 0x00BC && c != 0x00BD && c != 0x00BE) ||
           c == 0x00D7 || c == 0x00F7 || (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E) ||
           (c >= 0x20A0 && c <= 0x20CF) || (c >= 0x2190 && c <= 0x2BFF) || (c >= 0x3001 && c <= 0x3003) ||
           (c >= 0x3008 && c <= 0x3020) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0x1F000 && c <= 0x1FAFF);
}

bool IsLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // Outside ASCII a letter is whatever is neither separator nor mark, so ideographs count too.
    // Widening either of those tests therefore narrows this one.
    return !IsWordSeparator(c) && !IsCombiningMark(c);
}

// Lower-case means that upper-casing changes the character. U+00DF (sharp s) is named separately
// because the simple one-to-one mapping has no other character for it.
bool IsLowerLetter(char32_t c) { return Engine::ToUpperSimple(c) != c || c == 0x00DF; }

// The regular-expression word character: letters, marks, digits and connector punctuation.
bool IsRegexWordChar(char32_t c) { return IsLetter(c) || IsCombiningMark(c) || IsAsciiDigit(c) || c == U'_'; }

void AppendLowered(std::u32string& output, std::u32string_view part)
{
    for (char32_t c : part)
        output.push_back(Engine::ToLowerSimple(c));
}

// Title case as the invariant culture does it: the first letter of a word upper-case, the rest lower-case,
// unless the rest holds no lower-case letter (acronyms stay); after an apostrophe the word goes on
// lower-case.
std::u32string ToTitleCase(std::u32string_view text)
{
    std::u32string output;
    output.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        char32_t c = text[i];
        // Digits and marks outside a word are copied here without starting one, so the next letter
        // is still a first letter: "2nd" becomes "2Nd".
        if (!IsLetter(c))
        {
            output.push_back(c);
            ++i;
            continue;
        }
        output.push_back(Engine::ToUpperSimple(c));
        // The first letter is already written and stays out of the part copied later, but its
        // original case still counts: "mAX" becomes "Max", while "MAX" is kept as an acronym.
        bool hasLowerCase = IsLowerLetter(c);
        ++i;
        size_t partStart = i;
        while (i < text.size())
        {
            char32_t next = text[i];
            if (IsLetter(next))
            {
                hasLowerCase = hasLowerCase || IsLowerLetter(next);
                ++i;
            }
            else if (next == U'\'')
            {
                // The part written here includes the apostrophe. Setting hasLowerCase afterwards
                // forces the remainder to lower case even in capitals: "O'NEIL" gives "O" and "'"
                // unchanged, then "neil".
                ++i;
                std::u32string_view part = text.substr(partStart, i - partStart);
                if (hasLowerCase)
                    AppendLowered(output, part);
                else
                    output.append(part);
                partStart = i;
                hasLowerCase = true;
            }
            else if (!IsWordSeparator(next))
                ++i;
            else
                break;
        }
        std::u32string_view part = text.substr(partStart, i - partStart);
        if (hasLowerCase)
            AppendLowered(output, part);
        else
            output.append(part);
        if (i < text.size())
            output.push_back(text[i++]);
    }
    return output;
}

// Maps each code point to exactly one other, so the text keeps its length. Both sides of a
// comparison must go through it to match.
std::u32string FoldCase(std::u32string text)
{
    for (char32_t& c : text)
        c = Engine::ToUpperSimple(c);
    return text;
}

} // namespace

bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool Contains(std::optional<std::string_view> source, std::optional<std::string_view> toCheck,
              StringComparison comparison)
{
    // The order of the checks decides the result: a null source gives false even when toCheck is
    // null as well, and an unknown comparison throws even when toCheck is empty.
    if (!source)
        return false;
    if (!toCheck)
        throw Engine::ArgumentNullException("Value cannot be null.", "value");
    bool ignoreCase = false;
    switch (comparison)
    {
    case StringComparison::CurrentCulture:
    case StringComparison::InvariantCulture:
    case StringComparison::Ordinal:
        break;
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase:
        ignoreCase = true;
        break;
    default:
        throw Engine::ArgumentException("The string comparison type passed in is currently not supported.",
                                        "comparisonType");
    }
    if (toCheck->empty())
        return true;
    // Bytes can be searched directly, since in valid UTF-8 the encoding of one character never
    // begins inside that of another.
    if (!ignoreCase)
        return source->find(*toCheck) != std::string_view::npos;
    std::u32string haystack = FoldCase(Engine::DecodeUtf8(*source));
    std::u32string needle = FoldCase(Engine::DecodeUtf8(*toCheck));
    return haystack.find(needle) != std::u32string::npos;
}

std::string Nicify(std::string_view text)
{
    std::u32string codePoints = Engine::DecodeUtf8(text);
    std::u32string spaced;
    // Twice the size is the upper bound: at most one space is added before each character.
    spaced.reserve(codePoints.size() * 2);
    for (size_t i = 0; i < codePoints.size(); ++i)
    {
        char32_t c = codePoints[i];
        // An upper-case ASCII letter that does not start a word gets a space before it.
        if (c >= U'A' && c <= U'Z' && i > 0 && IsRegexWordChar(codePoints[i - 1]))
            spaced.push_back(U' ');
        spaced.push_back(c == U'_' ? U' ' : c);
    }
    return Engine::EncodeUtf8(ToTitleCase(spaced));
}

std::optional<std::string> Truncate(std::optional<std::string_view> value, int maxLength, bool addDotsToEnd)
{
    if (!value)
        return std::nullopt;
    // Comparing as signed 64-bit keeps a negative maxLength negative. An empty value returns here
    // before the range check, so it never throws.
    if (value->empty() || static_cast<int64_t>(Engine::Utf8Length(*value)) <= maxLength)
        return std::string(*value);
    if (maxLength < 0)
        throw Engine::ArgumentOutOfRangeException("Length cannot be less than zero.", "length");
    // The dots come on top of maxLength: "abcdef" cut to 3 gives "abc...", six characters long.
    std::string result = Engine::Utf8Substring(*value, 0, static_cast<size_t>(maxLength));
    if (addDotsToEnd)
        result += "...";
    return result;
}

std::string EnsureConstantLength(std::optional<std::string_view> str, int constantLength,
                                 std::optional<char32_t> paddingCharacter,
                                 std::optional<std::string_view> truncationIndicator)
{
    std::string_view text = str.value_or(std::string_view());
    int64_t length = static_cast<int64_t>(Engine::Utf8Length(text));
    if (length > constantLength)
    {
        int64_t indicatorLength =
            truncationIndicator ? static_cast<int64_t>(Engine::Utf8Length(*truncationIndicator)) : 0;
        // The indicator counts towards the fixed length: "abcdef" at length 4 with "~" keeps 3
        // characters and gives "abc~". At length 0 the same call has -1 left and throws; without
        // an indicator it returns an empty text.
        int64_t kept = constantLength - indicatorLength;
        if (kept < 0)
            throw Engine::ArgumentOutOfRangeException("Length cannot be less than zero.", "length");
        std::string result = Engine::Utf8Substring(text, 0, static_cast<size_t>(kept));
        if (truncationIndicator)
            result.append(*truncationIndicator);
        return result;
    }
    std::string result(text);
    // The padding is a single code point, possibly several bytes, so the loop counts code points
    // and each turn adds exactly one to the length.
    std::string padding = Engine::EncodeUtf8(paddingCharacter.value_or(U' '));
    for (int64_t i = length; i < constantLength; ++i)
        result += padding;
    return result;
}

bool IsNullEmptyOrWhitespace(std::optional<std::string_view> str)
{
    if (!str)
        return true;
    std::u32string codePoints = Engine::DecodeUtf8(*str);
    // An empty text has no character that could fail the test, so all_of answers true for it
    // without a separate check.
    return std::all_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return IsWhiteSpace(c); });
}

} // namespace Vesk::Core::ExtensionMethods::StringExtensions
