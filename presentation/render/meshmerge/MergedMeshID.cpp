/*
 * Writes an id as log text: group 3, source 17 gives "GID: 3, ID: 17".
 */
#include "presentation/render/meshmerge/MergedMeshID.h"

#include <fmt/format.h>

namespace Vesk::Render::MeshMerge
{

std::string MergedMeshID::ToString() const { return fmt::format("GID: {}, ID: {}", _groupId, _id); }

} // namespace Vesk::Render::MeshMerge
