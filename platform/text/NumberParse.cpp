/*
 * Turns decimal text into integers and floating-point values through two templates, one for
 * integers and one for float and double, which the public functions wrap. Both trim outer ASCII
 * white space, take off one sign and insist that the rest is the number, leaving the digit
 * conversion to std::from_chars. The Try functions reduce the outcome to a bool, while the
 * throwing ones turn it into exceptions. No state is kept between calls.
 */
#include "platform/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/AsciiText.h"

namespace Engine
{
namespace
{

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Keeps malformed text apart from well-formed numbers that do not fit, because the throwing
// integer functions raise a different exception for each.
enum class ParseOutcome
{
    Ok,
    BadFormat,
    Overflow,
};

template <class I> ParseOutcome ParseInteger(std::string_view text, I& result)
{
    result = 0;
    text = TrimAsciiWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only one sign is removed and no trimming follows it, so "+-5", "- 5" and a lone "-" all stop
    // here.
    if (text.empty() || !IsDigit(text.front()))
        return ParseOutcome::BadFormat;
    // Checking every character before converting makes bad format win over overflow:
    // "99999999999x" is BadFormat, not Overflow. It also means from_chars consumes the whole text,
    // so its end pointer needs no check.
    for (char ch : text)
    {
        if (!IsDigit(ch))
            return ParseOutcome::BadFormat;
    }
    // Parse the magnitude unsigned so the minimum value (one beyond the maximum) is reachable.
    using U = std::make_unsigned_t<I>;
    U magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    (void)end;
    const U limit =
        negative ? static_cast<U>(std::numeric_limits<I>::max()) + 1 : static_cast<U>(std::numeric_limits<I>::max());
    if (error == std::errc::result_out_of_range || magnitude > limit)
        return ParseOutcome::Overflow;
    // Negation happens in the unsigned type, where it wraps instead of overflowing. For int32_t,
    // "-2147483648" has magnitude 2147483648, equal to the limit; 0 - magnitude wraps to the same
    // bits, which convert to the minimum value.
    result = negative ? static_cast<I>(U{0} - magnitude) : static_cast<I>(magnitude);
    return ParseOutcome::Ok;
}

// Decimal exponent of the first significant digit of a plain decimal text ("0.004e2" -> -1); used only to tell
// overflow from underflow when std::from_chars reports a value out of range.
long long LeadingExponent(std::string_view text)
{
    size_t index = 0;
    long long significantIntegerDigits = 0;
    for (; index < text.size() && IsDigit(text[index]); ++index)
    {
        // Leading zeros do not count: "007" has one significant digit (exponent 0), "120" has
        // three (exponent 2).
        if (significantIntegerDigits > 0 || text[index] != '0')
            ++significantIntegerDigits;
    }
    long long exponent = significantIntegerDigits - 1;
    if (index < text.size() && text[index] == '.')
    {
        long long fractionZeros = 0;
        for (++index; index < text.size() && IsDigit(text[index]); ++index)
        {
            // Counts zeros after the point only while no significant digit has been seen; -1 in
            // fractionZeros marks the search as finished.
            if (significantIntegerDigits == 0 && exponent < 0 && text[index] == '0' && fractionZeros >= 0)
                ++fractionZeros;
            else if (significantIntegerDigits == 0 && fractionZeros >= 0)
            {
                // ".05" has one zero, giving -2, as in 5e-2.
                exponent = -fractionZeros - 1;
                fractionZeros = -1; // found the first significant digit
            }
        }
    }
    long long written = 0;
    if (index < text.size() && (text[index] == 'e' || text[index] == 'E'))
    {
        size_t start = index + 1;
        bool negativeExponent = false;
        if (start < text.size() && (text[start] == '+' || text[start] == '-'))
            negativeExponent = text[start++] == '-';
        for (; start < text.size() && IsDigit(text[start]); ++start)
        {
            // Stops accumulating once the value reaches a billion, so a very long exponent cannot
            // overflow; the remaining digits are still skipped.
            if (written < 1'000'000'000)
                written = written * 10 + (text[start] - '0');
        }
        if (negativeExponent)
            written = -written;
    }
    return exponent + written;
}

template <class F> bool ParseFloating(std::string_view text, F& result)
{
    result = 0;
    text = TrimAsciiWhiteSpace(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-'))
    {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // The sign was already taken off, so "-NaN" and "+nan" are accepted too and the sign has no
    // effect.
    if (EqualsIgnoringAsciiCase(body, "NaN"))
    {
        result = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoringAsciiCase(body, "Infinity") || body == "\xE2\x88\x9E")
    {
        result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    // Only plain decimal text: from_chars alone would also take "inf", "nan(...)" and would not take '+'.
    if (body.empty() || !(IsDigit(body.front()) || body.front() == '.'))
        return false;
    F value = 0;
    const auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // Tested before the range error, so trailing characters are rejected even after an
    // out-of-range number: "1e999x" fails, "1e999" does not.
    if (end != body.data() + body.size())
        return false;
    // from_chars leaves value untouched here, so the result is chosen by magnitude: "1e999" has
    // exponent 999 and becomes infinity, "1e-999" has -999 and becomes zero.
    if (error == std::errc::result_out_of_range)
        value = LeadingExponent(body) > 0 ? std::numeric_limits<F>::infinity() : F{0};
    else if (error != std::errc())
        return false;
    // Applying the sign last also covers the substituted values: "-1e999" gives negative infinity
    // and "-0" gives negative zero.
    result = negative ? -value : value;
    return true;
}

[[noreturn]] void ThrowBadFormat(std::string_view text)
{
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

} // namespace

bool TryParseInt(std::string_view text, int32_t& result) { return ParseInteger(text, result) == ParseOutcome::Ok; }

bool TryParseLong(std::string_view text, int64_t& result) { return ParseInteger(text, result) == ParseOutcome::Ok; }

bool TryParseFloat(std::string_view text, float& result) { return ParseFloating(text, result); }

bool TryParseDouble(std::string_view text, double& result) { return ParseFloating(text, result); }

int32_t ParseInt(std::string_view text)
{
    int32_t result = 0;
    // The template trims its own copy of the view, so the exception message quotes the caller's
    // text with its white space.
    const ParseOutcome outcome = ParseInteger(text, result);
    if (outcome == ParseOutcome::Overflow)
        throw OverflowException("Value was either too large or too small for an Int32.");
    if (outcome == ParseOutcome::BadFormat)
        ThrowBadFormat(text);
    return result;
}

int64_t ParseLong(std::string_view text)
{
    int64_t result = 0;
    const ParseOutcome outcome = ParseInteger(text, result);
    if (outcome == ParseOutcome::Overflow)
        throw OverflowException("Value was either too large or too small for an Int64.");
    if (outcome == ParseOutcome::BadFormat)
        ThrowBadFormat(text);
    return result;
}

// Has no overflow exception, unlike the integer functions: a number too large for float returns
// infinity.
float ParseFloat(std::string_view text)
{
    float result = 0;
    if (!ParseFloating(text, result))
        ThrowBadFormat(text);
    return result;
}

double ParseDouble(std::string_view text)
{
    double result = 0;
    if (!ParseFloating(text, result))
        ThrowBadFormat(text);
    return result;
}

} // namespace Engine
