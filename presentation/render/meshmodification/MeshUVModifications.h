#pragma once

// The texture-channel rewrites: atlas scale and offset of channel 0, per-object values in channels 1 and 2.

#include <optional>

#include "platform/math/Vector2.h"
#include "presentation/render/meshmodification/IMeshModification.h"

namespace Vesk::Render::MeshModification
{

/// What every member shares: channel 0 as uv × scale + offset, optionally the source's ground position in channel 1
/// and a constant in channel 2, written the same way for one mesh and during a merge.
class MeshUVModificationBase : public IMeshModification
{
public:
    int GetFinalVertexCount(const Engine::Mesh& mesh) const override;
    int GetFinalIndexCount(const Engine::Mesh& mesh) const override;
    void Apply(const Engine::Ptr<Engine::Mesh>& srcMesh, const Engine::Ptr<Engine::Mesh>& destMesh,
               std::optional<Engine::Matrix4x4> meshLocalToWorld = std::nullopt) override;
    void Apply(const Engine::Ptr<Engine::Mesh>& mesh,
               std::optional<Engine::Matrix4x4> meshLocalToWorld = std::nullopt) override;
    void Apply(const Engine::Ptr<Engine::MeshFilter>& meshFilter) override;
    void Reset(const Engine::Ptr<Engine::MeshFilter>& meshFilter) override;
    void Apply(const Engine::Mesh& mesh, MeshMerge::SubMeshDetail& subMeshDetail, MeshMerge::MeshArrays& meshArrays,
               const Engine::Matrix4x4& meshLocalToWorld, const Engine::Matrix4x4& containerWorldToLocal) override;
    void Apply(const Engine::Mesh& mesh, MeshMerge::SubMeshDetail& subMeshDetail, MeshMerge::MeshArrays& meshArrays,
               const Engine::Matrix4x4& meshTransform) override;
    /// Copies channel 0 of the source to the destination; further channels stay as they are.
    void Reset(const Engine::Ptr<Engine::Mesh>& srcMesh, const Engine::Ptr<Engine::Mesh>& destMesh);

    Engine::Vector2 UVScale{1.0f, 1.0f};
    Engine::Vector2 UVOffset{0.0f, 0.0f};

protected:
    MeshUVModificationBase(Engine::Vector2 uvScale, Engine::Vector2 uvOffset) : UVScale(uvScale), UVOffset(uvOffset) {}

    /// The offset added to channel 0 (`mergeTime` during a merge).
    virtual Engine::Vector2 Channel0Offset(bool mergeTime) const = 0;
    /// Whether channel 1 gets the (x, z) of the source's origin.
    virtual bool WritesOrigin() const { return false; }
    /// The value channel 2 gets at every vertex, when it is written.
    virtual std::optional<Engine::Vector2> Channel2Value() const { return std::nullopt; }
    /// Refuses the single-mesh forms where a member has none.
    virtual void CheckSingleMesh() const {}
};

/// Channel 0 as uv × `UVScale` + `UVOffset`.
class MeshUVModification final : public MeshUVModificationBase
{
public:
    MeshUVModification(Engine::Vector2 uvScale, Engine::Vector2 uvOffset, int offsetIndex)
        : MeshUVModificationBase(uvScale, uvOffset), OffsetIndex(offsetIndex)
    {
    }
    /// Kept for authored data; nothing reads it.
    int OffsetIndex = 0;

protected:
    Engine::Vector2 Channel0Offset(bool) const override { return UVOffset; }
};

/// Channel 0 as uv × `UVScale`; `UVOffset` in channel 2.
class MeshUVScaleModification final : public MeshUVModificationBase
{
public:
    MeshUVScaleModification(Engine::Vector2 uvScale, Engine::Vector2 uvOffset, int offsetIndex)
        : MeshUVModificationBase(uvScale, uvOffset), OffsetIndex(offsetIndex)
    {
    }
    /// Kept for authored data; nothing reads it.
    int OffsetIndex = 0;

protected:
    Engine::Vector2 Channel0Offset(bool) const override { return {}; }
    std::optional<Engine::Vector2> Channel2Value() const override { return UVOffset; }
};

/// Channel 0 as uv × `UVScale` (+ `UVOffset` when `ApplyOffset`, always during a merge); the source's ground
/// position in channel 1.
class MeshUV1AndUV2Modification final : public MeshUVModificationBase
{
public:
    MeshUV1AndUV2Modification(Engine::Vector2 uvScale, Engine::Vector2 uvOffset, bool applyOffset = true)
        : MeshUVModificationBase(uvScale, uvOffset), ApplyOffset(applyOffset)
    {
    }
    bool ApplyOffset = true;

protected:
    Engine::Vector2 Channel0Offset(bool mergeTime) const override
    {
        return mergeTime || ApplyOffset ? UVOffset : Engine::Vector2{};
    }
    bool WritesOrigin() const override { return true; }
};

/// Channel 0 as uv × `UVScale`, the ground position in channel 1 and (`UVOffset.x`, `YOffset`) in channel 2.
class MeshUV123Modification final : public MeshUVModificationBase
{
public:
    MeshUV123Modification(Engine::Vector2 uvScale, Engine::Vector2 uvOffset, float yOffset)
        : MeshUVModificationBase(uvScale, uvOffset), YOffset(yOffset)
    {
    }
    /// The same scale and offset with another `YOffset`.
    Engine::Ptr<MeshUV123Modification> CopyWithYOffset(float yOffset) const
    {
        return std::make_shared<MeshUV123Modification>(UVScale, UVOffset, yOffset);
    }
    float YOffset = 0.0f;

protected:
    Engine::Vector2 Channel0Offset(bool) const override { return {}; }
    bool WritesOrigin() const override { return true; }
    std::optional<Engine::Vector2> Channel2Value() const override { return Engine::Vector2{UVOffset.x, YOffset}; }
};

/// Merge time only: channel 0 unchanged and the ground position in channel 1.
class MeshUV2Modification final : public MeshUVModificationBase
{
public:
    MeshUV2Modification() : MeshUVModificationBase({1.0f, 1.0f}, {}) {}

protected:
    Engine::Vector2 Channel0Offset(bool) const override { return {}; }
    bool WritesOrigin() const override { return true; }
    void CheckSingleMesh() const override;
};

} // namespace Vesk::Render::MeshModification
