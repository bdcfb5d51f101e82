/*
 * Checks how sources are packed into container meshes, removed from them and recovered when a
 * container breaks. The fixture tests queue meshes or filters on a merger, call Apply (or Step
 * when applying is automatic), then read the container's mesh and its bookkeeping, which must
 * agree. The sources are small strips whose x positions tell which source a vertex came from. The
 * plain tests below them need no scene: they drive the list copying, the append helpers and the ID
 * type directly, comparing two ways to the same result where one exists.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/math/Quaternion.h"
#include "presentation/render/meshmerge/ChannelAppend.h"
#include "presentation/render/meshmerge/MaterialMeshGroup.h"
#include "presentation/render/meshmerge/MeshArrays.h"
#include "presentation/render/meshmerge/MeshMerger.h"
#include "presentation/render/meshmerge/SubMeshContainer.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"

namespace MeshMergerTestSupport
{

using namespace Engine;
using namespace Vesk::Render::MeshMerge;

// A strip of `vertexCount` vertices along x starting at `x0`, one triangle per three vertices.
Ptr<Mesh> Strip(int vertexCount, float x0 = 0.0f, bool withNormals = true, bool withUVs = true)
{
    // Made as an asset because filters holding a mesh made at run time are expected to be refused
    // by EnqueueFilter.
    auto mesh = Mesh::CreateAsset("Strip");
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    for (int i = 0; i < vertexCount; ++i)
    {
        vertices.push_back({x0 + static_cast<float>(i), 0.0f, 0.0f});
        // The length of 2 is deliberate: a normal that was copied without being normalised shows
        // up as -2 instead of -1.
        normals.push_back({0.0f, 0.0f, -2.0f});
        uvs.push_back({static_cast<float>(i), 1.0f});
    }
    mesh->SetVertices(vertices);
    if (withNormals)
        mesh->SetNormals(normals);
    if (withUVs)
        mesh->SetUVs(0, uvs);
    std::vector<int> indices;
    // Vertices left over after the last full triple get no triangle, so a strip of 65534 has 65532
    // indices and a strip of 1 has none.
    for (int i = 0; i + 2 < vertexCount; i += 3)
        indices.insert(indices.end(), {i, i + 1, i + 2});
    mesh->SetTriangles(indices, 0);
    return mesh;
}

// Gives each test a merger and a material of its own. Sources added through Add share that
// material and so land in one group, which Group() looks up.
class MeshMergerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Tests that loop over a table call this again for each case, so that no container or
        // queued source carries over from the case before.
        MakeMerger();
    }

    void MakeMerger()
    {
        merger = GameObject::Create("Merger")->AddComponent<MeshMerger>();
        // With automatic applying off, queued work stays queued until the test calls Apply, which
        // lets a test queue several changes for one update.
        merger->AutoApply = false;
        material = std::make_shared<Material>("Standard");
    }

    MergedMeshID Add(const Ptr<Mesh>& mesh, Vector3 position = Vector3::zero())
    {
        // The position becomes the source's local-to-world matrix. The answered ID is the handle
        // for a later removal and is invalid when the source was refused.
        return merger->EnqueueMesh(material, mesh, Matrix4x4::Translate(position));
    }

    Ptr<MaterialMeshGroup> Group() const { return merger->FindGroup(material); }
    std::vector<int> ContainerVertexCounts() const
    {
        // Counts come from the containers' own bookkeeping, not from their meshes, so a test that
        // needs both to agree has to compare them itself.
        std::vector<int> counts;
        for (const auto& container : Group()->SubMeshContainers)
            counts.push_back(container->VertexCount);
        return counts;
    }

    Ptr<MeshMerger> merger;
    Ptr<Material> material;
};

TEST_F(MeshMergerTest, ContainersFillFirstFitUpToTheLimit)
{
    struct Case
    {
        std::vector<int> sources;
        std::vector<int> containers;
    };
    // In the second case 65534 + 1 is one over the limit, so a second container opens. In the
    // third, 40000 + 40000 does not fit and opens a second container, but the 20000 goes back to
    // the first, giving 60000 and 40000. Filling only the newest container would give 40000 and
    // 60000 instead.
    const Case cases[] = {
        {{65534}, {65534}},
        {{65534, 1}, {65534, 1}},
        {{40000, 40000, 20000}, {60000, 40000}},
    };
    for (const auto& testCase : cases)
    {
        MakeMerger();
        for (int count : testCase.sources)
            ASSERT_TRUE(Add(Strip(count)).IsValid());
        merger->Apply();
        EXPECT_EQ(ContainerVertexCounts(), testCase.containers) << testCase.sources.size();
        for (const auto& container : Group()->SubMeshContainers)
            EXPECT_EQ(container->MergedMesh()->vertexCount(), container->VertexCount);
    }
}

TEST_F(MeshMergerTest, TooLargeSourcesAreRefused)
{
    // One vertex over the container limit is refused with an error instead of opening containers forever.
    EXPECT_FALSE(Add(Strip(65535)).IsValid());
    // The refusal is reported in the log and by an invalid ID; it does not throw, unlike the
    // larger mesh below.
    EXPECT_TRUE(log().ContainsFragment("at most 65534"));
    auto huge = Mesh::CreateAsset("Huge");
    huge->SetIndexFormat(IndexFormat::UInt32);
    huge->SetVertices(std::vector<Vector3>(65536));
    EXPECT_THROW(Add(huge), Engine::Exception);
    merger->Apply();
    // Either outcome is accepted: no group was made for the material, or it was made and holds no
    // container.
    EXPECT_TRUE(Group() == nullptr || Group()->SubMeshContainers.empty());
}

// Follows one container through three states: filled by three sources, compacted after the middle
// one leaves, and emptied.
TEST_F(MeshMergerTest, RemovingTheMiddleSourceCompactsTheContainer)
{
    // In the merged mesh the first source takes vertices 0 to 2, the middle one 3 to 8 and the
    // last one 9 to 11. Only the last is raised to y = 10, so its transform can be told apart.
    const auto first = Add(Strip(3, 0.0f), {0, 0, 0});
    const auto middle = Add(Strip(6, 100.0f), {0, 0, 0});
    const auto last = Add(Strip(3, 200.0f), {0, 10, 0});
    merger->Apply();
    auto container = Group()->SubMeshContainers.at(0);
    auto mesh = container->MergedMesh();
    ASSERT_EQ(mesh->vertexCount(), 12);
    // Each strip numbers its own vertices from 0, so the last one's 0, 1, 2 must be shifted by its
    // vertex start of 9.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(mesh->vertices()[9], (Vector3{200, 10, 0}));
    EXPECT_EQ(mesh->normals()[0], (Vector3{0, 0, -1})) << "normals are normalised";

    EXPECT_TRUE(merger->EnqueueMeshRemoval(middle));
    // A source can be queued for removal once; repeating the request answers false, as does an ID
    // whose group does not exist.
    EXPECT_FALSE(merger->EnqueueMeshRemoval(middle));
    EXPECT_FALSE(merger->EnqueueMeshRemoval(MergedMeshID(999, first.ID())));
    merger->Apply();

    // The mesh pointer was taken before the removal, so these checks also need the container to
    // rewrite the same mesh object and not swap in a new one.
    ASSERT_EQ(mesh->vertexCount(), 6);
    EXPECT_EQ(mesh->vertices(),
              (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {200, 10, 0}, {201, 10, 0}, {202, 10, 0}}));
    EXPECT_EQ(mesh->uv()[3], (Vector2{0, 1}));
    // The last source moved down by the six removed vertices, so its indices 9, 10, 11 become 3,
    // 4, 5.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const auto& infos = *container->SubMeshInfos;
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1]->MergedMeshID, last);
    // The start values must follow the data down, from 9 to 3, because a later removal finds the
    // source's range through them.
    EXPECT_EQ(infos[1]->VertexStart, 3);
    EXPECT_EQ(infos[1]->IndexStart, 3);
    EXPECT_EQ(infos[1]->MeshIndex, 1);
    EXPECT_EQ(container->MeshCount, 2);

    EXPECT_TRUE(merger->EnqueueMeshRemoval(first));
    EXPECT_TRUE(merger->EnqueueMeshRemoval(last));
    merger->Apply();
    // A container that loses its last source stays in the group with an empty mesh and zero
    // counts.
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(container->VertexCount, 0);
    EXPECT_EQ(container->IndexCount, 0);
    EXPECT_EQ(container->MeshCount, 0);
}

// Runs the same removal alone and together with an addition. The first only takes data out, while
// the second has to close the gap and append in one update; vertices, normals, UVs, colours,
// indices and bounds must line up in both.
TEST_F(MeshMergerTest, RemovalsAloneOrWithAnAdditionKeepEveryChannelInStep)
{
    struct Case
    {
        bool addInTheSameApply;
        // The x of each remaining source's first vertex, in container order. Every remaining
        // source has three vertices.
        std::vector<float> firstXs;
        std::vector<Color32> colours;
    };
    const Color32 white{255, 255, 255, 255};
    const Color32 red{9, 0, 0, 255};
    // Only the source at x = 200 has colours. The white entries are the padding given to sources
    // without any, so a colour list that did not shift with the vertices would put red in the
    // wrong place.
    const Case cases[] = {
        {false, {0, 200}, {white, white, white, red, red, red}},
        {true, {0, 200, 300}, {white, white, white, red, red, red, white, white, white}},
    };
    for (const auto& testCase : cases)
    {
        MakeMerger();
        auto coloured = Strip(3, 200.0f);
        coloured->SetColors(std::vector<Color32>(3, red));
        Add(Strip(3, 0.0f));
        const auto middle = Add(Strip(6, 100.0f));
        Add(coloured);
        merger->Apply();
        EXPECT_TRUE(merger->EnqueueMeshRemoval(middle));
        if (testCase.addInTheSameApply)
            Add(Strip(3, 300.0f));
        merger->Apply();

        const auto mesh = Group()->SubMeshContainers.at(0)->MergedMesh();
        const auto label = testCase.addInTheSameApply ? "with an addition" : "removal only";
        ASSERT_EQ(mesh->vertexCount(), static_cast<int>(testCase.colours.size())) << label;
        for (size_t source = 0; source < testCase.firstXs.size(); ++source)
            EXPECT_EQ(mesh->vertices()[3 * source].x, testCase.firstXs[source]) << label;
        EXPECT_EQ(mesh->colors32(), testCase.colours) << label;
        EXPECT_EQ(mesh->uv().size(), testCase.colours.size()) << label;
        EXPECT_EQ(mesh->normals().size(), testCase.colours.size()) << label;
        // Every strip lists its vertices in order and the strips follow each other without gaps,
        // so the merged indices must simply count up from 0.
        std::vector<int> expected(testCase.colours.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i);
        EXPECT_EQ(mesh->GetTriangles(0), expected) << label;
        // A strip of three ends 2 past its start. With the addition the maximum goes from 202 to
        // 302, so bounds left from the first apply would fail here.
        EXPECT_EQ(mesh->bounds().max().x, testCase.firstXs.back() + 2.0f) << label;
    }
}

TEST_F(MeshMergerTest, RemovalWhileTheAdditionIsPendingDropsIt)
{
    const auto kept = Add(Strip(3));
    const auto dropped = Add(Strip(3, 50.0f));
    // Nothing has been applied yet, so this withdraws a queued addition instead of removing merged
    // data. It still answers true.
    EXPECT_TRUE(merger->EnqueueMeshRemoval(dropped));
    merger->Apply();
    EXPECT_EQ(Group()->SubMeshContainers.at(0)->MergedMesh()->vertexCount(), 3);
    // Shows that withdrawing one source did not disturb the other: it was merged and can be
    // removed by its ID.
    EXPECT_TRUE(merger->EnqueueMeshRemoval(kept));
}

// Breaks one of two containers in several ways and checks that the damage stays there: its sources
// are reported and forgotten, the other container keeps its data, and sources queued afterwards
// still find a place.
TEST_F(MeshMergerTest, AContainerThatLostItsMeshDataDropsItsSourcesAndNoOther)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*breakContainer)(const Ptr<SubMeshContainer>&);
        bool removeOne; // else nothing is queued for the broken container
    };
    const Case cases[] = {
        {"mesh set to none", [](const Ptr<SubMeshContainer>& c) { c->MeshFilter()->SetSharedMesh(nullptr); }, true},
        {"object destroyed", [](const Ptr<SubMeshContainer>& c) { DestroyImmediate(c->MeshFilter()->gameObject()); },
         true},
        {"mesh emptied", [](const Ptr<SubMeshContainer>& c) { c->MergedMesh()->Clear(); }, true},
        {"nothing queued there", [](const Ptr<SubMeshContainer>& c) { c->MeshFilter()->SetSharedMesh(nullptr); },
         false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        MakeMerger();
        log().Clear();
        const auto first = Add(Strip(3));
        const auto second = Add(Strip(6, 10.0f));
        const auto other = Add(Strip(65530, 100.0f)); // fits only a container of its own
        merger->Apply();
        // The first two sources give 9 vertices. Adding 65530 would make 65539, over the limit of
        // 65534, so the third source opens the second container.
        ASSERT_EQ(ContainerVertexCounts(), (std::vector<int>{9, 65530}));
        const auto broken = Group()->SubMeshContainers.at(0);
        const auto kept = Group()->SubMeshContainers.at(1);
        test.breakContainer(broken);

        if (test.removeOne)
        {
            EXPECT_TRUE(merger->EnqueueMeshRemoval(first));
        }
        // Queued in the same apply that meets the broken container. It fits beside the large
        // source, as 65530 + 3 = 65533.
        const auto added = Add(Strip(3, 70000.0f));
        merger->Apply();
        EXPECT_TRUE(log().ContainsFragment("Container " + std::to_string(broken->ID()) + " was not rewritten"));
        // Here the ID is unknown for one of two reasons: its removal was queued and done, or it
        // was dropped with the rest of the container.
        EXPECT_FALSE(merger->EnqueueMeshRemoval(first)) << "dropped or removed";
        EXPECT_FALSE(merger->EnqueueMeshRemoval(second)) << "reported as not merged";
        EXPECT_EQ(broken->VertexCount, 0);
        EXPECT_TRUE(broken->SubMeshInfos->empty());
        // Some cases leave the container with no mesh at all, so the count is checked only where a
        // mesh is left.
        if (const auto mesh = broken->MergedMesh())
        {
            EXPECT_EQ(mesh->vertexCount(), 0);
        }

        // The source queued with the failure, and one queued again, land where a mesh holds them.
        const auto again = Add(Strip(6, 80000.0f));
        // Six more vertices cannot join the large container, since even 65530 + 6 is over the
        // limit. This source therefore needs another container that has a working mesh.
        merger->Apply();
        int merged = 0;
        for (const auto& container : Group()->SubMeshContainers)
            if (const auto mesh = container->MergedMesh())
            {
                EXPECT_EQ(mesh->vertexCount(), container->VertexCount);
                merged += mesh->vertexCount();
            }
        // The 9 vertices of the broken container are gone for good, and the two later sources are
        // each counted once. A source lost or merged twice would change the sum.
        EXPECT_EQ(merged, 65530 + 3 + 6);
        EXPECT_EQ(kept->MergedMesh()->vertices()[0].x, 100.0f) << "the other container kept its data";
        // The three surviving sources must still be known by the IDs handed out when they were
        // queued.
        EXPECT_TRUE(merger->EnqueueMeshRemoval(other));
        EXPECT_TRUE(merger->EnqueueMeshRemoval(added));
        EXPECT_TRUE(merger->EnqueueMeshRemoval(again));
    }
}

TEST_F(MeshMergerTest, AContainerMadeWithoutAMeshTakesNoSourceAndTheSourceKeepsItsRenderer)
{
    auto source = GameObject::Create("Source");
    auto filter = source->AddComponent<MeshFilter>();
    filter->SetSharedMesh(Strip(3));
    source->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    const auto id = merger->EnqueueFilter(filter);
    // The factory belongs to the group, so a source is queued first to bring the group into being.
    // It answers a filter with no mesh set, which gives a container that cannot take any source.
    Group()->ContainerFactory = [](const Ptr<Transform>& parent, const Ptr<Material>&) {
        return GameObject::Create("Bare", parent)->AddComponent<MeshFilter>();
    };
    // The action must apply only to sources that were really merged. Disabling the renderer of
    // this one would make the object vanish, as no container draws it.
    merger->Apply(Vesk::Render::OnMergeAction::DisableRenderer);
    EXPECT_TRUE(log().ContainsFragment("fits no container"));
    EXPECT_FALSE(merger->EnqueueMeshRemoval(id));
    EXPECT_TRUE(source->GetComponent<MeshRenderer>()->enabled()) << "still the only one drawing it";
}

// Covers a channel that first appears in a later source, where earlier vertices need filling in,
// and one that a later source lacks, where the end needs filling.
TEST_F(MeshMergerTest, SourcesMissingChannelsArePaddedInPlace)
{
    // This source has neither normals nor UVs, so its three vertices must be padded once the next
    // source brings those channels.
    auto bare = Strip(3, 0.0f, false, false);
    auto coloured = Strip(3, 10.0f);
    coloured->SetColors(std::vector<Color32>(3, Color32{1, 2, 3, 4}));
    Add(bare);
    Add(coloured);
    Add(Strip(3, 20.0f));
    merger->Apply();
    auto mesh = Group()->SubMeshContainers.at(0)->MergedMesh();
    ASSERT_EQ(mesh->vertexCount(), 9);
    ASSERT_EQ(mesh->normals().size(), 9u);
    ASSERT_EQ(mesh->uv().size(), 9u);
    ASSERT_EQ(mesh->colors32().size(), 9u);
    // Missing normals are padded with zero vectors and missing colours with opaque white.
    EXPECT_EQ(mesh->normals()[0], Vector3::zero());
    // Vertex 4 is the second vertex of the second source, whose UV is (1, 1). Without padding for
    // the first source this entry would come from another vertex.
    EXPECT_EQ(mesh->uv()[4], (Vector2{1, 1}));
    EXPECT_EQ(mesh->colors32()[0], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mesh->colors32()[3], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(mesh->colors32()[8], (Color32{255, 255, 255, 255}));
}

TEST_F(MeshMergerTest, FiltersMadeAtRunTimeOrWithoutRendererAreNotQueued)
{
    auto runtimeObject = GameObject::Create("Runtime");
    // This object has a renderer, so it is the run-time mesh that is being tested; the second
    // object has an asset mesh and lacks the renderer.
    runtimeObject->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>("Made"));
    runtimeObject->AddComponent<MeshRenderer>();
    EXPECT_FALSE(merger->EnqueueFilter(runtimeObject->GetComponent<MeshFilter>()).IsValid());

    auto noRenderer = GameObject::Create("NoRenderer");
    noRenderer->AddComponent<MeshFilter>()->SetSharedMesh(Strip(3));
    EXPECT_FALSE(merger->EnqueueFilter(noRenderer->GetComponent<MeshFilter>()).IsValid());
}

TEST_F(MeshMergerTest, FiltersMergeIntoTheTargetSpaceAndTakeTheAction)
{
    merger->transform()->SetPosition({5, 0, 0});
    auto source = GameObject::Create("Source");
    source->transform()->SetPosition({7, 0, 0});
    auto filter = source->AddComponent<MeshFilter>();
    filter->SetSharedMesh(Strip(3));
    source->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    ASSERT_TRUE(merger->EnqueueFilter(filter).IsValid());
    merger->Apply(Vesk::Render::OnMergeAction::DisableRenderer);
    EXPECT_FALSE(source->GetComponent<MeshRenderer>()->enabled());
    auto containerFilter = Group()->SubMeshContainers.at(0)->MeshFilter();
    // The source stands at x = 7 and the merger at x = 5, so its first vertex lies at 2 in the
    // merger's space. The container is a child of the merger, which puts it back at 7 in the
    // world.
    EXPECT_EQ(containerFilter->sharedMesh()->vertices()[0], (Vector3{2, 0, 0}));
    EXPECT_TRUE(containerFilter->sharedMesh()->isDynamic());
    EXPECT_TRUE(SameObject(containerFilter->transform()->parent(), merger->transform()));
    EXPECT_TRUE(SameObject(containerFilter->GetComponent<MeshRenderer>()->sharedMaterial(), material));
}

TEST_F(MeshMergerTest, WithoutWorldToLocalVerticesStayInWorldSpace)
{
    merger->transform()->SetPosition({5, 0, 0});
    // With the same positions as in the test above, leaving out the conversion keeps the vertex at
    // 7 instead of 2.
    merger->ApplyWorldToLocalMatrix = false;
    Add(Strip(3), {7, 0, 0});
    merger->Apply();
    EXPECT_EQ(Group()->SubMeshContainers.at(0)->MergedMesh()->vertices()[0], (Vector3{7, 0, 0}));
}

// A null material is a valid group key: both sources must meet in one group and one container,
// giving 3 + 3 vertices.
TEST_F(MeshMergerTest, SourcesWithoutMaterialShareOneGroup)
{
    merger->EnqueueMesh(nullptr, Strip(3), Matrix4x4::identity());
    merger->EnqueueMesh(nullptr, Strip(3), Matrix4x4::identity());
    merger->Apply();
    ASSERT_EQ(merger->MaterialGroups().size(), 1u);
    EXPECT_EQ(merger->FindGroup(nullptr)->SubMeshContainers.at(0)->VertexCount, 6);
}

TEST_F(MeshMergerTest, AutoApplyRewritesOnlyWhenSomethingWasQueued)
{
    merger->AutoApply = true;
    Add(Strip(3));
    Step();
    auto mesh = Group()->SubMeshContainers.at(0)->MergedMesh();
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_FALSE(merger->IsDirty());
    // The container's vertices are overwritten by hand. Nothing is queued before the next Step, so
    // these values must still be there after it.
    mesh->SetVertices({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    Step();
    EXPECT_EQ(mesh->vertices()[0], (Vector3{9, 9, 9})) << "an idle apply rewrites nothing";
}

TEST_F(MeshMergerTest, CustomSettingsUseTheFirstMatchingEntry)
{
    auto other = std::make_shared<Material>("Other");
    // Both entries name the same material. The first replaces it with another and casts shadows
    // normally; if the second won, the shadow mode would be TwoSided.
    merger->CustomSettings.emplace_back(material, RendererSettings(true, true, ShadowCastingMode::On, true, other));
    merger->CustomSettings.emplace_back(material, RendererSettings(false, false, ShadowCastingMode::TwoSided, false));
    // Makes the container and its renderer at once, with no source queued and no Apply.
    merger->InitializeMaterialMergedMesh(material);
    auto renderer = Group()->SubMeshContainers.at(0)->MeshFilter()->GetComponent<MeshRenderer>();
    EXPECT_TRUE(SameObject(renderer->sharedMaterial(), other));
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::On);
    EXPECT_EQ(renderer->lightProbeUsage(), LightProbeUsage::BlendProbes);
    EXPECT_EQ(merger->GetMergedMeshes()->size(), 1u);
}

TEST(MeshArraysTest, CopyingTowardsTheBackOrOutsideTheListIsAnArgumentError)
{
    std::vector<int> list{1, 2, 3, 4};
    // The arguments are the list, the source start, the target start, the count and, here, the
    // value added. Copying from 0 to 1 would overwrite entries before they are read, so only moves
    // towards the front are allowed.
    EXPECT_THROW(MeshArrays::CopyDownwardsAndAdd(list, 0, 1, 2, 0), Engine::ArgumentException);
    // A container whose mesh is gone still lists its sources: their ranges point past its empty lists.
    std::vector<int> empty;
    EXPECT_THROW(MeshArrays::CopyDownwardsAndAdd(empty, 3, 0, 3, 0), Engine::ArgumentException);
    // Two entries from position 3 would end at 5, past the list's four.
    EXPECT_THROW(MeshArrays::CopyDownwards(list, 3, 1, 2), Engine::ArgumentException);
    // Entries 3 and 4 move to the front and lose 1 each, giving 2 and 3. The list keeps its
    // length, so the old tail remains until it is cut off separately.
    MeshArrays::CopyDownwardsAndAdd(list, 2, 0, 2, -1);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 3, 4}));
}

// Five sources of three vertices each in one container mesh, with every channel the merger writes.
Ptr<Mesh> FiveSourceContainer()
{
    auto mesh = std::make_shared<Mesh>("Container");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs[3];
    std::vector<Color32> colors;
    std::vector<int> indices;
    for (int i = 0; i < 15; ++i)
    {
        // Every channel carries the vertex's own number, so after compaction any entry still tells
        // where it came from.
        const auto value = static_cast<float>(i);
        vertices.push_back({value, 0, 0});
        for (int channel = 0; channel < 3; ++channel)
            uvs[channel].push_back({value, static_cast<float>(channel)});
        colors.push_back({static_cast<uint8_t>(i), 0, 0, 255});
    }
    // The triangles start at their third vertex (2, 0, 1, then 5, 3, 4), so an index value differs
    // from its position in the list and mixing the two up is noticed.
    for (int source = 0; source < 5; ++source)
        indices.insert(indices.end(), {3 * source + 2, 3 * source, 3 * source + 1});
    mesh->SetVertices(vertices);
    mesh->SetNormals(vertices);
    for (int channel = 0; channel < 3; ++channel)
        mesh->SetUVs(channel, uvs[channel]);
    mesh->SetColors(colors);
    mesh->SetTriangles(indices, 0);
    return mesh;
}

// Builds details that match the container above, marking the given sources for deletion. Each call
// makes new objects, because compaction rewrites their start values and the two ways compared must
// not share them.
std::vector<Ptr<SubMeshDetail>> FiveDetails(const std::vector<int>& removed)
{
    std::vector<Ptr<SubMeshDetail>> details;
    for (int source = 0; source < 5; ++source)
    {
        auto detail = std::make_shared<SubMeshDetail>();
        // One value serves both starts because each source has three vertices and three indices.
        detail->VertexStart = detail->IndexStart = 3 * source;
        detail->VertexCount = detail->IndexCount = 3;
        detail->MeshIndex = source;
        if (std::find(removed.begin(), removed.end(), source) != removed.end())
            detail->MarkForDeletion();
        details.push_back(detail);
    }
    return details;
}

// The two ways must be interchangeable: reading the whole mesh and closing the gaps, or reading
// just the kept ranges. They are compared with each other, not with fixed results.
TEST(MeshArraysTest, ReadingOnlyTheKeptSourcesMatchesReadingEverythingThenCompacting)
{
    const auto mesh = FiveSourceContainer();
    // Covers separate gaps, the first source, the last one (where nothing has to move), two
    // neighbours and all five. For {1, 3}, source 2 moves from vertex 6 to 3 and source 4 from 12
    // to 6.
    const std::vector<std::vector<int>> removals{{1, 3}, {0}, {4}, {2, 3}, {0, 1, 2, 3, 4}};
    for (const auto& removed : removals)
    {
        MeshArrays whole;
        auto wholeDetails = FiveDetails(removed);
        whole.CopyWholeMesh(*mesh);
        whole.CompactOverRemovals(wholeDetails);
        // Both ways cut their lists to the used length before the comparison, as leftover entries
        // past it would make equal data look different.
        whole.CutOffUnusedListRange();

        MeshArrays kept;
        auto keptDetails = FiveDetails(removed);
        kept.CopyKeptMeshes(*mesh, keptDetails);
        kept.CutOffUnusedListRange();

        const auto label = ::testing::PrintToString(removed);
        EXPECT_EQ(kept.Vertices, whole.Vertices) << label;
        EXPECT_EQ(kept.Normals, whole.Normals) << label;
        EXPECT_EQ(kept.Uvs, whole.Uvs) << label;
        EXPECT_EQ(kept.Uvs2(), whole.Uvs2()) << label;
        EXPECT_EQ(kept.Uvs3(), whole.Uvs3()) << label;
        EXPECT_EQ(kept.Color32, whole.Color32) << label;
        EXPECT_EQ(kept.Triangles, whole.Triangles) << label;
        EXPECT_EQ(kept.VertexOffset, whole.VertexOffset) << label;
        EXPECT_EQ(kept.TriangleOffset, whole.TriangleOffset) << label;
        EXPECT_EQ(kept.MeshOffset, whole.MeshOffset) << label;
        // The removed details are compared as well, so both ways must leave them with the same
        // values.
        for (size_t i = 0; i < keptDetails.size(); ++i)
        {
            EXPECT_EQ(keptDetails[i]->VertexStart, wholeDetails[i]->VertexStart) << label << i;
            EXPECT_EQ(keptDetails[i]->IndexStart, wholeDetails[i]->IndexStart) << label << i;
            EXPECT_EQ(keptDetails[i]->MeshIndex, wholeDetails[i]->MeshIndex) << label << i;
        }
    }
}

// The appends work four entries at a time: every count (tails included) and awkward values must give exactly what
// the one-at-a-time formulas give.
TEST(MeshArraysTest, AppendsEqualTheScalarFormulasBitForBit)
{
    // Compares bits because == would call 0 and -0 equal and would never match a NaN with itself.
    const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
    const auto sameVector = [&](Vector3 a, Vector3 b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Chosen around the branches of normalising: zero vectors of either sign, lengths near the
    // epsilon (3e-6 and 4e-6 give 5e-6), squares that overflow a float, and a NaN.
    const std::vector<Vector3> special{{0, 0, 0},         {Vector3::kEpsilon, 0, 0}, {-0.0f, 0, 0}, {0.000001f, 0, 0},
                                       {3e-6f, 4e-6f, 0}, {1e30f, 1e30f, 0},         {nan, 1, 0},   {-2, 0.5f, 7},
                                       {0, -0.0f, -3},    {1.0f / 3, 2.0f / 3, 0.1f}};
    // The second matrix adds rotation and an uneven scale with a negative axis, so normals change
    // length and have to be normalised again.
    const Matrix4x4 matrices[] = {Matrix4x4::Translate({1, 2, 3}),
                                  Matrix4x4::TRS({0.5f, -4, 9}, Quaternion::Euler(30, 45, 60), {2, 0.5f, -3})};
    // Counts run from 0 to 10, which gives zero, one and two full groups of four with each
    // possible tail: 7 is one group and three left over, 10 is two groups and two.
    for (const auto& matrix : matrices)
        for (size_t count = 0; count <= special.size(); ++count)
        {
            const std::vector<Vector3> values(special.begin(), special.begin() + static_cast<std::ptrdiff_t>(count));
            std::vector<Vector2> uvs;
            std::vector<int> indices;
            for (const auto& value : values)
            {
                uvs.push_back({value.x, value.z});
                indices.push_back(static_cast<int>(uvs.size()) * 3);
            }
            // A list with entries already, as a container has from earlier sources.
            std::vector<Vector3> points{{9, 9, 9}};
            std::vector<Vector3> normals{{9, 9, 9}};
            std::vector<Vector2> movedUVs{{9, 9}};
            std::vector<int> shifted{9};
            // The four helpers append, so every result lies one place after its input, and the
            // entry already there shifts the writes off the start of the list.
            AppendMovedPoints(points, values, matrix);
            AppendMovedNormals(normals, values, matrix);
            AppendScaledUVs(movedUVs, uvs, {0.3f, -7}, {0.1f, 2});
            AppendShiftedIndices(shifted, indices, 5);
            ASSERT_EQ(points.size(), count + 1);
            ASSERT_EQ(normals.size(), count + 1);
            ASSERT_EQ(movedUVs.size(), count + 1);
            ASSERT_EQ(shifted.size(), count + 1);
            for (size_t i = 0; i < count; ++i)
            {
                const auto moved = matrix.MultiplyVector(values[i]);
                const float length = moved.magnitude();
                // A length equal to the epsilon still gives zero. A NaN length fails this
                // comparison and goes on to the division, so the grouped version has to take the
                // same side.
                const Vector3 normal = length <= Vector3::kEpsilon
                                           ? Vector3::zero()
                                           : Vector3(moved.x / length, moved.y / length, moved.z / length);
                // The scale comes before the offset: an input of (1, 1) gives (0.4, -5).
                const Vector2 uv = uvs[i] * Vector2{0.3f, -7} + Vector2{0.1f, 2};
                EXPECT_TRUE(sameVector(points[i + 1], matrix.MultiplyPoint3x4(values[i]))) << count << " " << i;
                EXPECT_TRUE(sameVector(normals[i + 1], normal)) << count << " " << i;
                EXPECT_TRUE(same(movedUVs[i + 1].x, uv.x) && same(movedUVs[i + 1].y, uv.y)) << count << " " << i;
                EXPECT_EQ(shifted[i + 1], indices[i] + 5);
            }
        }
}

TEST(MergedMeshIDTest, TextHashAndValidity)
{
    const MergedMeshID id(2, 5);
    EXPECT_EQ(id.ToString(), "GID: 2, ID: 5");
    // The group number is shifted into the top byte and combined with the ID: 2 << 24 is 33554432,
    // and with 5 that gives 33554437.
    EXPECT_EQ(id.GetHashCode(), static_cast<size_t>(5u ^ (2u << 24)));
    EXPECT_TRUE(id.IsValid());
    // A group number of 0 makes an ID invalid even when its second number is set.
    EXPECT_FALSE(MergedMeshID(0, 5).IsValid());
    EXPECT_FALSE(MergedMeshID::GetInvalid().IsValid());
}

} // namespace MeshMergerTestSupport
