#include "backend/integrations/clientupdate/ClientUpdateRule.h"

#include <string_view>

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::ClientUpdate
{

namespace
{

void ReadRuleVersion(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                     Core::Versions::Version& version)
{
    context.ReadObject(fields, key, [&context, &version](const Engine::Json& object) {
        int32_t major = version.Major();
        int32_t minor = version.Minor();
        int32_t patch = version.Patch();
        int32_t build = version.Build();
        context.Read(object, "_Major", major);
        context.Read(object, "_Minor", minor);
        context.Read(object, "_Patch", patch);
        context.Read(object, "_Build", build);
        version = Core::Versions::Version(major, minor, patch, build);
    });
}

void ReadRuleFormat(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
                    Core::Versions::BundleCodeFormat& format)
{
    context.ReadObject(fields, key, [&context, &format](const Engine::Json& object) {
        int32_t patchDigits = format.PatchDigits();
        int32_t minorDigits = format.MinorDigits();
        context.ReadNonNegative(object, "_PatchDigits", patchDigits);
        context.ReadNonNegative(object, "_MinorDigits", minorDigits);
        format = Core::Versions::BundleCodeFormat(patchDigits, minorDigits);
    });
}

} // namespace

void ClientUpdateRule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    ReadRuleVersion(fields, "_RequiredVersion", context, m_RequiredVersion);
    ReadRuleVersion(fields, "_RecommendedVersion", context, m_RecommendedVersion);
    ReadRuleFormat(fields, "_RequiredVersionFormat", context, m_RequiredVersionFormat);
    ReadRuleFormat(fields, "_RecommendedVersionFormat", context, m_RecommendedVersionFormat);
}

} // namespace Vesk::ClientUpdate
