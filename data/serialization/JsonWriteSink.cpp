/*
 * Turns single values into compact JSON text appended to one output string, and walks a finished
 * JSON tree through the same methods. Numbers are formatted in stack buffers, and strings take a
 * quick path, an escaping path or a replacement path depending on their bytes. Value recurses into
 * objects and arrays, relying on Member and Item to place the commas. The layout has to stay
 * identical to the tree's own dump, since callers may get either.
 */
#include "data/serialization/JsonWriteSink.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/text/Utf8.h"

namespace Vesk::Serialization
{
namespace
{

// nlohmann writes a number in fixed notation when its decimal point falls within these bounds, else with an exponent.
constexpr int FIXED_MIN_EXPONENT = -4;
// The upper bound is inclusive, the lower one exclusive: 1e14 has its point at 15 and stays fixed,
// 1e15 becomes "1e+15"; 0.0001 has it at -3 and stays fixed, 0.00001 becomes "1e-05".
constexpr int FIXED_MAX_EXPONENT = 15;

// True when the text can be copied between quotes as it is. False only means a closer look: 0x7F
// fails here, yet String copies it unescaped.
bool IsPlainAscii(std::string_view text)
{
    for (const char character : text)
    {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\')
            return false;
    }
    return true;
}

} // namespace

void JsonTextSink::Integer(int64_t value)
{
    // The longest int64_t takes 20 characters with its sign, so the conversion always fits.
    // to_chars adds no terminator, hence the append by end pointer.
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    _out.append(buffer.data(), written.ptr);
}

void JsonTextSink::Unsigned(uint64_t value)
{
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    _out.append(buffer.data(), written.ptr);
}

// The value must be finite; WriteDouble and Value filter out the rest before calling.
void JsonTextSink::Double(double value)
{
    // signbit also catches negative zero, which is written "-0.0". From here on the value carries
    // no sign.
    if (std::signbit(value))
    {
        _out += '-';
        value = -value;
    }
    if (value == 0.0)
    {
        _out += "0.0";
        return;
    }
    // The shortest digits "d.ddde[+-]x", then laid out as nlohmann does.
    std::array<char, 40> scientific{};
    const char* end =
        std::to_chars(scientific.data(), scientific.data() + scientific.size(), value, std::chars_format::scientific)
            .ptr;
    // Shortest round-trip form needs at most 17 significant digits. For 12.5 the text "1.25e+01"
    // gives digits "125", exponent 1 and point 2.
    std::array<char, 24> digits{};
    int length = 0;
    const char* cursor = scientific.data();
    for (; cursor != end && *cursor != 'e'; ++cursor)
        if (*cursor != '.')
            digits[static_cast<size_t>(length++)] = *cursor;
    int exponent = 0;
    const char* exponentStart = cursor + 1;
    // from_chars accepts a minus sign but not a plus.
    if (exponentStart != end && *exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, end, exponent);
    const std::string_view digitText(digits.data(), static_cast<size_t>(length));
    const int point = exponent + 1; // the decimal point's place after the first `point` digits

    if (length <= point && point <= FIXED_MAX_EXPONENT)
    {
        // A whole number: 1200 has digits "12" and point 4, so two zeros and ".0" follow. The ".0"
        // keeps it a floating-point number when read back.
        _out += digitText;
        _out.append(static_cast<size_t>(point - length), '0');
        _out += ".0";
    }
    else if (0 < point && point <= FIXED_MAX_EXPONENT)
    {
        // The point falls inside the digits: "125" with point 2 gives "12.5".
        _out += digitText.substr(0, static_cast<size_t>(point));
        _out += '.';
        _out += digitText.substr(static_cast<size_t>(point));
    }
    else if (FIXED_MIN_EXPONENT < point && point <= 0)
    {
        // 0.00125 has digits "125" and point -2, giving "0." then "00" then "125".
        _out += "0.";
        _out.append(static_cast<size_t>(-point), '0');
        _out += digitText;
    }
    else
    {
        // 1.5e-7 has digits "15" and point -6, so the shown exponent is -7 and the text "1.5e-07".
        _out += digitText[0];
        if (length > 1)
        {
            _out += '.';
            _out += digitText.substr(1);
        }
        const int shown = point - 1;
        _out += shown < 0 ? "e-" : "e+";
        const int magnitude = shown < 0 ? -shown : shown;
        // The exponent has at least two digits.
        if (magnitude < 10)
            _out += '0';
        Integer(magnitude);
    }
}

void JsonTextSink::String(std::string_view value)
{
    if (IsPlainAscii(value))
    {
        _out += '"';
        _out += value;
        _out += '"';
        return;
    }
    // Must come before the loop below, which copies bytes from 0x80 up unchecked.
    if (!Engine::IsValidUtf8(value))
    {
        // Ill-formed UTF-8 is replaced exactly as the tree's text replaces it.
        _out += Engine::ToJsonText(Engine::Json(std::string(value)));
        return;
    }
    // The escapes of the tree's text, written in place: quote, backslash and control characters.
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    _out += '"';
    // First byte not yet copied. Unescaped runs are appended whole: for a"b the quote at index 1
    // flushes "a" and moves start to 2, and the last append adds "b".
    size_t start = 0;
    for (size_t index = 0; index < value.size(); ++index)
    {
        // As a signed char, a byte from 0x80 up would compare below 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(value[index]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        _out.append(value.substr(start, index - start));
        start = index + 1;
        switch (byte)
        {
        case '"':
            _out += "\\\"";
            break;
        case '\\':
            _out += "\\\\";
            break;
        case '\b':
            _out += "\\b";
            break;
        case '\f':
            _out += "\\f";
            break;
        case '\n':
            _out += "\\n";
            break;
        case '\r':
            _out += "\\r";
            break;
        case '\t':
            _out += "\\t";
            break;
        default:
            _out += "\\u00";
            _out += HEX_DIGITS[byte >> 4];
            _out += HEX_DIGITS[byte & 0x0F];
        }
    }
    _out.append(value.substr(start));
    _out += '"';
}

void JsonTextSink::Value(const Engine::Json& value)
{
    switch (value.type())
    {
    case Engine::Json::value_t::null:
        Null();
        return;
    case Engine::Json::value_t::boolean:
        Bool(value.get<bool>());
        return;
    case Engine::Json::value_t::number_integer:
        Integer(value.get<int64_t>());
        return;
    case Engine::Json::value_t::number_unsigned:
        Unsigned(value.get<uint64_t>());
        return;
    case Engine::Json::value_t::number_float:
    {
        // WriteDouble writes non-finite C++ numbers as strings, but one already inside a tree
        // becomes null.
        const double number = value.get<double>();
        if (std::isfinite(number))
            Double(number);
        else
            Null(); // as nlohmann writes them
        return;
    }
    case Engine::Json::value_t::string:
        String(value.get_ref<const std::string&>());
        return;
    case Engine::Json::value_t::object:
        BeginObject();
        for (auto member = value.begin(); member != value.end(); ++member)
        {
            // The returned sink is this one, so the result can be dropped; the call matters for
            // its comma, name and colon.
            Member(member.key());
            Value(member.value());
        }
        EndObject();
        return;
    case Engine::Json::value_t::array:
        BeginArray();
        for (const Engine::Json& item : value)
        {
            Item();
            Value(item);
        }
        EndArray();
        return;
    // Binary and discarded values are left to the tree's own dump.
    default:
        _out += Engine::ToJsonText(value);
        return;
    }
}

} // namespace Vesk::Serialization
