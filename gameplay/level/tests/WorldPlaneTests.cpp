/*
 * Checks the conversion from a screen point to a world point on a plane, using one fixed camera
 * and a new plane for each row of a case table. Rows that should hit are projected back to the
 * screen; rows that should miss must give the zero vector.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/level/WorldPlane.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

namespace Cogfront::WorldPlaneTests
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
    const Engine::Quaternion facingCamera = Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    // The camera sits at z = -10 and looks along +Z, so z = 5 is 15 units ahead and z = -20 is 10
    // units behind. (400, 300) is the middle of the 800 by 600 screen; (700, 100) lies 300 and 200
    // pixels away from it, which also tests a slanted ray.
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
        planeObject->SetActive(false);
        planeObject->transform()->SetPositionAndRotation(c.PlanePosition, c.PlaneRotation);
        const auto plane = planeObject->AddComponent<WorldPlane>();
        plane->SetCamera(camera);
        // Activated only once its position and camera are set.
        planeObject->SetActive(true);

        const Engine::Vector3 world = plane->ScreenToWorld(c.ScreenPosition);
        if (c.Hits)
        {
            EXPECT_NEAR(world.z, 5.0f, 1e-4f);
            const Engine::Vector3 onScreen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(onScreen.x, c.ScreenPosition.x, 1e-2f);
            EXPECT_NEAR(onScreen.y, c.ScreenPosition.y, 1e-2f);
        }
        else
            EXPECT_EQ(world, Engine::Vector3::zero());
        // Removed at once, so that the next row runs with its own plane alone.
        Engine::DestroyImmediate(planeObject);
    }
}

} // namespace
} // namespace Cogfront::WorldPlaneTests
