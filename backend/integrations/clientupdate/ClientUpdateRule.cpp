/*
 * Fills a ClientUpdateRule from two different shapes of data. ReadFields takes the authored asset,
 * where each version is an object of four numbers and each format an object of digit counts.
 * DescribeJson covers the JSON form, where a version is a single text that
 * RuleVersionTextConverter parses and validates. Both routes write the same version members, which
 * ClientUpdateManager later compares with the running version.
 */
#include "backend/integrations/clientupdate/ClientUpdateRule.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/serialization/JsonSerializer.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::ClientUpdate
{

namespace
{

// Starts from the version's present parts, so a part that the reads leave untouched keeps its
// value, and then replaces the version in one assignment.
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

// Works like ReadRuleVersion, but takes the digit counts through the non-negative read. The
// constructor expects the patch digits first and the minor digits second.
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

// A version as its text: remote data names the versions a client is held against the way people write them.
class RuleVersionTextConverter
{
public:
    Engine::Json WriteJson(const Core::Versions::Version& version) const { return version.ToBaseString(); }
    Core::Versions::Version ReadJson(const Engine::Json& json) const
    {
        // Tested before get_ref, which needs the value to hold a string. A bare number such as 1.2
        // is refused, while the text "1.2" goes on to the checks below.
        if (!json.is_string())
            throw Engine::FormatException(std::string("A version is written as its text, not as ") + json.type_name() +
                                          ".");
        const std::string& text = json.get_ref<const std::string&>();
        // Builds the one error that the three checks below share, so each kind of bad text is
        // reported the same way and with the text itself.
        const auto failure = [&text] {
            return Engine::FormatException("'" + text +
                                           "' is no version: one to four whole numbers of at least 0, joined by '.'.");
        };
        if (std::count(text.begin(), text.end(), '.') > 3)
            throw failure();
        Core::Versions::Version version;
        // Turns whatever standard exception the parser throws into the FormatException above, so a
        // reader of this converter meets a single error type for unusable text.
        try
        {
            version = Core::Versions::Version::FromBaseString(text);
        }
        catch (const std::exception&)
        {
            throw failure();
        }
        // The dot count does not look at signs, so a part that parsed as negative is caught here.
        // Nothing is returned until the whole text has passed.
        if (version.Major() < 0 || version.Minor() < 0 || version.Patch() < 0 || version.Build() < 0)
            throw failure();
        return version;
    }
};

} // namespace

// Only the two versions belong to this form. The bundle code formats are left out, so they keep
// their authored digit counts when the versions are overwritten.
void ClientUpdateRule::DescribeJson(Serialization::JsonDescription<ClientUpdateRule>& json)
{
    json.Member("_RequiredVersion", &ClientUpdateRule::m_RequiredVersion).Converter<RuleVersionTextConverter>();
    json.Member("_RecommendedVersion", &ClientUpdateRule::m_RecommendedVersion).Converter<RuleVersionTextConverter>();
}

void ClientUpdateRule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    ReadRuleVersion(fields, "_RequiredVersion", context, m_RequiredVersion);
    ReadRuleVersion(fields, "_RecommendedVersion", context, m_RecommendedVersion);
    ReadRuleFormat(fields, "_RequiredVersionFormat", context, m_RequiredVersionFormat);
    ReadRuleFormat(fields, "_RecommendedVersionFormat", context, m_RecommendedVersionFormat);
}

} // namespace Vesk::ClientUpdate
