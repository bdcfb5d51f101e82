/*
 * Runs MergedMesh on real meshes and scene objects and checks the containers it builds: how they
 * fill, how bones, normals and indices line up, which sources are skipped, and what a failed merge
 * or a Clear leaves behind. Sources made by the fixture share one material, so they fall into a
 * single group that FindGroup can return.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/render/mergedmesh/MaterialMergedGroup.h"
#include "presentation/render/mergedmesh/MergedMesh.h"

namespace MergedMeshTestSupport
{

using namespace Engine;
using Vesk::Render::MaterialMergedGroup;
using Vesk::Render::MergedMesh;
using Vesk::Render::OnMergeAction;

// Vertices lie at x = 0, 1, 2 and so on, so a position tells which vertex it came from. The mesh
// is made as an asset because the merger skips meshes made at run time. Normals have length 2, so
// that any normalising would show.
Ptr<Mesh> Strip(int vertexCount, bool withNormals = true)
{
    auto mesh = Mesh::CreateAsset("Strip");
    if (vertexCount > Mesh::kMaxUInt16VertexCount)
        mesh->SetIndexFormat(IndexFormat::UInt32);
    std::vector<Vector3> vertices;
    for (int i = 0; i < vertexCount; ++i)
        vertices.push_back({static_cast<float>(i), 0.0f, 0.0f});
    mesh->SetVertices(vertices);
    if (withNormals)
        mesh->SetNormals(std::vector<Vector3>(static_cast<size_t>(vertexCount), Vector3{0, 2, 0}));
    mesh->SetUVs(0, std::vector<Vector2>(static_cast<size_t>(vertexCount), Vector2{1, 1}));
    // One triangle is enough at any size; below three vertices its indices would point past the
    // end.
    if (vertexCount >= 3)
        mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

class MergedMeshTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        merged = GameObject::Create("Merged")->AddComponent<MergedMesh>();
        material = std::make_shared<Material>("Standard");
    }

    // With `child` false the object stands at the scene root, outside the hierarchy that
    // MergeChildren searches.
    Ptr<MeshFilter> Source(const Ptr<Mesh>& mesh, Vector3 position = Vector3::zero(), bool child = true)
    {
        auto object = child ? GameObject::Create("Source", merged->transform()) : GameObject::Create("Source");
        object->transform()->SetPosition(position);
        auto filter = object->AddComponent<MeshFilter>();
        filter->SetSharedMesh(mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return filter;
    }

    // Needs a source queued beforehand, since FindGroup answers null for a material without a
    // group. The order is that of container creation.
    std::vector<int> ContainerVertexCounts() const
    {
        std::vector<int> counts;
        for (const auto& container : merged->FindGroup(material)->SubMeshContainers)
            counts.push_back(container->VertCount);
        return counts;
    }

    Ptr<MergedMesh> merged;
    Ptr<Material> material;
};

TEST_F(MergedMeshTest, ContainersHoldUpTo65535Vertices)
{
    // The first source fills container 0 to the last vertex. The second leaves 25,535 free in
    // container 1, too little for the third, which opens container 2.
    merged->EnqueueFilter(Source(Strip(65535))).EnqueueFilter(Source(Strip(40000))).EnqueueFilter(Source(Strip(40000)));
    merged->MergeEnqueued();
    EXPECT_EQ(ContainerVertexCounts(), (std::vector<int>{65535, 40000, 40000}));
    // One vertex over the limit fails on queueing, not on merging.
    EXPECT_THROW(merged->EnqueueFilter(Source(Strip(65536))), Engine::Exception);
}

TEST_F(MergedMeshTest, EverySourceIsOneBoneAndSourcesWithoutNormalsStayInStep)
{
    // The source without normals comes first, so the second one's normals would land at index 0 if
    // the offsets were not brought back in step.
    merged->EnqueueFilter(Source(Strip(3, false), {10, 0, 0}));
    merged->EnqueueFilter(Source(Strip(3), {20, 0, 0}));
    merged->MergeEnqueued();
    auto mesh = merged->FindGroup(material)->SubMeshContainers.at(0)->MergedMesh();
    ASSERT_EQ(mesh->vertexCount(), 6);
    // Vertex 3 is the first of the second source: local x = 0 moved by 20.
    EXPECT_EQ(mesh->vertices()[3], (Vector3{20, 0, 0}));
    EXPECT_EQ(mesh->normals()[2], Vector3::zero());
    EXPECT_EQ(mesh->normals()[3], (Vector3{0, 2, 0})) << "not normalised";
    // Vertex 4 belongs to the second source, hence bone 1.
    EXPECT_EQ(mesh->boneWeights()[4].boneIndex0, 1);
    EXPECT_EQ(mesh->boneWeights()[4].weight0, 1.0f);
    EXPECT_EQ(mesh->bindposes(), std::vector<Matrix4x4>(2, Matrix4x4::identity()));
    // The second source's 0, 1, 2 are shifted by the 3 vertices before it.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(MergedMeshTest, MergingChildrenTwiceSkipsTheContainersAndActs)
{
    auto filter = Source(Strip(3));
    merged->MergeChildrenAndDeactivate();
    EXPECT_FALSE(filter->gameObject()->activeSelf());
    // The containers are children too, but their meshes were made at run time.
    merged->MergeChildren();
    // Taking in either the deactivated source or the container would raise the count to 6.
    EXPECT_EQ(ContainerVertexCounts(), (std::vector<int>{3}));
}

TEST_F(MergedMeshTest, CustomMergeParentsNewGroupsUnderTheComponent)
{
    auto target = GameObject::Create("Target");
    merged->SpecifyTargetTransform = true;
    merged->TargetTransform = target->transform();
    // The source lies outside the component and the target is set elsewhere, so the container's
    // parent can only come from the component itself.
    merged->MergeCustomOldschool({Source(Strip(3), Vector3::zero(), false)});
    auto container = merged->FindGroup(material)->SubMeshContainers.at(0)->MeshFilter();
    EXPECT_TRUE(SameObject(container->transform()->parent(), merged->transform()));
}

TEST_F(MergedMeshTest, AnUnknownActionLeavesTheContainerCountsTrue)
{
    merged->EnqueueFilter(Source(Strip(3)));
    // The value 9 matches no enumerator, so the merge throws after the source was copied into the
    // arrays but before the mesh received them.
    EXPECT_THROW(merged->MergeEnqueued(static_cast<OnMergeAction>(9)), ArgumentOutOfRangeException);
    const auto& container = *merged->FindGroup(material)->SubMeshContainers.at(0);
    // Compares the count with the mesh itself: neither may have moved without the other.
    EXPECT_EQ(container.VertCount, container.MergedMesh()->vertexCount());
}

TEST_F(MergedMeshTest, ClearDestroysTheContainers)
{
    merged->EnqueueFilter(Source(Strip(3)));
    merged->MergeEnqueued();
    // Held before Clear, because the group that leads to it is gone afterwards.
    auto container = merged->FindGroup(material)->SubMeshContainers.at(0)->MeshFilter()->gameObject();
    merged->Clear();
    // Destruction is deferred, so the object is checked only after a step; the groups are dropped
    // at once.
    Step();
    EXPECT_FALSE(IsAlive(container));
    EXPECT_EQ(merged->FindGroup(material), nullptr);
}

} // namespace MergedMeshTestSupport
