#pragma once

#include <cstdint>

#include "core/version/BundleCodeFormat.h"
#include "core/version/Version.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::ClientUpdate
{

/// The authored versions a running client is held against: below the required one it must update, below the
/// recommended one it is asked to.
class ClientUpdateRule : public Engine::ScriptableObject
{
public:
    Core::Versions::Version m_RequiredVersion;
    Core::Versions::Version m_RecommendedVersion;
    Core::Versions::BundleCodeFormat m_RequiredVersionFormat;
    Core::Versions::BundleCodeFormat m_RecommendedVersionFormat;

    const Core::Versions::Version& RequiredVersion() const { return m_RequiredVersion; }
    const Core::Versions::Version& RecommendedVersion() const { return m_RecommendedVersion; }
    const Core::Versions::BundleCodeFormat& RequiredVersionFormat() const { return m_RequiredVersionFormat; }
    const Core::Versions::BundleCodeFormat& RecommendedVersionFormat() const { return m_RecommendedVersionFormat; }
    /// Each version's bundle code in its format.
    int32_t RequiredVersionCode() const { return m_RequiredVersion.GetCode(m_RequiredVersionFormat); }
    int32_t RecommendedVersionCode() const { return m_RecommendedVersion.GetCode(m_RecommendedVersionFormat); }

    /// Reads "_RequiredVersion", "_RecommendedVersion" (each "_Major", "_Minor", "_Patch", "_Build") and the two
    /// formats ("_PatchDigits", "_MinorDigits").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The JSON form that remote data overwrites: "_RequiredVersion" and "_RecommendedVersion", each the version's
    /// text ("1.2.0.0"). A text that is no version of one to four non-negative parts fails to read, so the field
    /// keeps its value.
    static void DescribeJson(Serialization::JsonDescription<ClientUpdateRule>& json);
};

} // namespace Vesk::ClientUpdate
