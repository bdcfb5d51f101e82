/*
 * Gathers the vertex and index data of one container while sources are removed and added. The
 * three running offsets mark the end of the valid data and are what new indices and details are
 * based on. Existing data comes in either through `CopyWholeMesh`, `CompactOverRemovals` and
 * `CutOffUnusedListRange`, or in one pass through `CopyKeptMeshes`. New sources are then added
 * with `AppendMesh`, and `FillChannel` may follow for the source just added. `Reset` readies the
 * lists for the next container.
 */
#include "presentation/render/meshmerge/MeshArrays.h"

#include <algorithm>

#include "platform/render/Mesh.h"
#include "presentation/render/meshmerge/ChannelAppend.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"

namespace Vesk::Render::MeshMerge
{

namespace
{
constexpr Engine::Color32 kWhite{255, 255, 255, 255};

template <class T> void CutTo(std::vector<T>& list, int count)
{
    // Only ever shortens, so an empty channel stays empty.
    if (static_cast<int>(list.size()) > count)
        list.resize(static_cast<size_t>(count));
}
} // namespace

MeshArrays::MeshArrays(int vertexCount, int indexCount, int /*meshCount*/)
    : _vertexCount(vertexCount), _indexCount(indexCount)
{
    ReserveHints();
}

// Changes capacity, not contents. A hint smaller than the present room has no effect, as `reserve`
// does not shrink a vector.
void MeshArrays::ReserveHints()
{
    Vertices.reserve(static_cast<size_t>(_vertexCount));
    Normals.reserve(static_cast<size_t>(_vertexCount));
    Uvs.reserve(static_cast<size_t>(_vertexCount));
    Triangles.reserve(static_cast<size_t>(_indexCount));
}

std::vector<Engine::Vector2>& MeshArrays::Uvs2()
{
    // The hint counts only when the list is made; a larger one set later does not add room here.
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

// The same list as `Uvs2`, which may already hold data; whichever is called first decides whether
// room is reserved.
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
    // Equal places pass. A front-to-back copy towards the back would overwrite entries it has yet
    // to read.
    if (fromIndex < toIndex)
        throw Engine::ArgumentException("Copying towards the back is not supported");
}

void MeshArrays::CheckInside(size_t size, int fromIndex, int toIndex, int count)
{
    // Signs are tested first, so the casts are sound. Only the end of the source range is
    // compared, because callers have already made sure the target does not lie behind it. With 10
    // entries, 4 from index 6 pass and 5 throw.
    if (fromIndex < 0 || toIndex < 0 || count < 0 || static_cast<size_t>(fromIndex) + static_cast<size_t>(count) > size)
        throw Engine::ArgumentException("Copying outside the list is not supported");
}

void MeshArrays::CopyDownwardsAndAdd(std::vector<int>& list, int fromIndex, int toIndex, int count,
                                     int addValueToEachItem)
{
    // Both checks come before the first write, so a refused range leaves the list unchanged.
    CheckDownwards(fromIndex, toIndex);
    CheckInside(list.size(), fromIndex, toIndex, count);
    if (fromIndex == toIndex)
        return;
    ShiftIndices(list.data() + fromIndex, list.data() + toIndex, static_cast<size_t>(count), addValueToEachItem);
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
        // An empty channel is skipped because it would fail the range check.
        if (IsUV2Set())
            CopyDownwards(*_uvs2, from, VertexOffset, count);
        if (IsUV3Set())
            CopyDownwards(*_uvs3, from, VertexOffset, count);
        if (!Color32.empty())
            CopyDownwards(Color32, from, VertexOffset, count);
        // Indices count from the container's first vertex, so they move by the same distance as
        // the vertices: from 10 down to 6 adds -4, and index 12 becomes 8.
        CopyDownwardsAndAdd(Triangles, detail.IndexStart, TriangleOffset, detail.IndexCount, VertexOffset - from);
    }
    // The starts are overwritten only now, as the copies above read the old ones.
    detail.VertexStart = VertexOffset;
    detail.IndexStart = TriangleOffset;
    detail.MeshIndex = MeshOffset;
    VertexOffset += detail.VertexCount;
    TriangleOffset += detail.IndexCount;
    MeshOffset += 1;
}

