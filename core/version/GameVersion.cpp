/*
 * Constructs the version asset and loads its four parts from the asset's JSON fields.
 */
#include "core/version/GameVersion.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Core::Versions
{

GameVersion::GameVersion() = default;

GameVersion::GameVersion(const Versions::Version& version) : m_Version(version) {}

void GameVersion::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ScriptableObject::ReadFields(fields, context);
    context.ReadObject(fields, "_Version", [this, &context](const Engine::Json& object) {
        // The parts start at 0, so each has a defined value even if its read stores nothing; the
        // version is then built once from all four.
        int32_t major = 0;
        int32_t minor = 0;
        int32_t patch = 0;
        int32_t build = 0;
        context.Read(object, "_Major", major);
        context.Read(object, "_Minor", minor);
        context.Read(object, "_Patch", patch);
        context.Read(object, "_Build", build);
        m_Version = Versions::Version(major, minor, patch, build);
    });
}

} // namespace Vesk::Core::Versions
