/*
 * Runs a 2D manager with counted fake spawns and a rasterizer that advances the test clock, so
 * that sharing, revival, disposal and the frame budget can be checked exactly. Spawns complete at
 * once by default, which renders inside GetTexture; with deferSpawns a test completes them itself
 * through pendingSpawns. Step moves the frames on, which drives Update and with it later batches,
 * releases and despawns. A second, perspective manager has its camera fit called directly.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "presentation/render/prerendering/A2DPrerenderManager.h"
#include "presentation/render/prerendering/A3DPrerenderManager.h"

namespace PrerenderManagerTestSupport
{

using namespace Engine;
using namespace Vesk::Render::Prerendering;

// Two visuals with equal ids are the same visual to the manager, since GetUniqueVisualID returns
// this id.
class TestVisual : public Object
{
public:
    explicit TestVisual(std::string visualId) : id(std::move(visualId)) {}
    std::string id;
};

class TestInstance : public MonoBehaviour
{
};

class TestPrerenderManager final : public A2DPrerenderManager<TestVisual, TestInstance, TestPrerenderManager>
{
public:
    bool deferSpawns = false;
    // One source per deferred SpawnTemplate call, in request order; entries stay after completion
    // until a test clears them.
    std::vector<TaskCompletionSource<Ptr<TestInstance>>> pendingSpawns;
    int spawns = 0;
    int despawns = 0;
    bool withPointMesh = false;

    Ptr<TestInstance> MakeInstance()
    {
        // Uses the parent of the latest SpawnTemplate call, so a test calls GetTexture before it
        // makes an instance by hand.
        auto object = GameObject::Create("Instance", parentForSpawns);
        // Away from the origin, so that the fit's effect on the position can be seen.
        object->transform()->SetLocalPosition({3, 4, 0});
        if (withPointMesh)
        {
            auto mesh = Mesh::CreateAsset("Point");
            // A single vertex gives bounds of zero size.
            mesh->SetVertices({{1, 1, 1}});
            object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
            object->AddComponent<MeshRenderer>();
        }
        return object->AddComponent<TestInstance>();
    }

protected:
    Task<Ptr<TestInstance>> SpawnTemplate(Ptr<TestVisual> /*provider*/, Ptr<Transform> parent) override
    {
        ++spawns;
        parentForSpawns = parent;
        if (!deferSpawns)
            return Task<Ptr<TestInstance>>::FromResult(MakeInstance());
        pendingSpawns.emplace_back();
        return pendingSpawns.back().Task();
    }
    void DespawnTemplate(const Ptr<TestInstance>& instance) override
    {
        ++despawns;
        Destroy(instance->gameObject());
    }
    std::string GetUniqueVisualID(const Ptr<TestVisual>& provider) override { return provider->id; }

private:
    Ptr<Transform> parentForSpawns;
};

// A perspective manager whose fit is called directly; spawning is not what it is about.
class Test3DPrerenderManager final : public A3DPrerenderManager<TestVisual, TestInstance, Test3DPrerenderManager>
{
public:
    using A3DPrerenderManager::ScaleToFitCamera;
    Vector3 offset = Vector3::zero();

protected:
    Vector3 GetPrerenderOffsets(const Ptr<TestVisual>& /*provider*/, const Ptr<TestInstance>& /*instance*/) override
    {
        return offset;
    }
    Task<Ptr<TestInstance>> SpawnTemplate(Ptr<TestVisual> /*provider*/, Ptr<Transform> /*parent*/) override
    {
        return Task<Ptr<TestInstance>>::FromResult(nullptr);
    }
    void DespawnTemplate(const Ptr<TestInstance>& instance) override { Destroy(instance->gameObject()); }
    std::string GetUniqueVisualID(const Ptr<TestVisual>& provider) override { return provider->id; }
};

class PrerenderManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        auto cameraObject = GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        auto managerObject = GameObject::Create("Manager");
        // Kept inactive while the fields are set, because Awake reads m_TargetRoot to place the
        // disabled root.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<TestPrerenderManager>();
        manager->m_RenderingCamera = camera;
        manager->m_TargetRoot = GameObject::Create("Target")->transform();
        manager->m_RenderTexture = std::make_shared<RenderTexture>(4, 4);
        managerObject->SetActive(true);
        // Each render costs renderCost on the test clock, so the budget loop measures exact times
        // without real waiting.
        Camera::SetRasterizer([this](Camera&, RenderTexture&) { clock().Advance(renderCost); });
    }
    void TearDown() override
    {
        // The rasterizer is static and captures this fixture, so it has to go before the fixture
        // does.
        Camera::SetRasterizer(nullptr);
        GameFixture::TearDown();
    }

    Ptr<TestVisual> Visual(const std::string& id) { return std::make_shared<TestVisual>(id); }
    Ptr<Object> Requester() { return GameObject::Create("Requester")->AddComponent<TestInstance>(); }

    Ptr<Camera> camera;
    Ptr<TestPrerenderManager> manager;
    std::chrono::milliseconds renderCost{1};
};