namespace
{
// Rebuilds `list` from `source`: its first `prefixCount` entries, then the vertex range of every kept detail from
// `firstRemoval` on. A channel the mesh lacks stays empty.
template <class T>
void CopyKeptVertexRanges(std::span<const T> source, std::vector<T>& list, int prefixCount,
                          std::span<const Engine::Ptr<SubMeshDetail>> fromFirstRemoval)
{
    list.clear();
    if (source.empty())
        return;
    // The prefix lies before the first removal and keeps its place. A channel that is present must
    // cover every vertex range, as nothing is checked here.
    list.insert(list.end(), source.begin(), source.begin() + prefixCount);
    for (const auto& detail : fromFirstRemoval)
        if (!detail->IsMarkedForDeletion())
        {
            const auto first = source.begin() + detail->VertexStart;
            list.insert(list.end(), first, first + detail->VertexCount);
        }
}
} // namespace

// Walks the details as the copy would, but changes nothing. With 4, 3 and 5 vertices at 0, 4 and 7
// and the second marked, the end starts at 4; the third lies at 7, passes, and moves the end to 9.
void MeshArrays::CheckKeptMovesDownwards(const std::vector<Engine::Ptr<SubMeshDetail>>& details)
{
    const auto firstRemoval =
        std::find_if(details.begin(), details.end(),
                     [](const Engine::Ptr<SubMeshDetail>& detail) { return detail->IsMarkedForDeletion(); });
    if (firstRemoval == details.end())
        return;
    int vertexEnd = (*firstRemoval)->VertexStart;
    int indexEnd = (*firstRemoval)->IndexStart;
    for (auto it = firstRemoval; it != details.end(); ++it)
    {
        const auto& detail = **it;
        if (detail.IsMarkedForDeletion())
            continue;
        CheckDownwards(detail.VertexStart, vertexEnd);
        CheckDownwards(detail.IndexStart, indexEnd);
        vertexEnd += detail.VertexCount;
        indexEnd += detail.IndexCount;
    }
}

void MeshArrays::CopyKeptMeshes(const Engine::Mesh& mesh, const std::vector<Engine::Ptr<SubMeshDetail>>& details)
{
    const auto firstRemoval =
        std::find_if(details.begin(), details.end(),
                     [](const Engine::Ptr<SubMeshDetail>& detail) { return detail->IsMarkedForDeletion(); });
    const bool removes = firstRemoval != details.end();
    const std::span<const Engine::Ptr<SubMeshDetail>> later(firstRemoval, details.end());
    // With nothing marked, the whole mesh is the prefix and `later` is empty.
    const int prefixVertexCount = removes ? (*firstRemoval)->VertexStart : mesh.vertexCount();
    const int prefixIndexCount = removes ? (*firstRemoval)->IndexStart : mesh.GetIndexCount(0);
    // Comes before the first list is touched, so this error leaves both lists and details as they
    // were.
    CheckKeptMovesDownwards(details);

    CopyKeptVertexRanges<Engine::Vector3>(mesh.vertices(), Vertices, prefixVertexCount, later);
    CopyKeptVertexRanges<Engine::Vector3>(mesh.normals(), Normals, prefixVertexCount, later);
    CopyKeptVertexRanges(mesh.GetUVSpan(0), Uvs, prefixVertexCount, later);
    // Made without reserved room, so a channel the mesh lacks takes no storage and still counts as
    // not set.
    CopyKeptVertexRanges(mesh.GetUVSpan(1), EmptyUvs2(), prefixVertexCount, later);
    CopyKeptVertexRanges(mesh.GetUVSpan(2), EmptyUvs3(), prefixVertexCount, later);
    CopyKeptVertexRanges<Engine::Color32>(mesh.colors32(), Color32, prefixVertexCount, later);

    const auto indices = mesh.GetIndexSpan(0);
    Triangles.assign(indices.begin(), indices.begin() + prefixIndexCount);
    VertexOffset = prefixVertexCount;
    TriangleOffset = prefixIndexCount;
    MeshOffset = removes ? (*firstRemoval)->MeshIndex : static_cast<int>(details.size());
    // Details are rewritten only here, after all vertex channels are copied, because those copies
    // find their ranges by the old `VertexStart`. The shift needs the old start as well, so the
    // append comes before the assignments.
    for (const auto& detail : later)
    {
        if (detail->IsMarkedForDeletion())
            continue;
        AppendShiftedIndices(
            Triangles,
            indices.subspan(static_cast<size_t>(detail->IndexStart), static_cast<size_t>(detail->IndexCount)),
            VertexOffset - detail->VertexStart);
        detail->VertexStart = VertexOffset;
        detail->IndexStart = TriangleOffset;
        detail->MeshIndex = MeshOffset;
        VertexOffset += detail->VertexCount;
        TriangleOffset += detail->IndexCount;
        MeshOffset += 1;
    }
}

