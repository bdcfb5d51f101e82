/*
 * Reads a snapshot's rotations and vectors from JSON fields and reports whether a value was found.
 */
#include "data/snapshots/SnapshotValues.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DataStructures::SnapshotValues
{

bool ReadQuaternion(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                    Engine::Quaternion& out)
{
    // Components are gathered in a local and copied out after the whole read succeeds, so a
    // failure cannot leave `out` half written.
    Engine::Quaternion read;
    if (!context.ReadObject(fields, key, [&context, &read](const Engine::Json& components) {
            context.Read(components, "x", read.x);
            context.Read(components, "y", read.y);
            context.Read(components, "z", read.z);
            context.Read(components, "w", read.w);
        }))
        return false;
    out = read;
    return true;
}

bool ReadVector3(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key,
                 std::string_view formerKey, Engine::Vector3& out)
{
    // The former key is tried when the current one gives no value, so the current name wins if
    // both are present.
    return context.Read(fields, key, out) || context.Read(fields, formerKey, out);
}

} // namespace Vesk::DataStructures::SnapshotValues
