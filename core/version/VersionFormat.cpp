/*
 * Builds version formats and converts them to and from JSON, falling back to the default format
 * for whatever is absent.
 */
#include "core/version/VersionFormat.h"

#include "platform/json/JsonFields.h"

namespace Vesk::Core::Versions
{

VersionFormat::VersionFormat(int32_t depth, std::string prefix, std::string leadingZeros)
    : m_Depth(depth), m_Prefix(std::move(prefix)), m_LeadingZeros(std::move(leadingZeros))
{
}

Engine::Json VersionFormat::ToJson() const
{
    return Engine::Json{{"_Depth", m_Depth}, {"_Prefix", m_Prefix}, {"_LeadingZeros", m_LeadingZeros}};
}

bool VersionFormat::TryFromJson(const Engine::Json& json, VersionFormat& out, std::string& error)
{
    const VersionFormat defaults;
    out = defaults;
    // Fields go into a separate object that is moved to `out` after all three succeed, so `out`
    // does not end up half read.
    VersionFormat read;
    if (!Engine::ReadOptionalField(json, "_Depth", read.m_Depth, defaults.m_Depth, error) ||
        !Engine::ReadOptionalField(json, "_Prefix", read.m_Prefix, defaults.m_Prefix, error) ||
        !Engine::ReadOptionalField(json, "_LeadingZeros", read.m_LeadingZeros, defaults.m_LeadingZeros, error))
        return false;
    out = std::move(read);
    return true;
}

} // namespace Vesk::Core::Versions
