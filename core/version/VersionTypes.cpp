/*
 * Makes the version types known to the type registry, with both concrete types listed as
 * implementing IVersion.
 */
#include "core/version/VersionTypes.h"

#include "core/version/GameVersion.h"
#include "core/version/Version.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Core::Versions
{

void RegisterVersionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IVersion>("Vesk.Core.Versions.IVersion").AsInterface();
    // Marked as a value type, unlike GameVersion below, which is registered with ScriptableObject
    // as its base.
    registry.Register<Version>("Vesk.Core.Versions.Version").AsValueType().Interface<IVersion>().Factory();
    registry.Register<GameVersion>("Vesk.Core.Versions.GameVersion")
        .Base<Engine::ScriptableObject>()
        .Interface<IVersion>()
        .Factory();
}

} // namespace Vesk::Core::Versions
