#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"

namespace Vesk::Core::Versions
{

/// How a version is written as text: how many parts, a prefix, and the digit count of each part.
class VersionFormat
{
public:
    /// Depth 3, no prefix, leading zeros "003".
    VersionFormat() = default;
    /// A format of the given depth, prefix and leading-zeros text.
    VersionFormat(int32_t depth, std::string prefix, std::string leadingZeros);

    /// How many parts are written.
    int32_t Depth() const { return m_Depth; }
    /// Sets how many parts are written.
    void SetDepth(int32_t value) { m_Depth = value; }
    /// Text written before the first part.
    const std::string& Prefix() const { return m_Prefix; }
    /// Sets the text written before the first part.
    void SetPrefix(std::string value) { m_Prefix = std::move(value); }
    /// Its i-th character is the digit count of the i-th part.
    const std::string& LeadingZeros() const { return m_LeadingZeros; }
    /// Sets the digit counts.
    void SetLeadingZeros(std::string value) { m_LeadingZeros = std::move(value); }

    /// The saved form: {"_Depth", "_Prefix", "_LeadingZeros"}.
    Engine::Json ToJson() const;
    /// Reads the saved form; missing fields keep the defaults. False with `error` set (and `out` the default)
    /// when a field has the wrong kind.
    static bool TryFromJson(const Engine::Json& json, VersionFormat& out, std::string& error);

private:
    int32_t m_Depth = 3;
    std::string m_Prefix;
    std::string m_LeadingZeros = "003";
};

} // namespace Vesk::Core::Versions
