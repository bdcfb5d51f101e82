#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/math/Color32.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "presentation/render/meshmerge/TempMeshData.h"

namespace Engine
{
class Mesh;
}

namespace Vesk::Render::MeshMerge
{

class SubMeshDetail;

/// The growing data of one container during an update. Every channel list is either empty or as long as the
/// vertex list once a source is appended, as a mesh takes nothing else.
class MeshArrays
{
public:
    MeshArrays() = default;
    MeshArrays(int vertexCount, int indexCount, int meshCount);

    std::vector<Engine::Vector3> Vertices;
    std::vector<Engine::Vector3> Normals;
    std::vector<int> Triangles;
    std::vector<Engine::Vector2> Uvs;
    std::vector<Engine::Color32> Color32;
    MeshMerge::TempMeshData TempMeshData;
    int VertexOffset = 0;
    int TriangleOffset = 0;
    int MeshOffset = 0;

    /// Channel 1, made with room for the vertex hint on first use.
    std::vector<Engine::Vector2>& Uvs2();
    /// Channel 2, made with room for the vertex hint on first use.
    std::vector<Engine::Vector2>& Uvs3();
    /// Channel 1, made without reserved room on first use.
    std::vector<Engine::Vector2>& EmptyUvs2();
    /// Channel 2, made without reserved room on first use.
    std::vector<Engine::Vector2>& EmptyUvs3();
    bool IsUV2Set() const { return _uvs2.has_value() && !_uvs2->empty(); }
    bool IsUV3Set() const { return _uvs3.has_value() && !_uvs3->empty(); }

    /// Moves the detail's data down to the running offsets and advances them past it.
    void CopyMeshToCurrentOffset(SubMeshDetail& subMeshDetail);
    /// Copies every list the merger writes from a container mesh into the lists, keeping their room.
    void CopyWholeMesh(const Engine::Mesh& mesh);
    /// With the whole container read into the lists: sets the offsets to the first source marked for deletion in
    /// `details` (its sources in data order) and moves every later kept source down with `CopyMeshToCurrentOffset`.
    void CompactOverRemovals(const std::vector<Engine::Ptr<SubMeshDetail>>& details);
    /// Fills the lists from a container mesh without the sources marked for deletion in `details` (its sources in
    /// data order): what lies before the first marked one as it is, each later kept one moved down to the running
    /// offsets. The same result as reading the whole mesh, `CopyMeshToCurrentOffset` on each later kept source and
    /// `CutOffUnusedListRange`, with one copy of the kept data only.
    void CopyKeptMeshes(const Engine::Mesh& mesh, const std::vector<Engine::Ptr<SubMeshDetail>>& details);
    /// Throws the argument error `CopyMeshToCurrentOffset` would when a kept source after the first marked one lies
    /// before the place it would move to, so that a caller can check before it changes anything.
    static void CheckKeptMovesDownwards(const std::vector<Engine::Ptr<SubMeshDetail>>& details);
    /// Cuts every list to the running offsets.
    void CutOffUnusedListRange();
    /// Sets the offsets to 0 and empties every list, keeping their storage.
    void Reset();
    /// Sets the size hints and makes room for them (lists handed to a mesh come back empty).
    void Reserve(int vertexCount, int indexCount);

    /// Appends the source's sub-mesh 0 indices, its vertices moved by `matrix` with channel 0 as uv × `uvScale` +
    /// `uvOffset`, its colours and its normalised normals, and records where they went in the detail. Channels the
    /// source lacks are padded (zero, or white for colours) so that later sources stay in place.
    void AppendMesh(const Engine::Mesh& mesh, const Engine::Matrix4x4& matrix, SubMeshDetail& detail,
                    Engine::Vector2 uvScale = {1.0f, 1.0f}, Engine::Vector2 uvOffset = {0.0f, 0.0f});
    /// Writes `value` into channel 1 (`channel` 1) or 2 for every vertex of the last appended source.
    void FillChannel(int channel, const SubMeshDetail& detail, Engine::Vector2 value);

    /// Copies `count` items from `fromIndex` down to `toIndex`; copying towards the back, or outside the list (a
    /// container whose mesh is gone still lists its sources), is an argument error.
    template <class T> static void CopyDownwards(std::vector<T>& list, int fromIndex, int toIndex, int count)
    {
        CheckDownwards(fromIndex, toIndex);
        CheckInside(list.size(), fromIndex, toIndex, count);
        if (fromIndex == toIndex)
            return;
        // Towards the front, so a front-to-back copy (a block move for plain values) never reads what it wrote.
        const auto first = list.begin() + fromIndex;
        std::copy(first, first + count, list.begin() + toIndex);
    }
    /// The same for indices, adding `addValueToEachItem` to each one copied.
    static void CopyDownwardsAndAdd(std::vector<int>& list, int fromIndex, int toIndex, int count,
                                    int addValueToEachItem);

    /// Grows `list` to `count` with `value`.
    template <class T> static void PadTo(std::vector<T>& list, int count, const T& value)
    {
        if (static_cast<int>(list.size()) < count)
            list.resize(static_cast<size_t>(count), value);
    }

private:
    static void CheckDownwards(int fromIndex, int toIndex);
    static void CheckInside(size_t size, int fromIndex, int toIndex, int count);
    void ReserveHints();

    int _vertexCount = 0;
    int _indexCount = 0;
    std::optional<std::vector<Engine::Vector2>> _uvs2;
    std::optional<std::vector<Engine::Vector2>> _uvs3;
};

} // namespace Vesk::Render::MeshMerge
