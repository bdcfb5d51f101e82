#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vesk::Core::Utils
{

/// Writes a text-to-text map as a URI query and reads one back. Keys and values are percent-escaped as data,
/// so "&", "=", "%", "+" and spaces survive a round trip.
class UriUtils
{
public:
    /// The map DecodeParameters answers.
    using ParameterMap = std::map<std::string, std::string>;

    /// Longest query DecodeParameters reads (in bytes); a longer one is refused as a whole.
    static constexpr std::size_t MAX_QUERY_LENGTH = 64 * 1024;
    /// Most entries DecodeParameters adds; later pieces are dropped.
    static constexpr int MAX_PARAMETER_COUNT = 256;

    /// The "key=value" pieces after the first "?" (or of the whole text), split at "&", with percent-escapes
    /// decoded; pieces without "=" or with an empty key are skipped. A repeated key gets the first free name
    /// among key2, key3, ... Never fails: an over-long query gives the empty map, surplus entries are dropped
    /// (both logged as warnings), ill-formed UTF-8 becomes U+FFFD.
    static ParameterMap DecodeParameters(std::string_view query);

    /// "key=value" pairs in the map's order joined by "&", keys and values escaped as data; url and "?" in
    /// front when url is not empty.
    static std::string Encode(const ParameterMap& dict, std::string_view url = {});
    /// Encode of pairs in the given order.
    static std::string Encode(const std::vector<std::pair<std::string, std::string>>& dict, std::string_view url = {});

    /// Percent-escapes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ (upper-case hex digits).
    static std::string EscapeDataString(std::string_view text);
    /// Decodes every "%" followed by two hex digits; any other "%" stays as it is; "+" stays "+".
    /// Ill-formed UTF-8 in the result becomes U+FFFD.
    static std::string UnescapeDataString(std::string_view text);
};

} // namespace Vesk::Core::Utils
