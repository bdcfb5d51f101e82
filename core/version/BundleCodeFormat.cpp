/*
 * Saves the two digit counts as JSON and reads them back, with the defaults standing in for absent
 * fields.
 */
#include "core/version/BundleCodeFormat.h"

#include "platform/json/JsonFields.h"

namespace Vesk::Core::Versions
{

Engine::Json BundleCodeFormat::ToJson() const
{
    return Engine::Json{{"_PatchDigits", m_PatchDigits}, {"_MinorDigits", m_MinorDigits}};
}

bool BundleCodeFormat::TryFromJson(const Engine::Json& json, BundleCodeFormat& out, std::string& error)
{
    const BundleCodeFormat defaults;
    out = defaults;
    // Filled apart from out, so a failure at the second field leaves no half-read format behind.
    BundleCodeFormat read;
    if (!Engine::ReadOptionalField(json, "_PatchDigits", read.m_PatchDigits, defaults.m_PatchDigits, error) ||
        !Engine::ReadOptionalField(json, "_MinorDigits", read.m_MinorDigits, defaults.m_MinorDigits, error))
        return false;
    out = read;
    return true;
}

} // namespace Vesk::Core::Versions
