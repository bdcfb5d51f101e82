/*
 * Checks two level components in a live scene: one projects screen points through a camera onto a
 * plane, the other hands out pooled objects. The plane test runs a table of cases through one
 * camera and builds a fresh plane for each. The pool test creates the game and the pool manager
 * before the level component, then takes an instance, returns it and takes again. The pools are
 * reset through a static call after the test, before the base fixture tears down.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/level/LevelPools.h"
#include "gameplay/level/WorldPlane.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/Pool.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

namespace Cogfront::LevelSceneComponentsTests
{
namespace
{

class WorldPlaneTest : public Engine::EngineFixture
{
};

TEST_F(WorldPlaneTest, AScreenPointLandsWhereTheCameraRayMeetsThePlaneElseAtZero)
{
    Engine::Screen::SetResolution(800, 600);
    const auto cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    const auto camera = cameraObject->AddComponent<Engine::Camera>();

    struct Case
    {
        const char* Name;
        Engine::Vector3 PlanePosition;
        Engine::Quaternion PlaneRotation;
        Engine::Vector2 ScreenPosition;
        bool Hits;
    };
    // Turning by -90 degrees about X takes the up axis (0, 1, 0) to (0, 0, -1), towards the camera
    // at z = -10. Unrotated, the plane lies level, so the central ray, which runs along Z at y =
    // 0, never meets the one at y = 1.
    const Engine::Quaternion facingCamera = Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    const std::vector<Case> cases = {
        {"the centre, on a plane facing the camera", {0.0f, 0.0f, 5.0f}, facingCamera, {400.0f, 300.0f}, true},
        {"a corner, on that plane", {0.0f, 0.0f, 5.0f}, facingCamera, {700.0f, 100.0f}, true},
        {"a ray parallel to the plane", {0.0f, 1.0f, 0.0f}, Engine::Quaternion::identity(), {400.0f, 300.0f}, false},
        {"a plane behind the camera", {0.0f, 0.0f, -20.0f}, facingCamera, {400.0f, 300.0f}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const auto planeObject = Engine::GameObject::Create("Plane");
        // Kept inactive until the camera is set, so the component does not become active without
        // one.
        planeObject->SetActive(false);
        planeObject->transform()->SetPositionAndRotation(c.PlanePosition, c.PlaneRotation);
        const auto plane = planeObject->AddComponent<WorldPlane>();
        plane->SetCamera(camera);
        planeObject->SetActive(true);

        const Engine::Vector3 world = plane->ScreenToWorld(c.ScreenPosition);
        if (c.Hits)
        {
            // Depth alone would accept any point of the plane, and the projection alone any point
            // on the ray; together they fix the one crossing. The corner case must come back to
            // (700, 100).
            EXPECT_NEAR(world.z, 5.0f, 1e-4f);
            const Engine::Vector3 onScreen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(onScreen.x, c.ScreenPosition.x, 1e-2f);
            EXPECT_NEAR(onScreen.y, c.ScreenPosition.y, 1e-2f);
        }
        else
            EXPECT_EQ(world, Engine::Vector3::zero());
        Engine::DestroyImmediate(planeObject);
    }
}

class LevelPoolsTest : public GameTests::GameFixture
{
protected:
    void TearDown() override
    {
        Engine::Pool::ResetForTests();
        GameFixture::TearDown();
    }
};

TEST_F(LevelPoolsTest, TheLevelTakesAndReturnsItsShortLivedObjectsThroughTheLevelPool)
{
    CreateGame();
    const auto pools = Engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    const auto level = Engine::GameObject::Create("Level")->AddComponent<LevelPools>();
    ASSERT_NE(level->Pool(), nullptr);
    // Asking the manager by name must give the very pool the level holds; a level using another
    // name would fail here.
    EXPECT_EQ(pools->GetOrCreatePool("LevelPool"), level->Pool());

    const auto hit = Engine::Prefab::FromBuilder("Hit", [] { return Engine::GameObject::Create("Hit"); });
    const auto parent = Engine::GameObject::Create("Parent")->transform();
    const auto instance =
        level->GetInstance(hit, Engine::Vector3(1.0f, 2.0f, 0.0f), Engine::Quaternion::identity(), parent);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->parent(), parent);
    EXPECT_EQ(instance->position(), Engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(level->Pool()->IsSpawned(instance->gameObject()));
    level->ReturnInstance(instance);
    EXPECT_FALSE(level->Pool()->IsSpawned(instance->gameObject()));
    EXPECT_EQ(level->GetInstance(hit, Engine::Vector3::zero(), Engine::Quaternion::identity()), instance)
        << "the returned instance is reused";
}

} // namespace
} // namespace Cogfront::LevelSceneComponentsTests
