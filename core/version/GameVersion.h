#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/version/IVersion.h"
#include "core/version/Version.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Core::Versions
{

/// A definition asset holding one version, the game's own (authored as {"_Version": {"_Major": .., ...}}).
/// Every version operation forwards to the held value.
class GameVersion : public Engine::ScriptableObject, public IVersion
{
public:
    GameVersion();
    /// An asset holding `version` (assets made in code and tests).
    explicit GameVersion(const Versions::Version& version);

    /// The held version.
    const Versions::Version& Version() const { return m_Version; }
    /// Replaces the held version by a copy of the other's four parts.
    void SetVersion(const IVersion& other) { m_Version = Versions::Version(other); }
    /// The held version (an explicit conversion).
    explicit operator Versions::Version() const { return m_Version; }

    /// The held first part.
    int32_t Major() const override { return m_Version.Major(); }
    /// Stores the held version with the first part replaced.
    void SetMajor(int32_t value) override { m_Version = m_Version.WithMajor(value); }
    /// The held second part.
    int32_t Minor() const override { return m_Version.Minor(); }
    /// Stores the held version with the second part replaced.
    void SetMinor(int32_t value) override { m_Version = m_Version.WithMinor(value); }
    /// The held third part.
    int32_t Patch() const override { return m_Version.Patch(); }
    /// Stores the held version with the third part replaced.
    void SetPatch(int32_t value) override { m_Version = m_Version.WithPatch(value); }
    /// The held fourth part.
    int32_t Build() const override { return m_Version.Build(); }
    /// Stores the held version with the fourth part replaced.
    void SetBuild(int32_t value) override { m_Version = m_Version.WithBuild(value); }

    /// The held version's text.
    std::string GetString(int32_t depth = 3, std::string_view prefix = {},
                          std::string_view zeros = "003") const override
    {
        return m_Version.GetString(depth, prefix, zeros);
    }
    /// The held version's text in a format.
    std::string GetString(const VersionFormat& format) const override { return m_Version.GetString(format); }
    /// The held version's bundle code.
    int32_t GetCode(int32_t patchDigits = 3, int32_t minorDigits = 3) const override
    {
        return m_Version.GetCode(patchDigits, minorDigits);
    }
    /// The held version's bundle code in a format.
    int32_t GetCode(const BundleCodeFormat& bundleFormat) const override { return m_Version.GetCode(bundleFormat); }

    using IVersion::CompareTo;
    using IVersion::Equals;
    /// The held version compared with `other`.
    int32_t CompareTo(const IVersion& other) const override { return m_Version.CompareTo(other); }
    /// True when the held version has the other's four parts.
    bool Equals(const IVersion& other) const override { return m_Version.Equals(other); }

    /// Reads "_Version" from the asset file.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Versions::Version m_Version;
};

} // namespace Vesk::Core::Versions
