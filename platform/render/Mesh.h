#pragma once

// Data-only stand-in of the engine's mesh: vertex channels, sub-meshes of indices and skinning data on the CPU.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color32.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/object/Object.h"

namespace Engine
{

/// Width of a mesh's indices.
enum class IndexFormat
{
    /// At most 65,535 vertices (the engine's default).
    UInt16 = 0,
    /// Up to `Mesh::kMaxVertexCount` vertices.
    UInt32 = 1,
};

/// How up to four bones move one vertex.
struct BoneWeight
{
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
    int32_t boneIndex0 = 0;
    int32_t boneIndex1 = 0;
    int32_t boneIndex2 = 0;
    int32_t boneIndex3 = 0;

    /// Member-wise equality.
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

/// Every per-vertex channel and index list of a mesh, as `Mesh::TakeData` hands them out.
struct MeshData
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color32> colors32;
    std::vector<Vector2> uvs[4];
    std::vector<BoneWeight> boneWeights;
    /// The indices of each sub-mesh.
    std::vector<std::vector<int>> subMeshes;
};

/// Vertices with their optional channels (normals, tangents, texture coordinates 0-3, 32-bit colours, bone
/// weights; each either empty or one entry per vertex), sub-meshes of triangle indices and bind poses. Channels are
/// read without copying through the `const&` getters and spans, or copied into a caller's list that keeps its room;
/// the `&&` setters take the caller's list and hand back the mesh's former storage, emptied, for the next fill. A mesh
/// made in code gets a negative instance id, as the engine numbers objects made at run time; `CreateAsset` stands for a
/// mesh loaded from the project. Bad data (a channel of the wrong length, an index outside the vertices, more
/// vertices than the index format holds) is refused with a logged error and leaves the mesh as it was.
class Mesh : public Object
{
public:
    /// Most vertices a 16-bit index format holds.
    static constexpr int kMaxUInt16VertexCount = 65535;
    /// Most vertices any mesh takes (32-bit indices); more is refused as absurd rather than allocated.
    static constexpr int kMaxVertexCount = 1 << 24;
    /// Most sub-meshes a mesh takes.
    static constexpr int kMaxSubMeshCount = 1024;
    /// Number of texture-coordinate channels.
    static constexpr int kUVChannelCount = 4;

    /// An empty mesh made at run time (negative instance id), one empty sub-mesh, 16-bit indices.
    Mesh();
    /// The same, named.
    explicit Mesh(std::string name);
    ~Mesh() override;

    /// Marks the constructor of meshes loaded from the project.
    struct ProjectAsset
    {
    };
    /// A mesh as loaded from the project's assets (positive instance id).
    Mesh(ProjectAsset, std::string name);
    /// The same, owned.
    static Ptr<Mesh> CreateAsset(std::string name);

    /// Number of vertices.
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    /// The vertex positions.
    const std::vector<Vector3>& vertices() const { return _vertices; }
    /// Copies the positions into `out`.
    void GetVertices(std::vector<Vector3>& out) const { out = _vertices; }
    /// Replaces the positions. Channels and indices that no longer fit the new count are cleared, as the engine's
    /// vertex assignment does; more vertices than the index format holds are refused.
    void SetVertices(const std::vector<Vector3>& vertices);
    /// The same, taking the list's storage; `vertices` is left empty (holding the former storage) unless refused.
    void SetVertices(std::vector<Vector3>&& vertices);

    /// The normals (empty or one per vertex).
    const std::vector<Vector3>& normals() const { return _normals; }
    /// Copies the normals into `out`.
    void GetNormals(std::vector<Vector3>& out) const { out = _normals; }
    /// Replaces the normals (empty, or one per vertex).
    void SetNormals(const std::vector<Vector3>& normals);
    /// The same, taking the list's storage (left empty unless refused).
    void SetNormals(std::vector<Vector3>&& normals);
    /// The tangents (empty or one per vertex).
    const std::vector<Vector4>& tangents() const { return _tangents; }
    /// Copies the tangents into `out`.
    void GetTangents(std::vector<Vector4>& out) const { out = _tangents; }
    /// Replaces the tangents (empty, or one per vertex).
    void SetTangents(const std::vector<Vector4>& tangents);
    /// The same, taking the list's storage (left empty unless refused).
    void SetTangents(std::vector<Vector4>&& tangents);
    /// The 32-bit colours (empty or one per vertex).
    const std::vector<Color32>& colors32() const { return _colors32; }
    /// Copies the colours into `out`.
    void GetColors(std::vector<Color32>& out) const { out = _colors32; }
    /// Replaces the colours (empty, or one per vertex).
    void SetColors(const std::vector<Color32>& colors);
    /// The same, taking the list's storage (left empty unless refused).
    void SetColors(std::vector<Color32>&& colors);
    /// Texture coordinates of channel 0 (the engine's `uv`).
    const std::vector<Vector2>& uv() const { return _uvs[0]; }
    /// Copies the coordinates of `channel` (0-3) into `out`; an unknown channel logs an error and gives an empty list.
    void GetUVs(int channel, std::vector<Vector2>& out) const;
    /// The coordinates of `channel` (0-3) without a copy; an unknown channel logs an error and gives none.
    std::span<const Vector2> GetUVSpan(int channel) const;
    /// Replaces the coordinates of `channel` (0-3; empty, or one per vertex).
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    /// The same, taking the list's storage (left empty unless refused).
    void SetUVs(int channel, std::vector<Vector2>&& uvs);
    /// Bone weights (empty or one per vertex).
    const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
    /// Replaces the bone weights (empty, or one per vertex).
    void SetBoneWeights(const std::vector<BoneWeight>& weights);
    /// The same, taking the list's storage (left empty unless refused).
    void SetBoneWeights(std::vector<BoneWeight>&& weights);
    /// The bind poses, one per bone.
    const std::vector<Matrix4x4>& bindposes() const { return _bindposes; }
    /// Replaces the bind poses.
    void SetBindposes(std::vector<Matrix4x4> poses) { _bindposes = std::move(poses); }