// Leaves the running offsets alone; `CompactOverRemovals` sets them when a source is marked.
void MeshArrays::CopyWholeMesh(const Engine::Mesh& mesh)
{
    mesh.GetVertices(Vertices);
    mesh.GetNormals(Normals);
    mesh.GetUVs(0, Uvs);
    mesh.GetUVs(1, EmptyUvs2());
    mesh.GetUVs(2, EmptyUvs3());
    mesh.GetIndices(Triangles, 0);
    mesh.GetColors(Color32);
}

// With 4, 3, 5 and 2 vertices and the second and fourth marked, the offset starts at 4, the third
// source moves from 7 to 4 and the offset ends at 9. With nothing marked, the offsets keep their
// values.
void MeshArrays::CompactOverRemovals(const std::vector<Engine::Ptr<SubMeshDetail>>& details)
{
    bool passedFirstRemoval = false;
    for (const auto& detail : details)
    {
        if (detail->IsMarkedForDeletion())
        {
            if (!passedFirstRemoval)
            {
                VertexOffset = detail->VertexStart;
                TriangleOffset = detail->IndexStart;
                MeshOffset = detail->MeshIndex;
                passedFirstRemoval = true;
            }
            continue;
        }
        if (passedFirstRemoval)
            CopyMeshToCurrentOffset(*detail);
    }
}

// After compaction the tail still holds old data. It has to go before `AppendMesh`, which adds at
// the end of the lists but numbers vertices from `VertexOffset`.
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
    // Emptied but not discarded: the storage stays, and the channel counts as not set until it is
    // filled again.
    if (_uvs2)
        _uvs2->clear();
    if (_uvs3)
        _uvs3->clear();
}

void MeshArrays::Reserve(int vertexCount, int indexCount)
{
    // The hints are kept because `Uvs2` and `Uvs3` use them when they are first made.
    _vertexCount = vertexCount;
    _indexCount = indexCount;
    ReserveHints();
}

void MeshArrays::AppendMesh(const Engine::Mesh& mesh, const Engine::Matrix4x4& matrix, SubMeshDetail& detail,
                            Engine::Vector2 uvScale, Engine::Vector2 uvOffset)
{
    // Read straight from the source's channels: nothing is copied but what lands in the container.
    const auto indices = mesh.GetIndexSpan(0);
    // Must run before `VertexOffset` advances: at offset 9, the source's indices 0, 1, 2 become 9,
    // 10, 11.
    AppendShiftedIndices(Triangles, indices, VertexOffset);
    detail.IndexStart = TriangleOffset;
    TriangleOffset += static_cast<int>(indices.size());
    detail.MeshIndex = MeshOffset;
    MeshOffset += 1;

    const int start = VertexOffset;
    const auto& vertices = mesh.vertices();
    AppendMovedPoints(Vertices, vertices, matrix);
    AppendScaledUVs(Uvs, mesh.uv(), uvScale, uvOffset);

    const auto& colors = mesh.colors32();
    if (!colors.empty())
    {
        // The first coloured source may follow uncoloured ones. With 9 vertices before it and 3 of
        // its own, the list gets 9 white entries and then its 3 colours.
        PadTo(Color32, start, kWhite);
        Color32.insert(Color32.end(), colors.begin(), colors.end());
    }
    AppendMovedNormals(Normals, mesh.normals(), matrix);

    detail.VertexStart = start;
    // Advances by the vertices really appended, not by the count stored in the detail.
    VertexOffset += static_cast<int>(vertices.size());

    // A source without a channel the others carry would shift every later source's data.
    PadTo(Normals, VertexOffset, Engine::Vector3::zero());
    PadTo(Uvs, VertexOffset, Engine::Vector2{});
    // A container without colours so far stays without them; the padding only keeps an existing
    // list in step.
    if (!Color32.empty())
        PadTo(Color32, VertexOffset, kWhite);
    if (IsUV2Set())
        PadTo(*_uvs2, VertexOffset, Engine::Vector2{});
    if (IsUV3Set())
        PadTo(*_uvs3, VertexOffset, Engine::Vector2{});
}

// Meant for the last source, since whatever follows its start is cut away. A `channel` other than
// 1 selects channel 2.
void MeshArrays::FillChannel(int channel, const SubMeshDetail& detail, Engine::Vector2 value)
{
    auto& list = channel == 1 ? Uvs2() : Uvs3();
    PadTo(list, detail.VertexStart, Engine::Vector2{});
    // `resize` gives the value to new entries only, so the zeros `AppendMesh` padded are cut
    // first. For start 9 and count 3, a list of 12 goes to 9 and back to 12; an empty one is
    // padded to 9 and then grows to 12.
    list.resize(static_cast<size_t>(detail.VertexStart));
    list.resize(static_cast<size_t>(detail.VertexStart + detail.VertexCount), value);
}

} // namespace Vesk::Render::MeshMerge
