/*
 * Formats numbers as culture-invariant text from .NET-style format strings. ReadStandardFormat
 * decides whether a format is a letter with an optional precision or a custom pattern. Most paths
 * first turn the value into a DecimalNumber, round it with RoundAtDigit and lay its digits out
 * with GeneralText, ExponentText, FixedText or ApplyCustomPattern. Fixed and grouped floating text
 * instead comes from fmt through FormatFixed, which works on the value itself. Integers arrive as
 * a sign and a magnitude, so the most negative 64-bit value needs no special case.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{
namespace
{

// Significant digits .NET uses before applying a custom pattern.
constexpr int DOUBLE_CUSTOM_PRECISION = 15;
// Seven digits hide binary noise: 0.1f is read as 0.1, where nine digits would give 0.100000001.
constexpr int FLOAT_CUSTOM_PRECISION = 7;
// Digits that guarantee a round trip: the shortest text switches to exponent form only beyond them.
constexpr int DOUBLE_ROUND_TRIP_DIGITS = 17;
// With 9 as the limit, 1e8f prints as "100000000" and 1e9f as "1E+09".
constexpr int FLOAT_ROUND_TRIP_DIGITS = 9;

// Thrown for a standard letter the value's type does not support, such as "D" on a floating value.
constexpr const char* BAD_FORMAT_MESSAGE = "Format specifier was invalid.";

/// A decimal value 0.D1D2... x 10^Scale; empty Digits means zero. Trailing zeros are trimmed.
struct DecimalNumber
{
    bool Negative = false;
    bool Floating = false; // floating values keep their sign when they round to zero (-0)
    // ASCII digits without a leading zero, so the first one is the most significant. Code tests
    // this for emptiness to recognise zero.
    std::string Digits;
    // Position of the point relative to the start of Digits: 12.5 is "125" with Scale 2, 1200 is
    // "12" with Scale 4, and 0.05 is "5" with Scale -1.
    int Scale = 0;
};

/// The digits of a decimal before and after its point (the first empty when there are none).
struct PointSplit
{
    std::string IntegerDigits;
    std::string FractionDigits;
};

// Restores the zeros that the scaled form leaves out. "12345" with Scale 3 gives "123" and "45";
// "12" with Scale 4 gives "1200" and nothing; "5" with Scale -2 gives nothing and "005".
PointSplit SplitAtPoint(const DecimalNumber& number)
{
    const std::string& digits = number.Digits;
    PointSplit split;
    if (number.Scale > 0)
    {
        const size_t kept = std::min(digits.size(), static_cast<size_t>(number.Scale));
        split.IntegerDigits = digits.substr(0, kept);
        split.IntegerDigits.append(static_cast<size_t>(number.Scale) - kept, '0');
        split.FractionDigits = digits.substr(kept);
    }
    else
    {
        split.FractionDigits.assign(static_cast<size_t>(-number.Scale), '0');
        split.FractionDigits += digits;
    }
    return split;
}

// Dropping trailing digits leaves Scale alone because it counts from the front. Zero gets Scale 0,
// so it has a single form apart from its sign.
void TrimTrailingZeros(DecimalNumber& number)
{
    while (!number.Digits.empty() && number.Digits.back() == '0')
        number.Digits.pop_back();
    if (number.Digits.empty())
        number.Scale = 0;
}

// Reads "d.ddde+XX" (as std::to_chars and fmt write it) into digits and scale.
void ReadScientific(std::string_view text, DecimalNumber& number)
{
    number.Digits.clear();
    size_t index = 0;
    // The point is skipped, not recorded: in this form it always follows the first digit, so the
    // exponent alone fixes the scale.
    for (; index < text.size() && text[index] != 'e'; ++index)
    {
        if (text[index] >= '0' && text[index] <= '9')
            number.Digits.push_back(text[index]);
    }
    int exponent = 0;
    if (index < text.size())
    {
        size_t start = index + 1;
        // std::from_chars accepts a minus sign but not a plus, so the plus has to be stepped over
        // or the exponent would stay 0.
        if (start < text.size() && text[start] == '+')
            ++start;
        std::from_chars(text.data() + start, text.data() + text.size(), exponent);
    }
    // The text has one digit before its point while DecimalNumber has none, hence the extra one:
    // "1.5e+00" becomes "15" with Scale 1.
    number.Scale = exponent + 1;
    // A leading zero only appears for zero itself.
    while (!number.Digits.empty() && number.Digits.front() == '0')
    {
        number.Digits.erase(number.Digits.begin());
        --number.Scale;
    }
    TrimTrailingZeros(number);
}

// Takes the fewest digits that read back as the same value, so 0.1 gives just "1" with Scale 0.
// The sign is read with signbit because a comparison with 0 would miss negative zero.
template <class F> DecimalNumber ShortestDecimal(F value)
{
    DecimalNumber number;
    number.Negative = std::signbit(value);
    number.Floating = true;
    if (value == 0)
        return number;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
    ReadScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), number);
    return number;
}

// Rounds to a number of significant digits, one of which stands before the point, hence the minus
// one. 123456 at 3 digits is written "1.23e+05" and read as "123" with Scale 6.
template <class F> DecimalNumber PrecisionDecimal(F value, int significantDigits)
{
    DecimalNumber number;
    number.Negative = std::signbit(value);
    number.Floating = true;
    if (value == 0)
        return number;
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
    ReadScientific(text, number);
    return number;
}

DecimalNumber IntegerDecimal(bool negative, uint64_t magnitude)
{
    DecimalNumber number;
    number.Negative = negative && magnitude != 0;
    if (magnitude == 0)
        return number;
    number.Digits = std::to_string(magnitude);
    // Must be taken before the zeros are trimmed: 1200 has four digits, so it becomes "12" with
    // Scale 4.
    number.Scale = static_cast<int>(number.Digits.size());
    TrimTrailingZeros(number);
    return number;
}

// Keeps `position` digits after the point 0.D..., rounding the dropped part half up on its first digit.
void RoundAtDigit(DecimalNumber& number, int position)
{
    // Callers count `position` from the first significant digit, not from the decimal point, so to
    // keep n decimals they pass Scale + n.
    auto& digits = number.Digits;
    // The cut lies before the first digit by at least one place, so the value is under a tenth of
    // the last kept unit and becomes zero. For 0.0001 at two decimals, Scale -3 gives position -1.
    if (position < 0)
        digits.clear();
    else if (static_cast<size_t>(position) < digits.size())
    {
        const bool roundUp = digits[static_cast<size_t>(position)] >= '5';
        digits.resize(static_cast<size_t>(position));
        if (roundUp)
        {
            size_t index = digits.size();
            // Carries over trailing nines by cutting them off and raising the digit before them:
            // 1.996 at two decimals keeps "199", cuts to "1" and ends as "2".
            while (index > 0 && digits[index - 1] == '9')
                --index;
            if (index > 0)
            {
                digits.resize(index);
                ++digits[index - 1];
            }
            else
            {
                // Nothing but nines was kept, or no digit at all, so the carry makes a new leading
                // digit: 9.97 at one decimal goes from "99" to "1" with Scale 2, which is 10.
                // Likewise 0.6 at no decimals becomes 1.
                digits = "1";
                ++number.Scale;
            }
        }
    }
    TrimTrailingZeros(number);
    // An integer that rounds to zero loses its minus sign; a floating value keeps it for the
    // caller to decide.
    if (digits.empty() && !number.Floating)
        number.Negative = false;
}

// Inserts "," between groups of three digits of an all-digit text.
std::string Grouped(std::string_view digits)
{
    std::string result;
    result.reserve(digits.size() + digits.size() / 3);
    for (size_t index = 0; index < digits.size(); ++index)
    {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5. The index test prevents a leading comma. The text
        // must carry no sign, as that would shift the count.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            result.push_back(',');
        result.push_back(digits[index]);
    }
    return result;
}

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for stray bytes).
size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

constexpr std::string_view PER_MILLE = "\xE2\x80\xB0";

// ---- Custom patterns ----

std::vector<std::string_view> SplitSections(std::string_view pattern)
{
    // Semicolons separate sections unless quoted or escaped, so "0;'a;b'" has two. The result
    // holds at least one section, possibly empty, and its views point into `pattern`, which must
    // outlive them.
    std::vector<std::string_view> sections;
    size_t start = 0;
    size_t index = 0;
    while (index < pattern.size())
    {
        const char ch = pattern[index];
        if (ch == '\'' || ch == '"')
        {
            ++index;
            while (index < pattern.size() && pattern[index] != ch)
                ++index;
            if (index < pattern.size())
                ++index;
        }
        else if (ch == '\\')
            index += index + 1 < pattern.size() ? 2 : 1;
        else if (ch == ';')
        {
            sections.push_back(pattern.substr(start, index - start));
            start = ++index;
        }
        else
            ++index;
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

struct SectionLayout
{
    int DigitCount = 0;      // '0' and '#' placeholders
    int DecimalPos = -1;     // placeholders before the decimal point
    // INT_MAX means no '0' was met; the comparison with DecimalPos in ApplyCustomPattern then
    // yields no minimum of integer digits.
    int FirstZero = INT_MAX; // index of the first '0'
    int LastZero = 0;        // index after the last '0'
    bool GroupSeparators = false;
    int ScaleAdjust = 0; // powers of ten from '%', per mille and scaling commas
};

SectionLayout ReadLayout(std::string_view section)
{
    // Measures a section without writing anything. It has to skip quoted and escaped text just as
    // the output loop does, or the placeholder counts of the two would disagree.
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    size_t index = 0;
    while (index < section.size())
    {
        const char ch = section[index++];
        switch (ch)
        {
        case '#':
            ++layout.DigitCount;
            break;
        case '0':
            if (layout.FirstZero == INT_MAX)
                layout.FirstZero = layout.DigitCount;
            ++layout.DigitCount;
            layout.LastZero = layout.DigitCount;
            break;
        case '.':
            if (layout.DecimalPos < 0)
                layout.DecimalPos = layout.DigitCount;
            break;
        case ',':
            // Commas between digits group; commas right before the point (or the end) divide by 1000 each.
            if (layout.DigitCount > 0 && layout.DecimalPos < 0)
            {
                if (thousandPos >= 0)
                {
                    // No placeholder came since the last comma, so this one extends the run. A
                    // comma at a new position instead proves the earlier run stood between digits,
                    // which means grouping.
                    if (thousandPos == layout.DigitCount)
                    {
                        ++thousandCount;
                        break;
                    }
                    layout.GroupSeparators = true;
                }
                thousandPos = layout.DigitCount;
                thousandCount = 1;
            }
            break;
        case '%':
            layout.ScaleAdjust += 2;
            break;
        case '\'':
        case '"':
            while (index < section.size() && section[index++] != ch)
            {
            }
            break;
        case '\\':
            if (index < section.size())
                index += SequenceLength(static_cast<unsigned char>(section[index]));
            break;
        default:
            if (section.substr(index - 1, PER_MILLE.size()) == PER_MILLE)
            {
                layout.ScaleAdjust += 3;
                // The sign is three bytes long and the first is already consumed, so only the
                // other two are skipped.
                index += PER_MILLE.size() - 1;
            }
            break;
        }
    }
    if (layout.DecimalPos < 0)
        layout.DecimalPos = layout.DigitCount;
    if (thousandPos >= 0)
    {
        // Only here is the meaning of the last comma run known. In "#,##0" the run is at 1 and the
        // point at 4, so it groups. In "0,," both are at 1 and two commas take six powers of ten
        // off: 1234567890 prints as "1235".
        if (thousandPos == layout.DecimalPos)
            layout.ScaleAdjust -= thousandCount * 3;
        else
            layout.GroupSeparators = true;
    }
    return layout;
}

size_t PickSection(const std::vector<std::string_view>& sections, size_t wanted)
{
    // A missing or empty section falls back to the first one, so "0;;" treats negative values and
    // zero like positive ones.
    return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
}

std::string ApplyCustomPattern(DecimalNumber number, std::string_view pattern)
{
    // Works in three steps: choose a section by sign, round the number to that section's decimals,
    // then walk the section and replace placeholders by digits. The number is taken by value
    // because scaling and rounding change it.
    const auto sections = SplitSections(pattern);
    const bool hasNegativeSection = sections.size() > 1 && !sections[1].empty();
    size_t section = PickSection(sections, number.Digits.empty() ? 2 : number.Negative ? 1 : 0);

    SectionLayout layout;
    // Runs at most twice. A second pass happens only with the digits already empty, so the scale
    // adjustment is not applied again.
    while (true)
    {
        layout = ReadLayout(sections[section]);
        if (!number.Digits.empty())
        {
            number.Scale += layout.ScaleAdjust;
            // DigitCount - DecimalPos is the number of decimal placeholders. For 2.345 and "0.00"
            // that is 2, so three digits stay and 2.35 results.
            RoundAtDigit(number, number.Scale + layout.DigitCount - layout.DecimalPos);
            if (number.Digits.empty())
            {
                // A value that rounds to nothing is shown by the zero section: -0.01 with
                // "0.0;(0.0)" starts in the second section, rounds to zero and falls back to the
                // first, giving "0.0".
                const size_t zeroSection = PickSection(sections, 2);
                if (zeroSection != section)
                {
                    section = zeroSection;
                    continue;
                }
            }
        }
        else
        {
            if (!number.Floating)
                number.Negative = false;
            number.Scale = 0;
        }
        break;
    }

    auto [integerDigits, fractionDigits] = SplitAtPoint(number);
    const int integerPlaces = layout.DecimalPos;
    // The outermost '0' on each side sets the minimum length, and any '#' inside it pads as well.
    // In "#,##0.00" the zeros span placeholders 3 to 6 around a point at 4, so there is at least
    // one integer digit and two decimals.
    const int minIntegerDigits = layout.FirstZero < layout.DecimalPos ? layout.DecimalPos - layout.FirstZero : 0;
    const int minFractionDigits = layout.LastZero > layout.DecimalPos ? layout.LastZero - layout.DecimalPos : 0;
    if (static_cast<int>(integerDigits.size()) < minIntegerDigits)
        integerDigits.insert(0, static_cast<size_t>(minIntegerDigits) - integerDigits.size(), '0');
    if (static_cast<int>(fractionDigits.size()) < minFractionDigits)
        fractionDigits.append(static_cast<size_t>(minFractionDigits) - fractionDigits.size(), '0');

    const int integerLength = static_cast<int>(integerDigits.size());
    std::string output;
    auto emitIntegerDigit = [&](int digitIndex) {
        output.push_back(integerDigits[static_cast<size_t>(digitIndex)]);
        // Counted from the right over the padded digits, so padding zeros are grouped too: 12 with
        // "0,000" gives "0,012".
        const int remaining = integerLength - 1 - digitIndex;
        if (layout.GroupSeparators && remaining > 0 && remaining % 3 == 0)
            output.push_back(',');
    };

    const std::string_view text = sections[section];
    int placeholder = 0; // placeholders met so far
    size_t fractionIndex = 0;
    bool pointSeen = false;
    size_t index = 0;
    while (index < text.size())
    {
        const char ch = text[index++];
        switch (ch)
        {
        case '#':
        case '0':
            if (!pointSeen && placeholder < integerPlaces)
            {
                // Right-align the integer digits; any surplus goes out at the first placeholder.
                const int offset = integerLength - integerPlaces;
                // For 1234 and "#0" the offset is 2: the first placeholder writes "123" and the
                // second "4". With fewer digits than placeholders the offset is negative and the
                // leading placeholders write nothing, as for 5 with "##0".
                if (placeholder == 0 && offset > 0)
                {
                    for (int digit = 0; digit <= offset; ++digit)
                        emitIntegerDigit(digit);
                }
                else if (placeholder + offset >= 0)
                    emitIntegerDigit(placeholder + offset);
            }
            else if (fractionIndex < fractionDigits.size())
                output.push_back(fractionDigits[fractionIndex++]);
            ++placeholder;
            break;
        case '.':
            if (!pointSeen)
            {
                pointSeen = true;
                // Optional decimals take the point with them: 3 with "0.##" prints "3", while
                // "0.00" has been padded and prints "3.00".
                if (!fractionDigits.empty())
                    output.push_back('.');
            }
            break;
        // Commas already took effect through the layout, as grouping or scaling, and are not
        // copied.
        case ',':
            break;
        case '\'':
        case '"':
            while (index < text.size() && text[index] != ch)
                output.push_back(text[index++]);
            if (index < text.size())
                ++index;
            break;
        case '\\':
            if (index < text.size())
            {
                // Copies a whole UTF-8 character after the backslash. The limit matters for a
                // sequence cut short by the end of the section.
                const size_t length =
                    std::min(SequenceLength(static_cast<unsigned char>(text[index])), text.size() - index);
                output.append(text.substr(index, length));
                index += length;
            }
            break;
        default:
            output.push_back(ch);
            break;
        }
    }

    // A pattern with its own negative section shows the sign itself: -2.5 with "0.0;(0.0)" gives
    // "(2.5)". Otherwise the minus goes before everything, literal text included.
    if (number.Negative && section == 0 && !hasNegativeSection && (number.Scale != 0 || !output.empty()))
        output.insert(output.begin(), '-');
    return output;
}

// ---- Standard formats ----

/// "G" layout of digits: fixed unless the exponent reaches maxDigits or drops below -4.
std::string GeneralText(const DecimalNumber& number, int maxDigits, char exponentChar)
{
    std::string text;
    if (number.Negative)
        text.push_back('-');
    const auto& digits = number.Digits;
    if (digits.empty())
    {
        text.push_back('0');
        return text;
    }
    const int scale = number.Scale;
    // Scale is one more than the exponent, so -3 is the last fixed case: 0.0001 stays as it is and
    // 0.00001 becomes "1E-05".
    if (scale > maxDigits || scale < -3)
    {
        text.push_back(digits[0]);
        if (digits.size() > 1)
        {
            text.push_back('.');
            text.append(digits, 1);
        }
        const int exponent = scale - 1;
        text.push_back(exponentChar);
        text.push_back(exponent < 0 ? '-' : '+');
        text += fmt::format("{:02}", exponent < 0 ? -exponent : exponent);
        return text;
    }
    if (scale <= 0)
    {
        text += "0.";
        text.append(static_cast<size_t>(-scale), '0');
        text += digits;
        return text;
    }
    const size_t kept = std::min(digits.size(), static_cast<size_t>(scale));
    text.append(digits, 0, kept);
    // Puts back integer zeros that trimming removed: "12" with Scale 4 prints as "1200".
    text.append(static_cast<size_t>(scale) - kept, '0');
    if (kept < digits.size())
    {
        text.push_back('.');
        text.append(digits, kept);
    }
    return text;
}

/// "E" layout: one digit, `precision` decimals, the exponent with a sign and at least three digits.
std::string ExponentText(DecimalNumber number, int precision, char exponentChar)
{
    // One more than the precision, for the digit before the point. A carry can move the exponent:
    // 9996 at precision 2 becomes "1.00E+004".
    RoundAtDigit(number, precision + 1);
    std::string text;
    if (number.Negative)
        text.push_back('-');
    std::string digits = number.Digits.empty() ? std::string("0") : number.Digits;
    // Pads with zeros to the full width, because the digits come trimmed. Zero starts from "0", so
    // at precision 2 it prints as "0.00E+000".
    digits.resize(static_cast<size_t>(precision) + 1, '0');
    text.push_back(digits[0]);
    if (precision > 0)
    {
        text.push_back('.');
        text.append(digits, 1);
    }
    const int exponent = number.Digits.empty() ? 0 : number.Scale - 1;
    text.push_back(exponentChar);
    text.push_back(exponent < 0 ? '-' : '+');
    text += fmt::format("{:03}", exponent < 0 ? -exponent : exponent);
    return text;
}

/// Fixed text of a rounded decimal, with grouping when asked.
std::string FixedText(DecimalNumber number, int decimals, bool grouping)
{
    RoundAtDigit(number, number.Scale + decimals);
    auto [integerDigits, fractionDigits] = SplitAtPoint(number);
    if (integerDigits.empty())
        integerDigits = "0";
    // Only lengthens the text, since rounding above left at most `decimals` digits: 1234 at two
    // decimals gets "00".
    fractionDigits.resize(static_cast<size_t>(decimals), '0');
    std::string text = number.Negative ? "-" : "";
    text += grouping ? Grouped(integerDigits) : integerDigits;
    if (decimals > 0)
        text += "." + fractionDigits;
    return text;
}

struct StandardFormat
{
    bool IsStandard = false;
    char Letter = 0;
    int Precision = -1; // -1 when absent
};

StandardFormat ReadStandardFormat(std::string_view format)
{
    StandardFormat result;
    // An empty format means "G" without a precision.
    if (format.empty())
    {
        result.IsStandard = true;
        result.Letter = 'G';
        return result;
    }
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return result;
    const std::string_view rest = format.substr(1);
    // Anything but digits after the letter makes the format a custom pattern. Nine digits at most
    // also keeps the precision within an int.
    if (rest.size() > 9 || !std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return result;
    result.IsStandard = true;
    result.Letter = letter;
    if (!rest.empty())
        std::from_chars(rest.data(), rest.data() + rest.size(), result.Precision);
    return result;
}

template <class F> std::string FormatFloating(F value, std::string_view format)
{
    if (std::isnan(value))
        return NAN_TEXT;
    if (std::isinf(value))
        return value < 0 ? NEGATIVE_INFINITY_TEXT : POSITIVE_INFINITY_TEXT;
    constexpr bool isFloat = std::is_same_v<F, float>;
    const StandardFormat standard = ReadStandardFormat(format);
    if (!standard.IsStandard)
        return ApplyCustomPattern(PrecisionDecimal(value, isFloat ? FLOAT_CUSTOM_PRECISION : DOUBLE_CUSTOM_PRECISION),
                                  format);

    // Clearing this bit turns an ASCII lower-case letter into upper case, which is enough as
    // ReadStandardFormat admits only letters. The original case still picks 'E' or 'e'.
    const char upper = static_cast<char>(standard.Letter & ~0x20);
    const char exponentChar = standard.Letter == upper ? 'E' : 'e';
    switch (upper)
    {
    case 'G':
    case 'R':
        // "G" without a precision, "G0" and "R" with or without one all take the shortest
        // round-trip digits below.
        if (upper == 'G' && standard.Precision > 0)
            return GeneralText(PrecisionDecimal(value, standard.Precision), standard.Precision, exponentChar);
        {
            const DecimalNumber number = ShortestDecimal(value);
            const int roundTrip = isFloat ? FLOAT_ROUND_TRIP_DIGITS : DOUBLE_ROUND_TRIP_DIGITS;
            return GeneralText(number, std::max(static_cast<int>(number.Digits.size()), roundTrip), exponentChar);
        }
    case 'F':
        return FormatFixed(value, standard.Precision < 0 ? 2 : standard.Precision);
    case 'N':
    {
        // Exact digits of the value at the asked decimals, then grouped.
        const std::string fixed = FormatFixed(value, standard.Precision < 0 ? 2 : standard.Precision);
        const size_t signLength = fixed[0] == '-' ? 1 : 0;
        // With no decimals there is no point and find returns npos; the limit then makes the whole
        // rest integer digits and the tail empty.
        const size_t point = std::min(fixed.find('.'), fixed.size());
        return fixed.substr(0, signLength) + Grouped(std::string_view(fixed).substr(signLength, point - signLength)) +
               fixed.substr(point);
    }
    case 'E':
    {
        const int precision = standard.Precision < 0 ? 6 : standard.Precision;
        return ExponentText(PrecisionDecimal(value, precision + 1), precision, exponentChar);
    }
    default:
        throw FormatException(BAD_FORMAT_MESSAGE);
    }
}

} // namespace

std::string ToInvariantString(double value) { return FormatFloating(value, ""); }

std::string ToInvariantString(float value) { return FormatFloating(value, ""); }

std::string FormatFixed(double value, int decimals)
{
    // FormatFloating returns the special texts before it looks at the format, so this call cannot
    // come back here.
    if (std::isnan(value) || std::isinf(value))
        return FormatFloating(value, "");
    return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string FormatFixed(float value, int decimals)
{
    if (std::isnan(value) || std::isinf(value))
        return FormatFloating(value, "");
    return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string FormatCustom(double value, std::string_view pattern)
{
    if (std::isnan(value) || std::isinf(value))
        return FormatFloating(value, "");
    // The pattern is not tested for a standard format, so a letter such as "G" is plain text here,
    // unlike in FormatInvariant.
    return ApplyCustomPattern(PrecisionDecimal(value, DOUBLE_CUSTOM_PRECISION), pattern);
}

std::string FormatCustom(float value, std::string_view pattern)
{
    if (std::isnan(value) || std::isinf(value))
        return FormatFloating(value, "");
    return ApplyCustomPattern(PrecisionDecimal(value, FLOAT_CUSTOM_PRECISION), pattern);
}

std::string FormatInvariant(double value, std::string_view format) { return FormatFloating(value, format); }

std::string FormatInvariant(float value, std::string_view format) { return FormatFloating(value, format); }

namespace Detail
{

std::string FormatCustomInteger(bool negative, uint64_t magnitude, std::string_view pattern)
{
    return ApplyCustomPattern(IntegerDecimal(negative, magnitude), pattern);
}

std::string FormatStandardOrCustomInteger(bool negative, uint64_t magnitude, int bitWidth, std::string_view format)
{
    const StandardFormat standard = ReadStandardFormat(format);
    const DecimalNumber number = IntegerDecimal(negative, magnitude);
    if (!standard.IsStandard)
        return ApplyCustomPattern(number, format);
    const char upper = static_cast<char>(standard.Letter & ~0x20);
    const char exponentChar = standard.Letter == upper ? 'E' : 'e';
    switch (upper)
    {
    case 'G':
    case 'R':
        // Rounding can bring in the exponent form: 1234 with "G2" becomes "12" with Scale 4, which
        // exceeds 2 and prints "1.2E+03". Zero and a missing precision go on to the plain form.
        if (upper == 'G' && standard.Precision > 0 && static_cast<int>(number.Digits.size()) > 0)
        {
            DecimalNumber rounded = number;
            RoundAtDigit(rounded, standard.Precision);
            return GeneralText(rounded, standard.Precision, exponentChar);
        }
        // INT_MAX as the limit keeps an integer from ever switching to the exponent form.
        return GeneralText(number, INT_MAX, exponentChar);
    case 'D':
    {
        // Uses the magnitude, as the trimmed digits would lack trailing zeros. The precision
        // counts digits without the sign: -5 with "D3" gives "-005".
        std::string digits = std::to_string(magnitude);
        if (standard.Precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<size_t>(standard.Precision) - digits.size(), '0');
        return (number.Negative ? "-" : "") + digits;
    }
    case 'F':
        return FixedText(number, standard.Precision < 0 ? 2 : standard.Precision, false);
    case 'N':
        return FixedText(number, standard.Precision < 0 ? 2 : standard.Precision, true);
    case 'E':
        return ExponentText(number, standard.Precision < 0 ? 6 : standard.Precision, exponentChar);
    case 'X':
    {
        // Two's complement of the value in its own width.
        uint64_t bits = negative ? uint64_t{0} - magnitude : magnitude;
        // Cuts the 64-bit pattern to the type's width: -1 at 32 bits prints "FFFFFFFF". The test
        // is needed because shifting a 64-bit value by 64 is undefined.
        if (bitWidth < 64)
            bits &= (uint64_t{1} << bitWidth) - 1;
        std::string hex = standard.Letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
        // Pads with zeros even for negative values, so -1 at 32 bits with "X10" gives
        // "00FFFFFFFF".
        if (standard.Precision > static_cast<int>(hex.size()))
            hex.insert(0, static_cast<size_t>(standard.Precision) - hex.size(), '0');
        return hex;
    }
    default:
        throw FormatException(BAD_FORMAT_MESSAGE);
    }
}

} // namespace Detail

} // namespace Engine
