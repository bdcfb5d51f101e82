/*
 * Stores a mesh's vertex channels and index lists and keeps them consistent with each other.
 * Setters test their input through the shared checks before touching any member, and refusals are
 * logged through `Refuse`. Vertices come first: the other channels and the indices are checked
 * against the current vertex count, and a later change of vertices clears whatever stopped
 * fitting. Bounds are only marked stale by a vertex change and are computed when next read.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/diagnostics/Log.h"

namespace Engine
{

// The named constructor delegates here, so both kinds of run-time mesh get their id in this one
// place.
Mesh::Mesh() { UseRuntimeInstanceId(); }

Mesh::Mesh(std::string name) : Mesh() { SetName(std::move(name)); }

Mesh::~Mesh() = default;

// Assets keep the positive id the object base gave them.
Mesh::Mesh(ProjectAsset, std::string name) : Object(std::move(name)) {}

Ptr<Mesh> Mesh::CreateAsset(std::string name) { return MakeObject<Mesh>(ProjectAsset{}, std::move(name)); }

void Mesh::Refuse(const std::string& what) const { ENGINE_LOG_ERROR("Mesh '" + Name() + "': " + what); }

// An empty channel passes, which is how a caller removes it. With 4 vertices, lists of 0 or 4
// entries pass and one of 3 is refused.
template <class T> bool Mesh::FitsVertices(const std::vector<T>& channel, const char* what) const
{
    if (channel.empty() || channel.size() == _vertices.size())
        return true;
    Refuse(std::string(what) + " has " + std::to_string(channel.size()) + " entries for " +
           std::to_string(_vertices.size()) + " vertices; it must be empty or hold one per vertex.");
    return false;
}

namespace
{
// The setters' move forms: the mesh keeps the caller's storage and hands its own back, emptied, for the next fill.
template <class T> void TakeStorage(std::vector<T>& channel, std::vector<T>& source)
{
    // Swapping and then clearing leaves the caller an empty vector that still has the old
    // capacity, so a caller refilling the same list each time can avoid new allocations.
    channel.swap(source);
    source.clear();
}
} // namespace

// The overall limit applies to both index formats and keeps the count well inside an int, on which
// `vertexCount` and the index scan rely. The second limit depends on the current format, so a
// large mesh needs `SetIndexFormat` called before its vertices are set.
bool Mesh::TakesVertexCount(size_t count) const
{
    if (count > static_cast<size_t>(kMaxVertexCount))
    {
        Refuse(std::to_string(count) + " vertices are more than a mesh takes (" + std::to_string(kMaxVertexCount) +
               ").");
        return false;
    }
    if (_indexFormat == IndexFormat::UInt16 && count > static_cast<size_t>(kMaxUInt16VertexCount))
    {
        Refuse(std::to_string(count) + " vertices do not fit 16-bit indices (at most 65535); use 32-bit "
                                       "indices.");
        return false;
    }
    return true;
}

void Mesh::AfterVerticesChanged()
{
    // Only the length decides: replacing 4 vertices by 4 others keeps the old normals and colours,
    // while going from 4 to 6 clears them.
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
    // One index out of range empties its whole sub-mesh, but the sub-mesh itself stays, so the
    // numbering of the others does not shift. Shrinking from 6 vertices to 4 empties a list that
    // uses index 5 and keeps one that uses 0 to 3.
    for (auto& indices : _subMeshes)
        if (std::any_of(indices.begin(), indices.end(),
                        [count](int index) { return static_cast<size_t>(index) >= count; }))
            indices.clear();
    _boundsStale = true;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices)
{
    if (!TakesVertexCount(vertices.size()))
        return;
    _vertices = vertices;
    AfterVerticesChanged();
}

void Mesh::SetVertices(std::vector<Vector3>&& vertices)
{
    // Checked before the swap, so a refused list stays with the caller unchanged.
    if (!TakesVertexCount(vertices.size()))
        return;
    TakeStorage(_vertices, vertices);
    AfterVerticesChanged();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals)
{
    if (FitsVertices(normals, "the normal list"))
        _normals = normals;
}

void Mesh::SetNormals(std::vector<Vector3>&& normals)
{
    if (FitsVertices(normals, "the normal list"))
        TakeStorage(_normals, normals);
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents)
{
    if (FitsVertices(tangents, "the tangent list"))
        _tangents = tangents;
}

void Mesh::SetTangents(std::vector<Vector4>&& tangents)
{
    if (FitsVertices(tangents, "the tangent list"))
        TakeStorage(_tangents, tangents);
}

void Mesh::SetColors(const std::vector<Color32>& colors)
{
    if (FitsVertices(colors, "the colour list"))
        _colors32 = colors;
}

void Mesh::SetColors(std::vector<Color32>&& colors)
{
    if (FitsVertices(colors, "the colour list"))
        TakeStorage(_colors32, colors);
}

bool Mesh::IsUVChannel(int channel) const
{
    if (channel >= 0 && channel < kUVChannelCount)
        return true;
    Refuse("there is no texture-coordinate channel " + std::to_string(channel) + " (0 to 3).");
    return false;
}

void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const
{
    // Cleared first so that an unknown channel leaves no old coordinates in the caller's list.
    out.clear();
    if (IsUVChannel(channel))
        out = _uvs[channel];
}

std::span<const Vector2> Mesh::GetUVSpan(int channel) const
{
    if (!IsUVChannel(channel))
        return {};
    // The span views the mesh's own storage; setting, clearing or taking this channel can leave it
    // dangling.
    return _uvs[channel];
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs)
{
    // The channel is tested first, since it indexes a fixed array of four once both checks pass.
    if (IsUVChannel(channel) && FitsVertices(uvs, "the texture-coordinate list"))
        _uvs[channel] = uvs;
}

void Mesh::SetUVs(int channel, std::vector<Vector2>&& uvs)
{
    if (IsUVChannel(channel) && FitsVertices(uvs, "the texture-coordinate list"))
        TakeStorage(_uvs[channel], uvs);
}

void Mesh::SetBoneWeights(const std::vector<BoneWeight>& weights)
{
    if (FitsVertices(weights, "the bone-weight list"))
        _boneWeights = weights;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight>&& weights)
{
    if (FitsVertices(weights, "the bone-weight list"))
        TakeStorage(_boneWeights, weights);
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
    const auto indices = GetIndexSpan(subMesh);
    return {indices.begin(), indices.end()};
}

void Mesh::GetIndices(std::vector<int>& out, int subMesh) const
{
    const auto indices = GetIndexSpan(subMesh);
    out.assign(indices.begin(), indices.end());
}

std::span<const int> Mesh::GetIndexSpan(int subMesh) const
{
    if (subMesh < 0 || subMesh >= subMeshCount())
    {
        Refuse("there is no sub-mesh " + std::to_string(subMesh) + " (it has " + std::to_string(subMeshCount()) + ").");
        return {};
    }
    // As with the coordinate spans, the view lasts only until this index list or the list of
    // sub-meshes changes.
    return _subMeshes[static_cast<size_t>(subMesh)];
}

int Mesh::GetIndexCount(int subMesh) const
{
    // Unlike `GetIndexSpan`, an unknown sub-mesh is answered without logging an error.
    if (subMesh < 0 || subMesh >= subMeshCount())
        return 0;
    return static_cast<int>(_subMeshes[static_cast<size_t>(subMesh)].size());
}

bool Mesh::FitsSubMesh(const std::vector<int>& triangles, int subMesh) const
{
    if (subMesh < 0 || subMesh >= subMeshCount())
    {
        Refuse("there is no sub-mesh " + std::to_string(subMesh) + " (it has " + std::to_string(subMeshCount()) + ").");
        return false;
    }
    if (triangles.size() % 3 != 0)
    {
        Refuse(std::to_string(triangles.size()) + " indices do not make whole triangles.");
        return false;
    }
    // One unsigned compare per index and no branch (a negative index wraps above the count), four at a time where the
    // processor has four-wide integers, so the scan of a large mesh runs at memory speed; the first index outside is
    // looked for only when there is one.
    const auto count = static_cast<unsigned>(vertexCount());
    unsigned anyOutside = 0;
    size_t i = 0;
#if defined(__SSE2__)
    // Signed compares against 0 and the last vertex give the unsigned test, as a vertex count fits an int.
    const __m128i lastVertex = _mm_set1_epi32(vertexCount() - 1);
    const __m128i zero = _mm_setzero_si128();
    __m128i outside = zero;
    for (; i + 4 <= triangles.size(); i += 4)
    {
        const __m128i indices = _mm_loadu_si128(reinterpret_cast<const __m128i*>(triangles.data() + i));
        // Each failing lane becomes all ones and is merged into the running result, so a bad index
        // in an early group is still seen after the loop.
        outside =
            _mm_or_si128(outside, _mm_or_si128(_mm_cmplt_epi32(indices, zero), _mm_cmpgt_epi32(indices, lastVertex)));
    }
    anyOutside = static_cast<unsigned>(_mm_movemask_epi8(outside));
#endif
    // Handles what the four-wide loop left over, or the whole list without SSE2. Of 9 indices, two
    // groups of four are done above and the ninth here.
    for (; i < triangles.size(); ++i)
        anyOutside |= static_cast<unsigned>(static_cast<unsigned>(triangles[i]) >= count);
    if (anyOutside != 0)
    {
        // The scan found at least one bad index, so this search cannot reach the end and the
        // result can be dereferenced.
        const auto bad = std::find_if(triangles.begin(), triangles.end(),
                                      [this](int index) { return index < 0 || index >= vertexCount(); });
        Refuse("index " + std::to_string(*bad) + " names no vertex (it has " + std::to_string(vertexCount()) + ").");
        return false;
    }
    return true;
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh)
{
    if (FitsSubMesh(triangles, subMesh))
        _subMeshes[static_cast<size_t>(subMesh)] = triangles;
}

void Mesh::SetTriangles(std::vector<int>&& triangles, int subMesh)
{
    if (FitsSubMesh(triangles, subMesh))
        TakeStorage(_subMeshes[static_cast<size_t>(subMesh)], triangles);
}

std::vector<int> Mesh::triangles() const
{
    std::vector<int> all;
    size_t total = 0;
    for (const auto& indices : _subMeshes)
        total += indices.size();
    all.reserve(total);
    for (const auto& indices : _subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(const std::vector<int>& triangles)
{
    // The check in `SetTriangles` needs sub-mesh 0 to exist, so the single empty sub-mesh is put
    // in place first and the old lists are kept for a refusal.
    std::vector<std::vector<int>> kept = _subMeshes;
    _subMeshes.assign(1, {});
    SetTriangles(triangles, 0);
    // A refusal leaves sub-mesh 0 empty, which differs from the refused list. An empty list is
    // never refused, so it compares equal and the mesh ends with one empty sub-mesh.
    if (_subMeshes[0] != triangles)
        _subMeshes = std::move(kept);
}

void Mesh::SetIndexFormat(IndexFormat format)
{
    // Together with `TakesVertexCount`, this keeps a 16-bit mesh at 65,535 vertices or fewer,
    // whichever of the two is set first.
    if (format == IndexFormat::UInt16 && vertexCount() > kMaxUInt16VertexCount)
    {
        Refuse(std::to_string(vertexCount()) + " vertices do not fit 16-bit indices (at most 65535).");
        return;
    }
    _indexFormat = format;
}

Bounds Mesh::bounds() const
{
    if (_boundsStale)
        ComputeBounds();
    return _bounds;
}

void Mesh::RecalculateBounds() { ComputeBounds(); }

void Mesh::ComputeBounds() const
{
    _boundsStale = false;
    if (_vertices.empty())
    {
        _bounds = Bounds();
        return;
    }
    // Starts as a zero-size box at the first vertex; starting from a default box would pull the
    // origin into the bounds of a mesh that lies away from it.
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
    // One sub-mesh stays, as in a new mesh, so `SetTriangles` on sub-mesh 0 works straight away.
    _subMeshes.assign(1, {});
    _bounds = Bounds();
    // The box for no vertices was just stored, so there is nothing left to compute.
    _boundsStale = false;
}

void Mesh::TakeData(MeshData& data)
{
    // Fails the build if the channel count changes here but not in `MeshData`, whose array size is
    // written out separately.
    static_assert(std::size(MeshData{}.uvs) == kUVChannelCount);
    data.vertices = std::move(_vertices);
    data.normals = std::move(_normals);
    data.tangents = std::move(_tangents);
    data.colors32 = std::move(_colors32);
    for (int channel = 0; channel < kUVChannelCount; ++channel)
        data.uvs[channel] = std::move(_uvs[channel]);
    data.boneWeights = std::move(_boneWeights);
    data.subMeshes = std::move(_subMeshes);
    // Puts the moved-from vectors into a known empty state and restores the single sub-mesh. Bind
    // poses are not part of `MeshData`, so they are dropped here.
    Clear();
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
    // Copied along with the vertices without a check, since the source already satisfies the limit
    // for its format.
    _indexFormat = source._indexFormat;
    _bounds = source._bounds;
    // A stale source passes its staleness on, and this mesh then computes the box from its own
    // copy of the vertices. The `MarkDynamic` hint is not copied.
    _boundsStale = source._boundsStale;
}

} // namespace Engine
