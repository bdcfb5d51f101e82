/*
 * Checks the texture-channel modifications alone and inside a merge, then the wrapper together
 * with the mesh cache. The cases share one small triangle, so expected values can be worked out by
 * hand from its three coordinates. Single-mesh cases read the channels straight back from the
 * mesh, while the merge case reads them from the merged mesh in the order the sources were queued.
 * The last test is one sequence in which each step relies on the state left by the previous one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/render/meshmerge/MaterialMeshGroup.h"
#include "presentation/render/meshmerge/MeshMerger.h"
#include "presentation/render/meshmerge/SubMeshContainer.h"
#include "presentation/render/meshmodification/CachedMeshModifications.h"
#include "presentation/render/meshmodification/MeshModificationWrapper.h"
#include "presentation/render/meshmodification/MeshUVModifications.h"

namespace MeshModificationTestSupport
{

using namespace Engine;
using namespace Vesk::Render::MeshModification;
using Vesk::Render::MeshMerge::MeshMerger;

// Builds a new mesh on each call, so a test can modify or destroy it freely. Without coordinates,
// channel 0 is left unset.
Ptr<Mesh> Triangle(bool withUVs = true)
{
    auto mesh = Mesh::CreateAsset("Triangle");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    if (withUVs)
        mesh->SetUVs(0, {{0, 0}, {1, 0}, {0.5f, 1}});
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

using ModificationTest = EngineFixture;

TEST_F(ModificationTest, SingleMeshChannelsFollowTheTable)
{
    const Vector2 scale{2, 3};
    const Vector2 offset{0.5f, 0.25f};
    const auto at = Matrix4x4::Translate({4, 5, 6});
    struct Case
    {
        Ptr<IMeshModification> modification;
        Vector2 uv1;
        std::vector<Vector2> channel1;
        std::vector<Vector2> channel2;
    };
    const std::vector<Vector2> none;
    // Vertex 1 has uv (1, 0), so with the offset it becomes (1 × 2 + 0.5, 0 × 3 + 0.25) = (2.5,
    // 0.25), and without it (2, 0). Channel 1 expects (4, 6), the x and z of the translation.
    const Case cases[] = {
        {std::make_shared<MeshUVModification>(scale, offset, 7), {2.5f, 0.25f}, none, none},
        {std::make_shared<MeshUVScaleModification>(scale, offset, 7), {2, 0}, none, std::vector<Vector2>(3, offset)},
        {std::make_shared<MeshUV1AndUV2Modification>(scale, offset),
         {2.5f, 0.25f},
         std::vector<Vector2>(3, {4, 6}),
         none},
        {std::make_shared<MeshUV1AndUV2Modification>(scale, offset, false),
         {2, 0},
         std::vector<Vector2>(3, {4, 6}),
         none},
        {std::make_shared<MeshUV123Modification>(scale, offset, 9.0f),
         {2, 0},
         std::vector<Vector2>(3, {4, 6}),
         std::vector<Vector2>(3, {0.5f, 9.0f})},
    };
    for (const auto& testCase : cases)
    {
        // Each case needs a fresh mesh because Apply works in place and would otherwise scale the
        // previous case's result.
        auto mesh = Triangle();
        testCase.modification->Apply(mesh, at);
        EXPECT_EQ(mesh->uv()[1], testCase.uv1);
        std::vector<Vector2> channel;
        mesh->GetUVs(1, channel);
        EXPECT_EQ(channel, testCase.channel1);
        mesh->GetUVs(2, channel);
        EXPECT_EQ(channel, testCase.channel2);
    }
}

TEST_F(ModificationTest, GroundPositionWithoutAMatrixIsZero)
{
    auto mesh = Triangle();
    // The matrix is left out, which selects the zero position while channel 1 is still written for
    // all three vertices.
    MeshUV1AndUV2Modification({1, 1}, {0, 0}).Apply(mesh);
    std::vector<Vector2> channel;
    mesh->GetUVs(1, channel);
    EXPECT_EQ(channel, std::vector<Vector2>(3, Vector2{0, 0}));
}

TEST_F(ModificationTest, AMeshWithoutCoordinatesGetsEmptyChannels)
{
    auto mesh = Triangle(false);
    // Channels 1 and 2 take their length from channel 0, so they stay empty even though this
    // modification writes both.
    MeshUV123Modification({1, 1}, {1, 1}, 1.0f).Apply(mesh, Matrix4x4::identity());
    std::vector<Vector2> channel;
    for (int index = 0; index < 3; ++index)
    {
        mesh->GetUVs(index, channel);
        EXPECT_TRUE(channel.empty()) << index;
    }
}

TEST_F(ModificationTest, MergeOnlyModificationRefusesSingleMeshes)
{
    MeshUV2Modification modification;
    // The throw comes from the shared check at the start of the single-mesh path. Reset on a
    // filter goes through the same check.
    EXPECT_THROW(modification.Apply(Triangle()), NotImplementedException);
    auto filter = GameObject::Create("F")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(Triangle());
    EXPECT_THROW(modification.Reset(filter), NotImplementedException);
}

TEST_F(ModificationTest, MergeTimeChannelsAreWrittenPerSource)
{
    auto merger = GameObject::Create("Merger")->AddComponent<MeshMerger>();
    merger->AutoApply = false;
    auto material = std::make_shared<Material>("Standard");
    // The offset is always added at merge time, whatever the flag says.
    merger->EnqueueMesh(material, Triangle(), Matrix4x4::Translate({4, 5, 6}),
                        std::make_shared<MeshUV1AndUV2Modification>(Vector2{1, 1}, Vector2{1, 0}, false));
    // Queued without a modification between two that have one, to show that its vertices get zeros
    // in channels 1 and 2 instead of shifting the later values.
    merger->EnqueueMesh(material, Triangle(), Matrix4x4::identity());
    merger->EnqueueMesh(material, Triangle(), Matrix4x4::Translate({1, 0, 2}),
                        std::make_shared<MeshUV123Modification>(Vector2{1, 1}, Vector2{3, 0}, 8.0f));
    merger->Apply();
    auto mesh = merger->FindGroup(material)->SubMeshContainers.at(0)->MergedMesh();
    // Three triangles of three vertices each, so the sources start at vertices 0, 3 and 6.
    ASSERT_EQ(mesh->vertexCount(), 9);
    EXPECT_EQ(mesh->uv()[0], (Vector2{1, 0}));
    EXPECT_EQ(mesh->uv()[3], (Vector2{0, 0}));
    std::vector<Vector2> channel;
    mesh->GetUVs(1, channel);
    EXPECT_EQ(channel, (std::vector<Vector2>{{4, 6}, {4, 6}, {4, 6}, {}, {}, {}, {1, 2}, {1, 2}, {1, 2}}));
    mesh->GetUVs(2, channel);
    // Only the last source writes channel 2: x is its UVOffset.x of 3 and y its YOffset of 8.
    EXPECT_EQ(channel, (std::vector<Vector2>{{}, {}, {}, {}, {}, {}, {3, 8}, {3, 8}, {3, 8}}));
}

TEST_F(ModificationTest, WrapperAndCacheSwapMeshes)
{
    auto object = GameObject::Create("Item");
    auto filter = object->AddComponent<MeshFilter>();
    auto original = Triangle();
    filter->SetSharedMesh(original);
    // Added after the filter has its mesh, because Awake records the original at this point.
    auto wrapper = object->AddComponent<MeshModificationWrapper>();
    EXPECT_FALSE(CachedMeshModifications::TrySetCachedModifiedMesh(*wrapper));

    auto modified = Triangle();
    CachedMeshModifications::CacheModifiedMesh(original, modified);
    // The hashed entry has its own map, so it must not affect the simple lookup below, and asking
    // for hash 7 must miss.
    CachedMeshModifications::CacheModifiedMeshAdvanced(original, Triangle(), 42);
    EXPECT_TRUE(CachedMeshModifications::TrySetCachedModifiedMesh(*wrapper));
    EXPECT_TRUE(SameObject(filter->sharedMesh(), modified));
    EXPECT_FALSE(CachedMeshModifications::TrySetCachedModifiedMeshAdvanced(*wrapper, 7));

    wrapper->RestoreOriginalMesh(true);
    EXPECT_TRUE(SameObject(filter->sharedMesh(), original));
    // The restore requested the destruction, and its effect is checked after a step.
    Step();
    EXPECT_FALSE(IsAlive(modified));
    // Restoring again, with the original shown, destroys nothing.
    wrapper->RestoreOriginalMesh(true);
    Step();
    EXPECT_TRUE(IsAlive(original));

    // The cached mesh is already dead here, so the liveness check skips it and the call just
    // empties the simple map.
    CachedMeshModifications::ClearCache(true);
    EXPECT_FALSE(CachedMeshModifications::TrySetCachedModifiedMesh(*wrapper));
    // The hashed entry survives the clear and its mesh is still alive, so hash 42 hits.
    EXPECT_TRUE(CachedMeshModifications::TrySetCachedModifiedMeshAdvanced(*wrapper, 42));
}

} // namespace MeshModificationTestSupport
