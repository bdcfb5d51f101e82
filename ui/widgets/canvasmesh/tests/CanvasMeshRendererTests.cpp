/*
 * Checks the mesh that a CanvasMeshRenderer builds from its providers: the triangle order, the
 * dropped back faces, the vertex data carried over and the tint. The fixture makes a renderer on a
 * new object before each test. A test then attaches providers, by filling the provider list or by
 * naming a root transform, and calls Rebuilt to get the finished mesh. The expected indices point
 * into the vertices in the order the providers supplied them, so a reordering of triangles shows
 * while the vertices stay where they were.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "ui/widgets/canvasmesh/CanvasMeshProviders.h"
#include "ui/widgets/canvasmesh/CanvasMeshRenderer.h"

namespace CanvasMeshRendererTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

// Three triangles at depths 1, 5 and 3 facing the viewer (normal z < 0), and one at depth 9 facing away.
Ptr<Mesh> LayeredMesh()
{
    // No normals, tangents, UVs or material are set here, so tests that use this mesh also see
    // what the renderer fills in for missing data.
    auto mesh = Mesh::CreateAsset("Layers");
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    const float depths[] = {1, 5, 3};
    for (float depth : depths)
    {
        // The vertex count before the insert is the triangle's first index, which gives indices
        // 0-2 for depth 1, 3-5 for depth 5 and 6-8 for depth 3.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{0, 0, depth}, {0, 1, depth}, {1, 0, depth}});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    const int back = static_cast<int>(vertices.size());
    // The second and third corners are swapped compared with the front triangles, which reverses
    // the winding and turns the normal to z > 0. These are vertices 9-11.
    vertices.insert(vertices.end(), {{0, 0, 9}, {1, 0, 9}, {0, 1, 9}});
    indices.insert(indices.end(), {back, back + 1, back + 2});
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices, 0);
    return mesh;
}

class CanvasMeshRendererTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto object = GameObject::Create("CanvasMesh");
        object->AddComponent<RectTransform>();
        renderer = object->AddComponent<CanvasMeshRenderer>();
    }

    // Tests change the provider list through a reference, so the vertices are marked dirty here
    // before the rebuild. The result is a reference to the renderer's mesh and not a snapshot: a
    // later rebuild shows through it.
    const CanvasMeshBuilder& Rebuilt()
    {
        renderer->SetVerticesDirty();
        renderer->Rebuild();
        return renderer->mesh();
    }

    Ptr<CanvasMeshRenderer> renderer;
};

TEST_F(CanvasMeshRendererTest, TrianglesComeFarToNearWithoutBackFaces)
{
    auto provider = renderer->gameObject()->AddComponent<CanvasMeshProvider>();
    provider->_mesh = LayeredMesh();
    renderer->MeshProviders().push_back(provider);
    const auto& built = Rebuilt();
    // All 12 vertices stay, those of the back face included; culling takes away its indices 9-11
    // and nothing else. The assert also guards the read of vertices()[0] below.
    ASSERT_EQ(built.currentVertCount(), 12);
    // Depth 5 (3-5) is drawn first, then depth 3 (6-8), then depth 1 (0-2), so that nearer
    // triangles cover farther ones. The depth is flattened to 0 afterwards, so the order of the
    // indices is all that is left of it.
    EXPECT_EQ(built.indices(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 0, 1, 2}));
    for (const auto& vertex : built.vertices())
        EXPECT_EQ(vertex.position.z, 0.0f);
    EXPECT_EQ(built.vertices()[0].normal, Vector3::zero()) << "missing normals are padded";
}

TEST_F(CanvasMeshRendererTest, EqualDepthsKeepTheirMeshOrderAndChannelsPassThrough)
{
    // Seven front faces, ties among them, so the sort runs several merge widths.
    auto mesh = Mesh::CreateAsset("Ties");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    const float depths[] = {2, 7, 2, 7, 2, 4, 7};
    for (float depth : depths)
    {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{0, 0, depth}, {0, 1, depth}, {1, 0, depth}});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    // The x of each UV is its vertex index, so a vertex that received another one's UV would be
    // noticed.
    for (size_t i = 0; i < vertices.size(); ++i)
        uvs.push_back({static_cast<float>(i), 0.5f});
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), {0, 0, -1}));
    mesh->SetTangents(std::vector<Vector4>(vertices.size(), {1, 0, 0, -1}));
    mesh->SetUVs(1, uvs);
    mesh->SetTriangles(indices, 0);
    auto provider = renderer->gameObject()->AddComponent<CanvasMeshProvider>();
    provider->_mesh = mesh;
    // The UVs were set on channel 1 and must arrive in uv0 of the built vertices.
    provider->UVChannel = 1;
    renderer->MeshProviders().push_back(provider);

    const auto& built = Rebuilt();
    // Triangles 1, 3 and 6 have depth 7, triangle 5 has depth 4, and triangles 0, 2 and 4 have
    // depth 2. Within a depth the mesh order must hold, so an unstable sort would fail here.
    EXPECT_EQ(built.indices(),
              (std::vector<int32_t>{3, 4, 5, 9, 10, 11, 18, 19, 20, 15, 16, 17, 0, 1, 2, 6, 7, 8, 12, 13, 14}));
    ASSERT_EQ(built.currentVertCount(), 21);
    EXPECT_EQ(built.vertices()[4].normal, (Vector3{0, 0, -1}));
    EXPECT_EQ(built.vertices()[4].tangent, (Vector4{1, 0, 0, -1}));
    EXPECT_EQ(built.vertices()[4].uv0, (Vector4{4, 0.5f, 0, 0}));
}

TEST_F(CanvasMeshRendererTest, TheTintTakesTheMaterialColour)
{
    struct Case
    {
        bool materialHasColor;
        Color32 expected;
    };
    // The renderer colour (1, 1, 0) times the material colour (0.5, 1, 1) is (0.5, 1, 0), and 0.5
    // becomes 128. Without a material colour the renderer colour stands alone.
    const Case cases[] = {{true, Color32(128, 255, 0, 255)}, {false, Color32(255, 255, 0, 255)}};
    for (const auto& testCase : cases)
    {
        auto provider = renderer->gameObject()->AddComponent<CanvasMeshProvider>();
        provider->_mesh = LayeredMesh();
        provider->_material = std::make_shared<Material>("Unlit");
        if (testCase.materialHasColor)
            provider->_material->SetColor(Color(0.5f, 1, 1, 1));
        // Assigning the list, rather than appending to it, drops the provider of the previous
        // case, whose component is still on the object.
        renderer->MeshProviders() = {provider};
        renderer->SetColor(Color(1, 1, 0, 1));
        EXPECT_EQ(Rebuilt().vertices()[0].color, testCase.expected);
    }
}

TEST_F(CanvasMeshRendererTest, RootTransformCollectsSceneAndSkinnedProviders)
{
    auto root = GameObject::Create("Root");
    auto part = GameObject::Create("Part", root->transform());
    part->AddComponent<MeshFilter>()->SetSharedMesh(LayeredMesh());
    part->AddComponent<MeshRenderer>();
    auto skinned = GameObject::Create("Skinned", root->transform());
    skinned->transform()->SetLocalScale({2, 2, 2});
    skinned->AddComponent<SkinnedMeshRenderer>()->SetSharedMesh(LayeredMesh());

    // The parts carry no provider components yet; setting the root adds the kind that fits each of
    // them.
    renderer->SetRootTransform(root->transform());
    ASSERT_EQ(renderer->MeshProviders().size(), 2u);
    EXPECT_NE(part->GetComponent<CanvasSceneMeshProvider>(), nullptr);
    EXPECT_NE(skinned->GetComponent<CanvasSkinnedMeshProvider>(), nullptr);
    const auto& built = Rebuilt();
    EXPECT_EQ(built.currentVertCount(), 24);
    // The bake is the authored pose; the provider takes the renderer's world scale out of it.
    EXPECT_EQ(built.vertices()[13].position, (Vector3{0, 0.5f, 0}));
}

TEST_F(CanvasMeshRendererTest, RotationTurnsTheMesh)
{
    auto provider = renderer->gameObject()->AddComponent<CanvasMeshProvider>();
    provider->_mesh = LayeredMesh();
    renderer->MeshProviders().push_back(provider);
    renderer->SetExplicitScale({2, 2, 2});
    renderer->SetEulerRotation({0, 180, 0});
    // Turned half round, the back face faces the viewer and the three front faces are dropped.
    const auto& built = Rebuilt();
    EXPECT_EQ(built.indices(), (std::vector<int32_t>{9, 10, 11}));
    // Vertex 10 is authored at x = 1; the scale makes it 2 and the half turn about y makes it -2.
    // The tolerance allows for rounding in the rotation.
    EXPECT_NEAR(built.vertices()[10].position.x, -2.0f, 1e-5f);
}

TEST_F(CanvasMeshRendererTest, WithoutProvidersTheMeshIsEmpty)
{
    EXPECT_EQ(Rebuilt().currentVertCount(), 0);
    // The mesh must still be empty after a step of the engine, not just after the direct rebuild.
    Step();
    EXPECT_EQ(renderer->mesh().currentVertCount(), 0);
}

} // namespace CanvasMeshRendererTestSupport