TEST_F(PrerenderManagerTest, TwoRequestersShareOneRender)
{
    const auto visual = Visual("unit");
    const auto first = Requester();
    const auto second = Requester();
    // The spawn completes at once, so the render is already done when this returns.
    const auto token = manager->GetTexture(visual, first);
    EXPECT_EQ(manager->GetTexture(visual, second), token);
    Ptr<Texture2D> received;
    // Subscribed after the render: the promise hands over the texture it has kept.
    token->TexturePromise().Then([&](Ptr<Texture2D> texture) { received = texture; });
    EXPECT_NE(received, nullptr);
    EXPECT_EQ(camera->renderCount(), 1);
    EXPECT_EQ(manager->spawns, 1);

    EXPECT_FALSE(manager->TryReleaseTexture(visual, first));
    EXPECT_EQ(manager->GetState("unit"), PrerenderState::Ready);
    Step(6);
    EXPECT_EQ(manager->despawns, 1) << "the instance goes five frames after its render";
    EXPECT_EQ(manager->GetTexture(nullptr, first), nullptr);
}

TEST_F(PrerenderManagerTest, AReleasedTextureIsRevivedWithoutRendering)
{
    const auto visual = Visual("unit");
    const auto requester = Requester();
    manager->GetTexture(visual, requester);
    EXPECT_TRUE(manager->TryReleaseTexture(visual, requester));
    EXPECT_TRUE(manager->TryReleaseTexture(visual, requester)) << "already queued";
    EXPECT_FALSE(manager->TryReleaseTexture(Visual("unknown"), requester));
    EXPECT_EQ(manager->GetState("unit"), PrerenderState::Releasing);
    // One pending release is below the limit of 10, so the texture survives this frame.
    Step();
    manager->GetTexture(visual, requester);
    EXPECT_EQ(manager->GetState("unit"), PrerenderState::Ready);
    EXPECT_EQ(camera->renderCount(), 1);
}

TEST_F(PrerenderManagerTest, TheEleventhPendingReleaseDisposesTheOldest)
{
    const auto requester = Requester();
    std::vector<Ptr<TestVisual>> visuals;
    for (int i = 0; i < 11; ++i)
    {
        visuals.push_back(Visual("v" + std::to_string(i)));
        manager->GetTexture(visuals.back(), requester);
        // Ends the render routine after each item, so the next one renders at once and later steps
        // handle releases.
        Step();
    }
    // Ten pending releases equal the limit, which is not yet more than it, so nothing is disposed
    // of.
    for (int i = 0; i < 10; ++i)
        manager->TryReleaseTexture(visuals[static_cast<size_t>(i)], requester);
    Step();
    EXPECT_EQ(manager->GetState("v0"), PrerenderState::Releasing);
    manager->TryReleaseTexture(visuals[10], requester);
    Step();
    EXPECT_EQ(manager->GetState("v0"), PrerenderState::Disposed);
    // One release goes per frame and ten are left, so v1 stays.
    EXPECT_EQ(manager->GetState("v1"), PrerenderState::Releasing);
}

TEST_F(PrerenderManagerTest, TheFrameBudgetRendersAtLeastOneItemPerFrame)
{
    struct Case
    {
        int costMilliseconds;
        int perFrame;
    };
    // Budget 10 ms: after one render of 20 or 6 the sum with the next estimate, 40 or 12, is too
    // high; at 3 the sums 6 and 9 pass and 12 stops it.
    const Case cases[] = {{20, 1}, {6, 1}, {3, 3}};
    // Makes the ids differ between cases; reused ids would return cached textures without a
    // render.
    int batch = 0;
    for (const auto& testCase : cases)
    {
        renderCost = std::chrono::milliseconds(testCase.costMilliseconds);
        manager->deferSpawns = true;
        const auto requester = Requester();
        for (int i = 0; i < 4; ++i)
            manager->GetTexture(Visual("b" + std::to_string(batch) + "-" + std::to_string(i)), requester);
        const int before = camera->renderCount();
        // The first spawn renders at once; the others wait for the next frame's batch.
        for (auto& spawn : manager->pendingSpawns)
            spawn.TrySetResult(manager->MakeInstance());
        manager->pendingSpawns.clear();
        EXPECT_EQ(camera->renderCount() - before, 1);
        Step();
        EXPECT_EQ(camera->renderCount() - before, 1 + testCase.perFrame) << testCase.costMilliseconds;
        // Renders what is left and lets the routine end, so the next case's first spawn renders at
        // once again.
        Step(4);
        EXPECT_EQ(camera->renderCount() - before, 4);
        ++batch;
    }
}