    /// Number of sub-meshes.
    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    /// Sets the number of sub-meshes: new ones are empty, dropped ones lose their indices. Outside
    /// 0 … `kMaxSubMeshCount` it is refused.
    void SetSubMeshCount(int count);
    /// The indices of sub-mesh `subMesh` (three per triangle); an unknown sub-mesh logs an error and gives none.
    std::vector<int> GetTriangles(int subMesh) const;
    /// Copies the indices of `subMesh` into `out`, keeping its room; an unknown sub-mesh logs an error and gives none.
    void GetIndices(std::vector<int>& out, int subMesh) const;
    /// The indices of `subMesh` without a copy; an unknown sub-mesh logs an error and gives none.
    std::span<const int> GetIndexSpan(int subMesh) const;
    /// Number of indices of `subMesh` (0 for an unknown one).
    int GetIndexCount(int subMesh) const;
    /// Replaces the indices of `subMesh`: three per triangle, each naming a vertex.
    void SetTriangles(const std::vector<int>& triangles, int subMesh);
    /// The same, taking the list's storage (left empty unless refused).
    void SetTriangles(std::vector<int>&& triangles, int subMesh);
    /// The same as `SetTriangles`.
    void SetIndices(const std::vector<int>& indices, int subMesh) { SetTriangles(indices, subMesh); }
    /// The same as `SetTriangles`, taking the list's storage.
    void SetIndices(std::vector<int>&& indices, int subMesh) { SetTriangles(std::move(indices), subMesh); }
    /// Every index of every sub-mesh, in sub-mesh order.
    std::vector<int> triangles() const;
    /// Makes the mesh one sub-mesh holding `triangles`.
    void SetTriangles(const std::vector<int>& triangles);

    /// The width of the indices (16-bit by default).
    IndexFormat indexFormat() const { return _indexFormat; }
    /// Sets the index width; 16 bits with more than 65,535 vertices is refused.
    void SetIndexFormat(IndexFormat format);

    /// The box around the vertices (empty at the origin without vertices); computed on the first ask after
    /// `SetVertices`, so meshes rewritten often do not pay for it on every write.
    Bounds bounds() const;
    /// Computes the box again from the vertices.
    void RecalculateBounds();

    /// Hints that the mesh is rewritten often (container meshes).
    void MarkDynamic() { _dynamic = true; }
    /// True once `MarkDynamic` was called.
    bool isDynamic() const { return _dynamic; }

    /// Removes every vertex, channel and index (one empty sub-mesh stays); the index format and name stay.
    void Clear();
    /// Moves every channel and the indices of every sub-mesh into `data` without a copy (what `data` held is
    /// dropped) and leaves the mesh as `Clear` does: for a caller that rewrites the whole mesh from its own data.
    void TakeData(MeshData& data);
    /// Takes every channel, sub-mesh, bind pose, bounds and the index format of `source` (not its name or id).
    void CopyFrom(const Mesh& source);

private:
    // Logs "Mesh '<name>': <what>"; the mesh is not changed.
    void Refuse(const std::string& what) const;
    template <class T> bool FitsVertices(const std::vector<T>& channel, const char* what) const;
    bool TakesVertexCount(size_t count) const;
    // Clears what no longer fits the new vertices and marks the bounds stale.
    void AfterVerticesChanged();
    bool FitsSubMesh(const std::vector<int>& triangles, int subMesh) const;
    bool IsUVChannel(int channel) const;
    void ComputeBounds() const;

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color32> _colors32;
    std::vector<Vector2> _uvs[kUVChannelCount];
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4x4> _bindposes;
    std::vector<std::vector<int>> _subMeshes{1};
    IndexFormat _indexFormat = IndexFormat::UInt16;
    // Main-thread only, as every mesh: the lazy box is filled by the const `bounds()`.
    mutable Bounds _bounds;
    mutable bool _boundsStale = false;
    bool _dynamic = false;
};

} // namespace Engine
