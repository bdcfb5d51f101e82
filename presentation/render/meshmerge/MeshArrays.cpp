#include "presentation/render/meshmerge/MeshArrays.h"

#include "platform/render/Mesh.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"

namespace Vesk::Render::MeshMerge
{

namespace
{
constexpr Engine::Color32 kWhite{255, 255, 255, 255};
constexpr float kMinNormalLength = 0.00001f;

template <class T> void CutTo(std::vector<T>& list, int count)
{
    if (static_cast<int>(list.size()) > count)
        list.resize(static_cast<size_t>(count));
}
} // namespace

MeshArrays::MeshArrays(int vertexCount, int indexCount, int /*meshCount*/) : _vertexCount(vertexCount)
{
    Vertices.reserve(static_cast<size_t>(vertexCount));
    Normals.reserve(static_cast<size_t>(vertexCount));
    Uvs.reserve(static_cast<size_t>(vertexCount));
    Triangles.reserve(static_cast<size_t>(indexCount));
}

std::vector<Engine::Vector2>& MeshArrays::Uvs2()
{
    if (!_uvs2)
        _uvs2.emplace().reserve(static_cast<size_t>(_vertexCount));
    return *_uvs2;
}

std::vector<Engine::Vector2>& MeshArrays::Uvs3()
{
    if (!_uvs3)
        _uvs3.emplace().reserve(static_cast<size_t>(_vertexCount));
    return *_uvs3;
}

std::vector<Engine::Vector2>& MeshArrays::EmptyUvs2()
{
    if (!_uvs2)
        _uvs2.emplace();
    return *_uvs2;
}

std::vector<Engine::Vector2>& MeshArrays::EmptyUvs3()
{
    if (!_uvs3)
        _uvs3.emplace();
    return *_uvs3;
}

void MeshArrays::CheckDownwards(int fromIndex, int toIndex)
{
    if (fromIndex < toIndex)
        throw Engine::ArgumentException("Copying towards the back is not supported");
}

void MeshArrays::CopyDownwardsAndAdd(std::vector<int>& list, int fromIndex, int toIndex, int count,
                                     int addValueToEachItem)
{
    CheckDownwards(fromIndex, toIndex);
    if (fromIndex == toIndex)
        return;
    for (int i = 0; i < count; ++i)
        list[static_cast<size_t>(toIndex + i)] = list[static_cast<size_t>(fromIndex + i)] + addValueToEachItem;
}

void MeshArrays::CopyMeshToCurrentOffset(SubMeshDetail& detail)
{
    if (detail.VertexStart != VertexOffset)
    {
        const int from = detail.VertexStart;
        const int count = detail.VertexCount;
        CopyDownwards(Vertices, from, VertexOffset, count);
        CopyDownwards(Normals, from, VertexOffset, count);
        CopyDownwards(Uvs, from, VertexOffset, count);
        if (IsUV2Set())
            CopyDownwards(*_uvs2, from, VertexOffset, count);
        if (IsUV3Set())
            CopyDownwards(*_uvs3, from, VertexOffset, count);
        if (!Color32.empty())
            CopyDownwards(Color32, from, VertexOffset, count);
        CopyDownwardsAndAdd(Triangles, detail.IndexStart, TriangleOffset, detail.IndexCount, VertexOffset - from);
    }
    detail.VertexStart = VertexOffset;
    detail.IndexStart = TriangleOffset;
    detail.MeshIndex = MeshOffset;
    VertexOffset += detail.VertexCount;
    TriangleOffset += detail.IndexCount;
    MeshOffset += 1;
}

void MeshArrays::CutOffUnusedListRange()
{
    CutTo(Vertices, VertexOffset);
    CutTo(Normals, VertexOffset);
    CutTo(Uvs, VertexOffset);
    if (!Color32.empty())
        CutTo(Color32, VertexOffset);
    if (IsUV2Set())
        CutTo(*_uvs2, VertexOffset);
    if (IsUV3Set())
        CutTo(*_uvs3, VertexOffset);
    CutTo(Triangles, TriangleOffset);
}

void MeshArrays::Reset()
{
    VertexOffset = 0;
    TriangleOffset = 0;
    MeshOffset = 0;
    Vertices.clear();
    Normals.clear();
    Triangles.clear();
    Uvs.clear();
    Color32.clear();
    if (_uvs2)
        _uvs2->clear();
    if (_uvs3)
        _uvs3->clear();
}

void MeshArrays::AppendMesh(const Engine::Mesh& mesh, const Engine::Matrix4x4& matrix, SubMeshDetail& detail,
                            Engine::Vector2 uvScale, Engine::Vector2 uvOffset)
{
    auto& temp = TempMeshData;
    mesh.GetIndices(temp.TempIndices, 0);
    for (int index : temp.TempIndices)
        Triangles.push_back(index + VertexOffset);
    detail.IndexStart = TriangleOffset;
    TriangleOffset += static_cast<int>(temp.TempIndices.size());
    detail.MeshIndex = MeshOffset;
    MeshOffset += 1;

    const int start = VertexOffset;
    const auto& vertices = mesh.vertices();
    const auto& uvs = mesh.uv();
    for (const auto& vertex : vertices)
        Vertices.push_back(matrix.MultiplyPoint3x4(vertex));
    for (const auto& uv : uvs)
        Uvs.push_back(uv * uvScale + uvOffset);

    const auto& colors = mesh.colors32();
    if (!colors.empty())
    {
        PadTo(Color32, start, kWhite);
        Color32.insert(Color32.end(), colors.begin(), colors.end());
    }
    for (const auto& normal : mesh.normals())
    {
        const auto moved = matrix.MultiplyVector(normal);
        Normals.push_back(moved.magnitude() <= kMinNormalLength ? Engine::Vector3::zero() : moved.normalized());
    }

    detail.VertexStart = start;
    VertexOffset += static_cast<int>(vertices.size());

    // A source without a channel the others carry would shift every later source's data.
    PadTo(Normals, VertexOffset, Engine::Vector3::zero());
    PadTo(Uvs, VertexOffset, Engine::Vector2{});
    if (!Color32.empty())
        PadTo(Color32, VertexOffset, kWhite);
    if (IsUV2Set())
        PadTo(*_uvs2, VertexOffset, Engine::Vector2{});
    if (IsUV3Set())
        PadTo(*_uvs3, VertexOffset, Engine::Vector2{});
}

void MeshArrays::FillChannel(int channel, const SubMeshDetail& detail, Engine::Vector2 value)
{
    auto& list = channel == 1 ? Uvs2() : Uvs3();
    PadTo(list, detail.VertexStart, Engine::Vector2{});
    list.resize(static_cast<size_t>(detail.VertexStart));
    list.resize(static_cast<size_t>(detail.VertexStart + detail.VertexCount), value);
}

} // namespace Vesk::Render::MeshMerge
