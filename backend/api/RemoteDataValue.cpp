/*
 * Holds a remote value as text, with a JSON token beside it where there is one, and converts it
 * when a typed reader asks. Number texts are first split into sign, digits and a power of ten,
 * from which integers are built exactly and reals are parsed again in a plain form. Text that does
 * not fit the requested type throws a format exception, and an integer out of range or with a
 * fraction throws an overflow exception. The token is parsed from the text at most once and kept,
 * and path lookups walk it and wrap the node they reach in a new value.
 */
#include "backend/api/RemoteDataValue.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/text/AsciiText.h"
#include "platform/text/NumberParse.h"

namespace Vesk::RemoteData
{

namespace
{

constexpr std::array<std::string_view, 6> kRemoteValueTrueTexts = {"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> kRemoteValueFalseTexts = {"0", "false", "f", "no", "n", "off", ""};

template <size_t N> bool MatchesAnyIgnoringCase(std::string_view text, const std::array<std::string_view, N>& texts)
{
    for (std::string_view candidate : texts)
        if (Engine::EqualsIgnoringAsciiCase(text, candidate))
            return true;
    return false;
}

// A number text of any style (white space, a leading or trailing sign, parentheses, a currency sign, thousands
// separators, a decimal point, an exponent) as sign, digits and a power of ten.
struct RemoteNumberText
{
    bool Negative = false;
    // Holds the digits without point or separators, leading zeros included. The value is these
    // digits times ten to the Exponent: "-1,234.50" gives "123450" with -2 and Negative set.
    std::string Digits;
    int64_t Exponent = 0;
};

// Two bytes long, so it is matched as a prefix or suffix text and not as a single char.
constexpr std::string_view kRemoteCurrencySign = "\xC2\xA4";

bool SkipPrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool SkipSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Writes `negative` only when a sign is found, so a text without one leaves the caller's value
// alone.
bool TakeSign(std::string_view& text, bool atStart, bool& negative)
{
    const char sign = text.empty() ? '\0' : (atStart ? text.front() : text.back());
    if (sign != '+' && sign != '-')
        return false;
    negative = sign == '-';
    if (atStart)
        text.remove_prefix(1);
    else
        text.remove_suffix(1);
    return true;
}

// Strips the decorations from the outside in, then reads what remains as digits. The caller must
// pass a fresh `number`, since digits are appended and the exponent is counted on from its present
// value; after a false return it may be half filled.
bool TryReadRemoteNumber(std::string_view text, RemoteNumberText& number)
{
    text = Engine::TrimAsciiWhiteSpace(text);
    bool parentheses = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    {
        parentheses = true;
        text = Engine::TrimAsciiWhiteSpace(text.substr(1, text.size() - 2));
    }
    bool signed_ = false;
    // The currency sign may stand before or after a leading sign, or at the end, but is taken only
    // once. A second one, or a second plus or minus, stays in the text and makes the digit loop
    // below stop and fail.
    bool currency = SkipPrefix(text, kRemoteCurrencySign);
    text = Engine::TrimAsciiWhiteSpace(text);
    signed_ = TakeSign(text, true, number.Negative);
    if (!currency)
        currency = SkipPrefix(text, kRemoteCurrencySign);
    text = Engine::TrimAsciiWhiteSpace(text);
    if (!currency)
        currency = SkipSuffix(text, kRemoteCurrencySign);
    text = Engine::TrimAsciiWhiteSpace(text);
    if (!signed_)
        signed_ = TakeSign(text, false, number.Negative);
    if (!currency)
        currency = SkipSuffix(text, kRemoteCurrencySign);
    // Parentheses mean negative, so "(5)" is -5, and "(-5)" is refused for carrying two signs.
    if (parentheses)
    {
        if (signed_)
            return false;
        number.Negative = true;
    }

    size_t at = 0;
    bool anyDigit = false;
    bool fraction = false;
    // Commas are skipped after the first digit and before the point, without checking group sizes:
    // "1,2,3" reads as 123. Each digit after the point lowers the exponent by one, so "12.50"
    // becomes "1250" with -2.
    while (at < text.size())
    {
        const char ch = text[at];
        if (ch >= '0' && ch <= '9')
        {
            number.Digits.push_back(ch);
            if (fraction)
                --number.Exponent;
            anyDigit = true;
        }
        else if (ch == ',' && !fraction && anyDigit)
        {
        }
        else if (ch == '.' && !fraction)
            fraction = true;
        else
            break;
        ++at;
    }
    if (!anyDigit)
        return false;
    if (at < text.size())
    {
        if (text[at] != 'e' && text[at] != 'E')
            return false;
        std::string_view exponent = text.substr(at + 1);
        bool negativeExponent = false;
        // The result is ignored because the sign is optional here; without one the exponent counts
        // as positive.
        TakeSign(exponent, true, negativeExponent);
        if (exponent.empty())
            return false;
        int64_t value = 0;
        for (char ch : exponent)
        {
            if (ch < '0' || ch > '9')
                return false;
            // The cap keeps a long run of exponent digits from overflowing. Anything that large is
            // already far out of range for an integer.
            value = std::min<int64_t>(value * 10 + (ch - '0'), 1'000'000'000);
        }
        number.Exponent += negativeExponent ? -value : value;
    }
    return true;
}

[[noreturn]] void ThrowNotANumber(std::string_view text)
{
    throw Engine::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

// Works on decimal digits throughout, so no precision is lost to floating point. "1.50e1" arrives
// as "150" with -1, drops a zero and gives 15, while "1.5" would lose a 5 and throws the overflow
// exception.
template <class T> T ParseRemoteInteger(const std::optional<std::string>& stored, std::string_view typeName)
{
    const std::string text = stored.value_or(std::string());
    RemoteNumberText number;
    if (!TryReadRemoteNumber(text, number))
        ThrowNotANumber(text);
    const std::string overflow = "Value was either too large or too small for an " + std::string(typeName) + ".";
    // Digits beyond the point must all be zero; a fraction does not fit an integer.
    std::string digits = number.Digits;
    int64_t exponent = number.Exponent;
    while (exponent < 0)
    {
        // Once the digits run out the value is zero, so a huge negative exponent cannot keep the
        // loop going. The zero check below then returns before the negative exponent is used as a
        // length.
        if (digits.empty())
            break;
        if (digits.back() != '0')
            throw Engine::OverflowException(overflow);
        digits.pop_back();
        ++exponent;
    }
    const size_t firstDigit = digits.find_first_not_of('0');
    // Tested before the size limits so that "0e50" gives 0 and not an overflow.
    if (firstDigit == std::string::npos)
        return T{0};
    digits.erase(0, firstDigit);
    // An int64 has at most 19 digits, so refusing more than 20 loses nothing and keeps the 128-bit
    // sum below from wrapping.
    if (exponent > 20 || static_cast<int64_t>(digits.size()) + exponent > 20)
        throw Engine::OverflowException(overflow);
    digits.append(static_cast<size_t>(exponent), '0');
    unsigned __int128 magnitude = 0;
    for (char ch : digits)
        magnitude = magnitude * 10 + static_cast<unsigned>(ch - '0');
    // The negative side reaches one further: for an int32, 2147483648 passes with a minus sign and
    // is refused without.
    const unsigned __int128 limit = number.Negative ? static_cast<unsigned __int128>(std::numeric_limits<T>::max()) + 1
                                                    : static_cast<unsigned __int128>(std::numeric_limits<T>::max());
    if (magnitude > limit)
        throw Engine::OverflowException(overflow);
    // Negated in 128 bits, because the lowest value of T has no positive counterpart in T.
    if (number.Negative)
        return static_cast<T>(-static_cast<__int128>(magnitude));
    return static_cast<T>(magnitude);
}

double ParseRemoteReal(const std::optional<std::string>& stored)
{
    const std::string text = stored.value_or(std::string());
    double value = 0.0;
    if (Engine::TryParseDouble(text, value))
        return value;
    RemoteNumberText number;
    if (!TryReadRemoteNumber(text, number))
        ThrowNotANumber(text);
    // Rewrites the number so the same parser does the rounding: "(1,234.5)" becomes "-12345e-1".
    const std::string canonical = (number.Negative ? "-" : "") + number.Digits + "e" + std::to_string(number.Exponent);
    if (!Engine::TryParseDouble(canonical, value))
        ThrowNotANumber(text);
    return value;
}

// One step of a dotted path: a member name, then any [index] or ['name'] parts.
bool TrySelectRemoteStep(const Engine::Json*& token, std::string_view step)
{
    // Moves `token` one node further for each part: "items[2]['id']" goes to the member items, its
    // third element, then that element's member id. On failure the pointer may already have moved,
    // so the caller must drop it.
    size_t bracket = step.find('[');
    const std::string_view name = step.substr(0, bracket);
    if (!name.empty())
    {
        if (!token->is_object())
            return false;
        const auto member = token->find(std::string(name));
        if (member == token->end())
            return false;
        token = &*member;
    }
    else if (bracket == std::string_view::npos)
        return false;
    while (bracket != std::string_view::npos)
    {
        const size_t close = step.find(']', bracket);
        if (close == std::string_view::npos)
            return false;
        std::string_view inner = step.substr(bracket + 1, close - bracket - 1);
        // At least two characters are needed, or a lone quote would count as both the opening and
        // the closing one.
        if (inner.size() >= 2 && (inner.front() == '\'' || inner.front() == '"') && inner.back() == inner.front())
        {
            inner = inner.substr(1, inner.size() - 2);
            if (!token->is_object())
                return false;
            const auto member = token->find(std::string(inner));
            if (member == token->end())
                return false;
            token = &*member;
        }
        else
        {
            size_t index = 0;
            const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
            // The index has to use up everything between the brackets, so "1x", "-1" and an empty
            // pair are refused.
            if (error != std::errc() || end != inner.data() + inner.size() || inner.empty() || !token->is_array() ||
                index >= token->size())
                return false;
            token = &(*token)[index];
        }
        // After a closing bracket only the end or another opening bracket may follow: "a[0]b"
        // fails.
        bracket = close + 1 < step.size() ? close + 1 : std::string_view::npos;
        if (bracket != std::string_view::npos && step[bracket] != '[')
            return false;
    }
    return true;
}

} // namespace

// Needs _StringValue to be declared before _backingJToken, since members are initialised in that
// order and the token is moved away after its text is made. Marking the text as parsed keeps a
// token of any kind, where a parse would keep only objects.
RemoteDataValue::RemoteDataValue(Engine::Json token)
    : _StringValue(Engine::ToJsonText(token)), _backingJToken(std::move(token)), _textParsed(true)
{
}

// Parses at once, so later reads of the token find it settled and write nothing.
RemoteDataValue::RemoteDataValue(std::string text) : _StringValue(std::move(text)) { static_cast<void>(JTokenValue()); }

RemoteDataValue::RemoteDataValue(const Engine::ConfigValue& value) : RemoteDataValue(value.StringValue()) {}

bool RemoteDataValue::BooleanValue() const
{
    if (_StringValue.has_value())
    {
        if (MatchesAnyIgnoringCase(*_StringValue, kRemoteValueTrueTexts))
            return true;
        if (MatchesAnyIgnoringCase(*_StringValue, kRemoteValueFalseTexts))
            return false;
    }
    throw Engine::FormatException("ConfigValue '" + _StringValue.value_or(std::string()) + "' is not a boolean value");
}

int32_t RemoteDataValue::IntValue() const { return ParseRemoteInteger<int32_t>(_StringValue, "Int32"); }

int64_t RemoteDataValue::LongValue() const { return ParseRemoteInteger<int64_t>(_StringValue, "Int64"); }

float RemoteDataValue::FloatValue() const { return static_cast<float>(ParseRemoteReal(_StringValue)); }

double RemoteDataValue::DoubleValue() const { return ParseRemoteReal(_StringValue); }

const Engine::Json* RemoteDataValue::JTokenValue() const
{
    if (!_textParsed && _StringValue.has_value())
    {
        // Set before the attempt, so text that is not JSON is not parsed again on each read.
        _textParsed = true;
        Engine::Json parsed;
        std::string error;
        // Only objects are kept: a value made from the text "[1,2]" has no token, while one made
        // from the same array as a token has.
        if (Engine::TryParseJson(*_StringValue, parsed, error) && parsed.is_object())
            _backingJToken = std::move(parsed);
    }
    return _backingJToken ? &*_backingJToken : nullptr;
}

Engine::Vector2 RemoteDataValue::Vector2Value() const
{
    const Engine::Json* token = JTokenValue();
    // A missing, scalar or too short token gives the zero vector. Two or more entries that cannot
    // be used throw instead, as does any object of that size.
    if (token == nullptr || !token->is_structured() || token->size() < 2)
        return Engine::Vector2::zero();
    auto child = token->begin();
    const Engine::Json& first = *child;
    const Engine::Json& second = *++child;
    if (token->is_object() || !first.is_number() || !second.is_number())
        throw Engine::FormatException("Vector2 value '" + _StringValue.value_or(std::string()) +
                                      "' does not hold two numbers");
    return {first.get<float>(), second.get<float>()};
}

bool RemoteDataValue::TryGetChildValue(std::string_view path, RemoteDataValue& value, bool logErrors) const
{
    static_cast<void>(logErrors);
    // Clears the result first, so a failed lookup leaves it empty. It must therefore be a
    // different object from the one being read.
    value = RemoteDataValue();
    if (Engine::TrimAsciiWhiteSpace(path).empty())
    {
        value = *this;
        return true;
    }
    const Engine::Json* token = JTokenValue();
    if (token == nullptr)
        return false;
    size_t start = 0;
    // Walks one dotted step at a time: "a.b[0]" takes "a", then "b[0]". An empty step, as in
    // "a..b" or "a.", fails the lookup.
    while (true)
    {
        const size_t dot = path.find('.', start);
        const std::string_view step =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (step.empty() || !TrySelectRemoteStep(token, step))
            return false;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    // Copies the node found, so the result does not depend on this value's lifetime.
    value = RemoteDataValue(*token);
    return true;
}

bool RemoteDataValue::TryGetChildValue(const std::vector<std::string>& path, RemoteDataValue& value) const
{
    std::string joined;
    // The parts are joined and then split again at the dots, so a part may itself hold several
    // steps or an index. An empty list gives the whole value.
    for (size_t index = 0; index < path.size(); ++index)
        joined += (index == 0 ? "" : ".") + path[index];
    return TryGetChildValue(joined, value);
}

void RemoteDataValue::LogTypedValueFailure(const std::exception& exception, std::string_view type) const
{
    // Logged first because the message that follows refers back to it.
    VDEBUG_LOG_EXCEPTION(exception);
    VDEBUG_LOG_ERROR("Failed to deserialize to string to type " + std::string(type) +
                     ".\nRead previous exception.\nString value: " + _StringValue.value_or(std::string()));
}

} // namespace Vesk::RemoteData
