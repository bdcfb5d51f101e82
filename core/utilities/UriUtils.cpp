/*
 * Turns key/value pairs into percent-escaped query text and parses such text back into a sorted
 * map. Both Encode overloads go through EncodePairs, which escapes key and value separately before
 * the delimiters are added. DecodeParameters works in the opposite order: it splits at the raw
 * delimiters first and unescapes afterwards, so an escaped "&" or "=" inside the data does not act
 * as a separator.
 */
#include "core/utilities/UriUtils.h"

#include <unordered_map>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace Vesk::Core::Utils
{

namespace
{

// Takes the byte as unsigned and compares plain ranges, so the bytes of multi-byte UTF-8
// characters (0x80 and up) fail all tests and get escaped, whatever the locale.
bool IsUnreserved(unsigned char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}

// Gives 0 to 15, or -1 for a character that is no hex digit; test for -1 before using the result
// in arithmetic.
int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

template <class Pairs> std::string EncodePairs(const Pairs& dict, std::string_view url)
{
    std::string text;
    for (const auto& [key, value] : dict)
    {
        if (!text.empty())
            text += '&';
        text += UriUtils::EscapeDataString(key);
        text += '=';
        text += UriUtils::EscapeDataString(value);
    }
    // Comes last because the loop uses the emptiness of text to decide on "&". With no pairs the
    // result is still url plus "?".
    if (!url.empty())
        text.insert(0, std::string(url) + "?");
    return text;
}

} // namespace

UriUtils::ParameterMap UriUtils::DecodeParameters(std::string_view query)
{
    ParameterMap parameters;
    if (query.empty())
        return parameters;
    if (query.size() > MAX_QUERY_LENGTH)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<UriUtils>() + "Query of " + Engine::ToInvariantString(query.size()) +
                           " bytes refused: longer than " + Engine::ToInvariantString(MAX_QUERY_LENGTH) + ".");
        return parameters;
    }
    if (const std::size_t mark = query.find('?'); mark != std::string_view::npos)
        query.remove_prefix(mark + 1);

    // Next suffix to try per repeated key: the names tried before it stay taken, as entries are never removed.
    std::unordered_map<std::string, int> nextSuffix;
    int added = 0;
    std::size_t pieceStart = 0;
    // With <=, the empty rest after a trailing "&" is visited as an empty piece and skipped;
    // pieceStart then becomes size() + 1, which ends the loop.
    while (pieceStart <= query.size())
    {
        const std::size_t ampersand = query.find('&', pieceStart);
        const std::size_t pieceEnd = ampersand == std::string_view::npos ? query.size() : ampersand;
        const std::string_view piece = query.substr(pieceStart, pieceEnd - pieceStart);
        pieceStart = pieceEnd + 1;

        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        // Tested after the skips, so malformed pieces use up none of the limit and a query with
        // exactly 256 entries gives no warning.
        if (added == MAX_PARAMETER_COUNT)
        {
            VDEBUG_LOG_WARNING(Core::LogHeader::For<UriUtils>() + "Query holds more than " +
                               Engine::ToInvariantString(MAX_PARAMETER_COUNT) + " parameters; the rest are dropped.");
            break;
        }
        std::string key = UnescapeDataString(piece.substr(0, equals));
        std::string value = UnescapeDataString(piece.substr(equals + 1));
        if (parameters.contains(key))
        {
            // Starts at 2 for a key's first repeat and otherwise goes on from the stored number,
            // which spares rescanning from key2. In a=1&a=2&a2=y the second a becomes a2; the
            // literal a2 is then a repeat itself and becomes a22.
            int& suffix = nextSuffix.try_emplace(key, 2).first->second;
            std::string renamed = key + Engine::ToInvariantString(suffix);
            while (parameters.contains(renamed))
                renamed = key + Engine::ToInvariantString(++suffix);
            ++suffix;
            key = std::move(renamed);
        }
        parameters.emplace(std::move(key), std::move(value));
        ++added;
    }
    return parameters;
}

std::string UriUtils::Encode(const ParameterMap& dict, std::string_view url) { return EncodePairs(dict, url); }

std::string UriUtils::Encode(const std::vector<std::pair<std::string, std::string>>& dict, std::string_view url)
{
    return EncodePairs(dict, url);
}

std::string UriUtils::EscapeDataString(std::string_view text)
{
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text)
    {
        // A negative char shifted right would index HEX_DIGITS below zero, hence the unsigned
        // byte.
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte))
        {
            escaped += character;
            continue;
        }
        escaped += '%';
        escaped += HEX_DIGITS[byte >> 4];
        escaped += HEX_DIGITS[byte & 0x0F];
    }
    return escaped;
}

std::string UriUtils::UnescapeDataString(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        // Both digits must lie inside the text: for "%4" at the end the test stops before reading
        // past it, and the "%" is copied as it is.
        if (text[index] == '%' && index + 2 < text.size() && HexValue(text[index + 1]) >= 0 &&
            HexValue(text[index + 2]) >= 0)
        {
            decoded += static_cast<char>(HexValue(text[index + 1]) * 16 + HexValue(text[index + 2]));
            index += 2;
            continue;
        }
        decoded += text[index];
    }
    // Checked on the whole result, since one character may be spread over several escapes:
    // %e2%98%95 is valid only once joined.
    if (!Engine::IsValidUtf8(decoded))
        return Engine::SanitizeUtf8(decoded);
    return decoded;
}

} // namespace Vesk::Core::Utils