TEST_F(PrerenderManagerTest, AnInstanceSpawnedAfterItsReleaseIsNotRendered)
{
    manager->deferSpawns = true;
    const auto requester = Requester();
    const auto released = Visual("released");
    manager->GetTexture(released, requester);
    manager->TryReleaseTexture(released, requester);
    // The entry is in Releasing, so the instance is stored but not queued.
    manager->pendingSpawns.at(0).TrySetResult(manager->MakeInstance());
    Step();
    EXPECT_EQ(camera->renderCount(), 0);

    // Forgotten before its spawn completes: the instance is despawned at once.
    manager->m_ReleaseQueueSize = 0;
    const auto forgotten = Visual("forgotten");
    manager->GetTexture(forgotten, requester);
    manager->TryReleaseTexture(forgotten, requester);
    // Two frames, as each Update frees one entry: first the released visual, which is ahead in the
    // queue, then the forgotten one.
    Step(2);
    EXPECT_EQ(manager->GetState("forgotten"), PrerenderState::Disposed);
    // Taken here because the instance of the first visual has been despawned by now.
    const int despawnsBefore = manager->despawns;
    // Index 1, since the completed source of the first visual is still at index 0.
    manager->pendingSpawns.at(1).TrySetResult(manager->MakeInstance());
    EXPECT_EQ(manager->despawns, despawnsBefore + 1);
    EXPECT_EQ(camera->renderCount(), 0);
}

TEST_F(PrerenderManagerTest, ZeroSizeBoundsFitAtTheOrigin)
{
    manager->withPointMesh = true;
    manager->deferSpawns = true;
    manager->GetTexture(Visual("point"), Requester());
    // Made by hand to keep a pointer for checking; it starts at (3, 4, 0).
    auto instance = manager->MakeInstance();
    manager->pendingSpawns.at(0).TrySetResult(instance);
    EXPECT_EQ(instance->transform()->localPosition(), Vector3::zero());
}

TEST_F(PrerenderManagerTest, APerspectiveFitMovesTheCameraBackUntilThePaddedInstanceFillsTheView)
{
    // Has no target root, camera or texture; Awake allows for the missing root, and the fit takes
    // the camera as an argument.
    auto manager3D = GameObject::Create("Manager3D")->AddComponent<Test3DPrerenderManager>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f);
    auto object = GameObject::Create("Instance");
    object->transform()->SetPosition({5, 0, 0});
    auto mesh = Mesh::CreateAsset("Cube");
    mesh->SetVertices({{-1, -1, -1}, {1, 1, 1}});
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>();
    auto instance = object->AddComponent<TestInstance>();

    // size 2, tan(45°) = 1: distance = 1 + (padding + 1) × 1, behind the bounds' centre along the view.
    struct Case
    {
        float padding;
        Vector3 offset;
        Vector3 expected;
    };
    // Padding 0.1 gives 1 + 1.1 = 2.1 and 0.5 gives 1 + 1.5 = 2.5, both subtracted from z = 0; the
    // offset of 1 raises y.
    const Case cases[] = {
        {0.1f, Vector3::zero(), {5, 0, -2.1f}},
        {0.5f, {0, 1, 0}, {5, 1, -2.5f}},
    };
    for (const Case& item : cases)
    {
        manager3D->m_Padding = item.padding;
        manager3D->offset = item.offset;
        manager3D->ScaleToFitCamera(Visual("cube"), instance, camera);
        const Vector3 position = camera->transform()->position();
        EXPECT_NEAR(position.x, item.expected.x, 1e-5f) << item.padding;
        EXPECT_NEAR(position.y, item.expected.y, 1e-5f) << item.padding;
        EXPECT_NEAR(position.z, item.expected.z, 1e-5f) << item.padding;
    }
    EXPECT_EQ(object->transform()->position(), Vector3(5, 0, 0)) << "the camera moves, not the instance";
}

} // namespace PrerenderManagerTestSupport
