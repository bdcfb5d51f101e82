/*
 * Checks meshes as owners of vertex channels and submesh index lists, then the filters, renderers
 * and sprites that draw with them. Most tests start from Quad(), four vertices and two triangles
 * in separate submeshes, and change it through the setters. Data that does not fit the current
 * vertices or submeshes is refused with a logged error and the old data stays, so many tests count
 * errors in the fixture's log. Vertices and the submesh count must therefore be set before the
 * lists that depend on them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

namespace MeshTestSupport
{

using namespace Engine;

class MeshTest : public EngineFixture
{
protected:
    // A quad of two triangles with every channel filled.
    static Ptr<Mesh> Quad()
    {
        // CreateAsset gives the mesh a positive instance id, where MakeObject gives a negative
        // one; the copy and filter tests rely on the difference.
        auto mesh = Mesh::CreateAsset("Quad");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        mesh->SetTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
        mesh->SetColors({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 9}});
        // The last vertex carries the channel number as its second coordinate, for example {0, 3}
        // in channel 3, so swapped channels show up.
        for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel)
            mesh->SetUVs(channel, {{0, 0}, {1, 0}, {1, 1}, {0, static_cast<float>(channel)}});
        mesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{1, 0, 0, 0, 2, 0, 0, 0}));
        mesh->SetBindposes({Matrix4x4::identity()});
        // The count goes first because SetTriangles refuses a submesh the mesh does not have.
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 0);
        mesh->SetIndices({0, 2, 3}, 1);
        return mesh;
    }
};

TEST_F(MeshTest, EveryChannelRoundTripsAndACopyIsARunTimeMesh)
{
    const auto source = Quad();
    auto copy = MakeObject<Mesh>();
    copy->CopyFrom(*source);
    for (const Ptr<Mesh>& mesh : {source, copy})
    {
        std::vector<Vector3> vertices;
        mesh->GetVertices(vertices);
        EXPECT_EQ(vertices.size(), 4u);
        std::vector<Vector3> normals;
        mesh->GetNormals(normals);
        EXPECT_EQ(normals[3], Vector3(0, 0, -1));
        std::vector<Vector4> tangents;
        mesh->GetTangents(tangents);
        EXPECT_EQ(tangents[0], Vector4(1, 0, 0, 1));
        std::vector<Color32> colors;
        mesh->GetColors(colors);
        EXPECT_EQ(colors[3], Color32(9, 9, 9, 9));
        for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel)
        {
            std::vector<Vector2> uvs;
            mesh->GetUVs(channel, uvs);
            ASSERT_EQ(uvs.size(), 4u);
            EXPECT_EQ(uvs[3].y, static_cast<float>(channel));
        }
        EXPECT_EQ(mesh->boneWeights()[1].boneIndex0, 2);
        EXPECT_EQ(mesh->bindposes().size(), 1u);
        EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 2, 3}));
        // The whole list joins the submeshes in order: {0, 1, 2} followed by {0, 2, 3}.
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
        EXPECT_EQ(mesh->GetIndexCount(0), 3);
        // Bounds takes a centre and a full size: x and y run from 0 to 1, giving centre 0.5 and
        // size 1, and the flat z gives 0.
        EXPECT_EQ(mesh->bounds(), Bounds(Vector3(0.5f, 0.5f, 0), Vector3(1, 1, 0)));
    }
    EXPECT_GT(source->GetInstanceID(), 0);
    EXPECT_LT(copy->GetInstanceID(), 0);

    // Clearing the source must leave one submesh, not zero, and must not touch the copy's lists.
    source->Clear();
    EXPECT_EQ(source->vertexCount(), 0);
    EXPECT_EQ(source->subMeshCount(), 1);
    EXPECT_TRUE(source->uv().empty());
    EXPECT_EQ(copy->vertexCount(), 4);
}

TEST_F(MeshTest, SixteenBitIndicesRefuseMoreThan65535Vertices)
{
    auto mesh = MakeObject<Mesh>("Big");
    mesh->SetVertices(std::vector<Vector3>(65535));
    EXPECT_EQ(mesh->vertexCount(), 65535);
    // One vertex over the limit refuses the whole list, so the 65535 accepted before remain.
    mesh->SetVertices(std::vector<Vector3>(65536));
    EXPECT_EQ(mesh->vertexCount(), 65535);
    EXPECT_TRUE(log().ContainsFragment("Mesh 'Big': 65536 vertices do not fit 16-bit indices"));

    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::vector<Vector3>(65536));
    EXPECT_EQ(mesh->vertexCount(), 65536);
    // Going back to 16-bit indices is refused while the mesh holds 65536 vertices, so the format
    // stays UInt32.
    mesh->SetIndexFormat(IndexFormat::UInt16);
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32);
}

TEST_F(MeshTest, BadDataIsRefusedWithAClearErrorAndChangesNothing)
{
    const auto mesh = Quad();
    mesh->SetNormals(std::vector<Vector3>(3));
    mesh->SetUVs(4, {});
    mesh->SetTriangles({0, 1}, 0);
    mesh->SetTriangles({0, 1, 4}, 0);
    mesh->SetTriangles({0, 1, 2}, 5);
    mesh->SetSubMeshCount(-1);
    mesh->SetSubMeshCount(Mesh::kMaxSubMeshCount + 1);
    // Each of the seven calls logs one error: three normals for four vertices, UV channel 4, an
    // incomplete triangle, index 4 of four vertices, submesh 5 of two, and a submesh count on
    // either side of the allowed range.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 7u);
    EXPECT_EQ(mesh->normals().size(), 4u);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_TRUE(log().ContainsFragment("index 4 names no vertex"));
}

TEST_F(MeshTest, ANegativeIndexIsRefusedLikeOneBeyondTheVertices)
{
    const auto mesh = Quad();
    // Both lists have six entries, a whole number of triangles, so only the bad index can be the
    // reason for refusal.
    for (const std::vector<int>& indices : {std::vector<int>{0, 1, 2, 3, -1, 2}, std::vector<int>{0, 1, 2, 0, 2, 4}})
    {
        // The copy is moved in and the original is then passed as it is, so both ways of setting
        // are checked: two lists tried twice make four errors.
        auto moved = indices;
        mesh->SetTriangles(std::move(moved), 0);
        mesh->SetTriangles(indices, 0);
        EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2})) << indices[4];
    }
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 4u);
    EXPECT_TRUE(log().ContainsFragment("index -1 names no vertex (it has 4)"));
    EXPECT_TRUE(log().ContainsFragment("index 4 names no vertex (it has 4)"));
}

TEST_F(MeshTest, MovedListsAreTakenAndRefusedOnesStayWithTheCaller)
{
    const auto mesh = Quad();
    std::vector<Vector3> vertices{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // An accepted list is taken over and leaves the caller's vector empty. The vertex count is
    // still four, so the normals survive.
    mesh->SetVertices(std::move(vertices));
    EXPECT_TRUE(vertices.empty());
    EXPECT_EQ(mesh->vertices()[2], Vector3(2, 2, 0));
    EXPECT_EQ(mesh->normals().size(), 4u);

    std::vector<Vector3> shortNormals(3);
    // std::move only permits the setter to take the list. The checks must come before the taking,
    // or a refused call would cost the caller its data.
    mesh->SetNormals(std::move(shortNormals));
    std::vector<int> outside{0, 1, 7};
    mesh->SetTriangles(std::move(outside), 0);
    std::vector<Vector2> unknownChannel(4);
    mesh->SetUVs(4, std::move(unknownChannel));
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 3u);
    EXPECT_EQ(shortNormals.size(), 3u);
    EXPECT_EQ(outside, (std::vector<int>{0, 1, 7}));
    EXPECT_EQ(unknownChannel.size(), 4u);
    EXPECT_EQ(mesh->normals().size(), 4u);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshTest, TakingTheDataMovesEveryListOutAndLeavesTheMeshCleared)
{
    const auto mesh = Quad();
    mesh->SetIndexFormat(IndexFormat::UInt32);
    MeshData data;
    // Leftover entries in the output must be replaced, not added to: 99 vertices become 4.
    data.vertices.resize(99);
    mesh->TakeData(data);
    EXPECT_EQ(data.vertices.size(), 4u);
    EXPECT_EQ(data.normals.size(), 4u);
    EXPECT_EQ(data.tangents.size(), 4u);
    EXPECT_EQ(data.colors32[3], Color32(9, 9, 9, 9));
    EXPECT_EQ(data.uvs[3][3].y, 3.0f);
    EXPECT_EQ(data.boneWeights.size(), 4u);
    EXPECT_EQ(data.subMeshes, (std::vector<std::vector<int>>{{0, 1, 2}, {0, 2, 3}}));

    // The mesh ends up as after Clear, with one submesh and an empty box, but it keeps its name
    // and index format.
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->bindposes().empty());
    EXPECT_EQ(mesh->bounds(), Bounds());
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(mesh->Name(), "Quad");
}

TEST_F(MeshTest, CopyFreeReadsMatchTheCopiesAndUnknownOnesGiveNothing)
{
    const auto mesh = Quad();
    const auto indices = mesh->GetIndexSpan(1);
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.end()), mesh->GetTriangles(1));
    EXPECT_EQ(mesh->GetUVSpan(2)[3].y, 2.0f);

    // The vector has room for 64 values and receives 3, so the same storage address afterwards
    // proves that nothing was reallocated.
    std::vector<int> reused(64, -1);
    const auto* storage = reused.data();
    mesh->GetIndices(reused, 0);
    EXPECT_EQ(reused, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reused.data(), storage);

    EXPECT_TRUE(mesh->GetIndexSpan(2).empty());
    EXPECT_TRUE(mesh->GetUVSpan(-1).empty());
    // A failed read also empties the output, so the caller cannot mistake the previous indices for
    // a result. With the two spans above, that makes three errors.
    mesh->GetIndices(reused, 2);
    EXPECT_TRUE(reused.empty());
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 3u);
}

TEST_F(MeshTest, TheBoxFollowsTheVerticesThroughCopiesAndClears)
{
    const auto mesh = Quad();
    mesh->SetVertices({{-1, 0, 0}, {3, 0, 0}, {3, 2, 0}, {-1, 2, 4}});
    auto copy = MakeObject<Mesh>();
    // No box has been read from the mesh yet, so one worked out only on demand must also come out
    // right in the copy.
    copy->CopyFrom(*mesh);
    // x runs from -1 to 3, y from 0 to 2 and z from 0 to 4, giving centre (1, 1, 2) and size (4,
    // 2, 4).
    const Bounds expected(Vector3(1, 1, 2), Vector3(4, 2, 4));
    EXPECT_EQ(copy->bounds(), expected);
    EXPECT_EQ(mesh->bounds(), expected);
    // A single vertex gives a box of zero size at that point, which differs from the default box
    // of a cleared mesh.
    mesh->SetVertices({{5, 5, 5}});
    EXPECT_EQ(mesh->bounds(), Bounds(Vector3(5, 5, 5), Vector3(0, 0, 0)));
    mesh->Clear();
    EXPECT_EQ(mesh->bounds(), Bounds());
    EXPECT_EQ(copy->bounds(), expected);
}

TEST_F(MeshTest, FewerVerticesDropTheChannelsAndIndicesThatNoLongerFit)
{
    const auto mesh = Quad();
    // Four normals no longer match three vertices and are dropped. Submesh 0 uses vertices 0 to 2
    // and stays, while submesh 1 names vertex 3 and is emptied.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mesh->GetTriangles(1).empty());
}

TEST_F(MeshTest, AFilterCopiesItsSharedMeshOnceForItsOwnUse)
{
    auto object = GameObject::Create("Part");
    auto filter = object->AddComponent<MeshFilter>();
    const auto shared = Quad();
    filter->SetSharedMesh(shared);
    // The first call copies the shared mesh and puts the copy in the shared slot, so later calls
    // return the same object.
    const auto own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    // Emptying the filter's mesh must not reach the one it was copied from.
    own->SetVertices({});
    EXPECT_EQ(shared->vertexCount(), 4);
    EXPECT_LT(own->GetInstanceID(), 0);
}

TEST_F(MeshTest, RenderersGiveWorldBoundsAndTheSkinnedOneBakesItsPose)
{
    auto object = GameObject::Create("Part");
    object->transform()->SetPosition(Vector3(10, 0, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto renderer = object->AddComponent<MeshRenderer>();
    // With no mesh to measure, the box has zero size and sits at the object's position.
    EXPECT_EQ(renderer->bounds(), Bounds(Vector3(10, 0, 0), Vector3(0, 0, 0)));
    object->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
    // The quad's centre 0.5 is doubled and moved by 10, giving x = 11; y becomes 1, and the size
    // doubles to 2.
    EXPECT_EQ(renderer->bounds(), Bounds(Vector3(11, 1, 0), Vector3(2, 2, 0)));

    auto skinned = GameObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(Quad());
    auto baked = MakeObject<Mesh>();
    // Baking fills a mesh supplied by the caller, submeshes included.
    skinned->BakeMesh(baked);
    EXPECT_EQ(baked->vertexCount(), 4);
    EXPECT_EQ(baked->GetTriangles(1), (std::vector<int>{0, 2, 3}));
}

TEST_F(MeshTest, SpritesArePlacedByTheirPivotAndDrawnAtTheRenderersSize)
{
    auto texture = MakeObject<Texture2D>(200, 100);
    // The pivot is a fraction of the rectangle, here the middle of the left edge. 200 by 100
    // pixels become 2 by 1 units, so the default is 100 pixels per unit, and the box reaches from
    // x = 0 to 2.
    auto sprite = MakeObject<Sprite>(texture, Rect(0, 0, 200, 100), Vector2(0, 0.5f));
    EXPECT_EQ(sprite->bounds(), Bounds(Vector3(1, 0, 0), Vector3(2, 1, 0)));
    auto renderer = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    EXPECT_EQ(renderer->size(), Vector2(2, 1));
    renderer->SetSize(Vector2(1, 1));
    // The pivot still holds at the new size: a width of 1 starting at the left edge puts the
    // centre at 0.5.
    EXPECT_EQ(renderer->bounds(), Bounds(Vector3(0.5f, 0, 0), Vector3(1, 1, 0)));
    // A negative side is refused and the previous size stays.
    renderer->SetSize(Vector2(-1, 1));
    EXPECT_EQ(renderer->size(), Vector2(1, 1));

    // The rectangle would end at 150 + 100 = 250, beyond the texture's 200 pixels. The next two
    // fail on a negative width and on zero pixels per unit.
    EXPECT_THROW(MakeObject<Sprite>(texture, Rect(150, 0, 100, 100)), ArgumentException);
    EXPECT_THROW(MakeObject<Sprite>(texture, Rect(0, 0, -1, 10)), ArgumentException);
    EXPECT_THROW(MakeObject<Sprite>(texture, Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f), 0.0f), ArgumentException);
}

} // namespace MeshTestSupport
