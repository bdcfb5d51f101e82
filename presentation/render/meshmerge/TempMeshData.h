#pragma once

#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Vesk::Render::MeshMerge
{

/// Read buffers reused for every source, so that reading a mesh allocates only when it is the largest so far.
struct TempMeshData
{
    std::vector<Engine::Vector3> TempVertices;
    std::vector<Engine::Vector3> TempNormals;
    std::vector<int> TempIndices;
    std::vector<Engine::Vector2> TempUVs;
    std::vector<Engine::Color32> TempColor32;
};

} // namespace Vesk::Render::MeshMerge
