#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"

namespace Vesk::Core::Versions
{

/// How a version is packed into the integer bundle code of the app stores: the digits of patch and minor.
class BundleCodeFormat
{
public:
    /// Three patch digits and three minor digits.
    BundleCodeFormat() = default;
    /// A format with the given digit counts.
    BundleCodeFormat(int32_t patchDigits, int32_t minorDigits) : m_PatchDigits(patchDigits), m_MinorDigits(minorDigits)
    {
    }

    /// Digits reserved for the patch part.
    int32_t PatchDigits() const { return m_PatchDigits; }
    /// Digits reserved for the minor part.
    int32_t MinorDigits() const { return m_MinorDigits; }

    /// The saved form: {"_PatchDigits", "_MinorDigits"}.
    Engine::Json ToJson() const;
    /// Reads the saved form; missing fields keep the defaults. False with `error` set (and `out` the default)
    /// when a field has the wrong kind.
    static bool TryFromJson(const Engine::Json& json, BundleCodeFormat& out, std::string& error);

private:
    int32_t m_PatchDigits = 3;
    int32_t m_MinorDigits = 3;
};

} // namespace Vesk::Core::Versions
