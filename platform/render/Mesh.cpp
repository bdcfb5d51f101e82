#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/diagnostics/Log.h"

namespace Engine
{

Mesh::Mesh() { UseRuntimeInstanceId(); }

Mesh::Mesh(std::string name) : Mesh() { SetName(std::move(name)); }

Mesh::~Mesh() = default;

// Assets keep the positive id the object base gave them.
Mesh::Mesh(ProjectAsset, std::string name) : Object(std::move(name)) {}

Ptr<Mesh> Mesh::CreateAsset(std::string name) { return MakeObject<Mesh>(ProjectAsset{}, std::move(name)); }

void Mesh::Refuse(const std::string& what) const { ENGINE_LOG_ERROR("Mesh '" + Name() + "': " + what); }

template <class T> bool Mesh::FitsVertices(const std::vector<T>& channel, const char* what) const
{
    if (channel.empty() || channel.size() == _vertices.size())
        return true;
    Refuse(std::string(what) + " has " + std::to_string(channel.size()) + " entries for " +
           std::to_string(_vertices.size()) + " vertices; it must be empty or hold one per vertex.");
    return false;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices)
{
    if (vertices.size() > static_cast<size_t>(kMaxVertexCount))
    {
        Refuse(std::to_string(vertices.size()) + " vertices are more than a mesh takes (" +
               std::to_string(kMaxVertexCount) + ").");
        return;
    }
    if (_indexFormat == IndexFormat::UInt16 && vertices.size() > static_cast<size_t>(kMaxUInt16VertexCount))
    {
        Refuse(std::to_string(vertices.size()) + " vertices do not fit 16-bit indices (at most 65535); use 32-bit "
                                                 "indices.");
        return;
    }
    _vertices = vertices;
    const size_t count = _vertices.size();
    const auto dropUnfit = [count](auto& channel) {
        if (channel.size() != count)
            channel.clear();
    };
    dropUnfit(_normals);
    dropUnfit(_tangents);
    dropUnfit(_colors32);
    dropUnfit(_boneWeights);
    for (auto& channel : _uvs)
        dropUnfit(channel);
    for (auto& indices : _subMeshes)
        if (std::any_of(indices.begin(), indices.end(),
                        [count](int index) { return static_cast<size_t>(index) >= count; }))
            indices.clear();
    RecalculateBounds();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals)
{
    if (FitsVertices(normals, "the normal list"))
        _normals = normals;
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents)
{
    if (FitsVertices(tangents, "the tangent list"))
        _tangents = tangents;
}

void Mesh::SetColors(const std::vector<Color32>& colors)
{
    if (FitsVertices(colors, "the colour list"))
        _colors32 = colors;
}

void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const
{
    out.clear();
    if (channel < 0 || channel >= kUVChannelCount)
    {
        Refuse("there is no texture-coordinate channel " + std::to_string(channel) + " (0 to 3).");
        return;
    }
    out = _uvs[channel];
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs)
{
    if (channel < 0 || channel >= kUVChannelCount)
    {
        Refuse("there is no texture-coordinate channel " + std::to_string(channel) + " (0 to 3).");
        return;
    }
    if (FitsVertices(uvs, "the texture-coordinate list"))
        _uvs[channel] = uvs;
}

void Mesh::SetBoneWeights(const std::vector<BoneWeight>& weights)
{
    if (FitsVertices(weights, "the bone-weight list"))
        _boneWeights = weights;
}

void Mesh::SetSubMeshCount(int count)
{
    if (count < 0 || count > kMaxSubMeshCount)
    {
        Refuse("a sub-mesh count of " + std::to_string(count) + " is outside 0 to " + std::to_string(kMaxSubMeshCount) +
               ".");
        return;
    }
    _subMeshes.resize(static_cast<size_t>(count));
}

std::vector<int> Mesh::GetTriangles(int subMesh) const
{
    if (subMesh < 0 || subMesh >= subMeshCount())
    {
        Refuse("there is no sub-mesh " + std::to_string(subMesh) + " (it has " + std::to_string(subMeshCount()) + ").");
        return {};
    }
    return _subMeshes[static_cast<size_t>(subMesh)];
}

int Mesh::GetIndexCount(int subMesh) const
{
    if (subMesh < 0 || subMesh >= subMeshCount())
        return 0;
    return static_cast<int>(_subMeshes[static_cast<size_t>(subMesh)].size());
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh)
{
    if (subMesh < 0 || subMesh >= subMeshCount())
    {
        Refuse("there is no sub-mesh " + std::to_string(subMesh) + " (it has " + std::to_string(subMeshCount()) + ").");
        return;
    }
    if (triangles.size() % 3 != 0)
    {
        Refuse(std::to_string(triangles.size()) + " indices do not make whole triangles.");
        return;
    }
    const auto outside = std::find_if(triangles.begin(), triangles.end(),
                                      [this](int index) { return index < 0 || index >= vertexCount(); });
    if (outside != triangles.end())
    {
        Refuse("index " + std::to_string(*outside) + " names no vertex (it has " + std::to_string(vertexCount()) +
               ").");
        return;
    }
    _subMeshes[static_cast<size_t>(subMesh)] = triangles;
}

std::vector<int> Mesh::triangles() const
{
    std::vector<int> all;
    for (const auto& indices : _subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(const std::vector<int>& triangles)
{
    std::vector<std::vector<int>> kept = _subMeshes;
    _subMeshes.assign(1, {});
    SetTriangles(triangles, 0);
    if (_subMeshes[0] != triangles)
        _subMeshes = std::move(kept);
}

void Mesh::SetIndexFormat(IndexFormat format)
{
    if (format == IndexFormat::UInt16 && vertexCount() > kMaxUInt16VertexCount)
    {
        Refuse(std::to_string(vertexCount()) + " vertices do not fit 16-bit indices (at most 65535).");
        return;
    }
    _indexFormat = format;
}

void Mesh::RecalculateBounds()
{
    if (_vertices.empty())
    {
        _bounds = Bounds();
        return;
    }
    Bounds box(_vertices.front(), Vector3(0.0f, 0.0f, 0.0f));
    for (const Vector3& vertex : _vertices)
        box.Encapsulate(vertex);
    _bounds = box;
}

void Mesh::Clear()
{
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _colors32.clear();
    for (auto& channel : _uvs)
        channel.clear();
    _boneWeights.clear();
    _bindposes.clear();
    _subMeshes.assign(1, {});
    _bounds = Bounds();
}

void Mesh::CopyFrom(const Mesh& source)
{
    if (&source == this)
        return;
    _vertices = source._vertices;
    _normals = source._normals;
    _tangents = source._tangents;
    _colors32 = source._colors32;
    for (int channel = 0; channel < kUVChannelCount; ++channel)
        _uvs[channel] = source._uvs[channel];
    _boneWeights = source._boneWeights;
    _bindposes = source._bindposes;
    _subMeshes = source._subMeshes;
    _indexFormat = source._indexFormat;
    _bounds = source._bounds;
}

} // namespace Engine
