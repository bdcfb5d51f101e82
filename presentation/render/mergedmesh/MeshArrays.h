#pragma once

#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace Vesk::Render
{

/// The arrays of one container during a one-shot merge and the positions the next source is written at.
struct MeshArrays
{
    std::vector<Engine::Vector3> Vertices;
    std::vector<Engine::Vector3> Normals;
    std::vector<int> Triangles;
    std::vector<Engine::Vector2> Uvs;
    std::vector<Engine::Matrix4x4> BindPoses;
    std::vector<Engine::BoneWeight> BoneWeights;
    int VertOffset = 0;
    int NormOffset = 0;
    int TriOffset = 0;
    int UvOffset = 0;
    int MeshOffset = 0;
};

} // namespace Vesk::Render
