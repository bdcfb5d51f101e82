/*
 * Checks the conversion of a world position to a point at the depth of a canvas, as seen through
 * the cameras involved. The fixture creates a game, a camera and a canvas that uses this camera,
 * so the same camera serves for both directions.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

using Vesk::Core::GlobalManager::AGame;

namespace
{

class UISpaceTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        canvas->SetWorldCamera(camera);
    }

    Engine::Ptr<Engine::Camera> camera;
    Engine::Ptr<Engine::Canvas> canvas;
};

} // namespace

TEST_F(UISpaceTest, PositionComesBackAtTheCanvasDepthThroughTheCanvasCamera)
{
    // Moves the canvas to depth 10, the z value expected of both results.
    canvas->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 10.0f));

    // One camera both ways: a point already at the canvas depth maps onto itself.
    Engine::Vector3 atDepth = AGame::TransformPositionToUISpace(Engine::Vector3(1.0f, 2.0f, 10.0f), camera, canvas);
    EXPECT_NEAR(atDepth.x, 1.0f, 1e-3f);
    EXPECT_NEAR(atDepth.y, 2.0f, 1e-3f);
    EXPECT_NEAR(atDepth.z, 10.0f, 1e-3f);

    // A point twice as far lands on the same ray, at the canvas depth.
    Engine::Vector3 farther = AGame::TransformPositionToUISpace(Engine::Vector3(2.0f, 4.0f, 20.0f), camera, canvas);
    // The point lies at depth 20 and the canvas at 10, so x and y shrink by 10 / 20: (2, 4, 20)
    // becomes (1, 2, 10).
    EXPECT_NEAR(farther.x, 1.0f, 1e-3f);
    EXPECT_NEAR(farther.y, 2.0f, 1e-3f);
    EXPECT_NEAR(farther.z, 10.0f, 1e-3f);
}

TEST_F(UISpaceTest, MissingCameraOrCanvasIsANullReference)
{
    // This canvas never gets a world camera, so it fails like a missing camera or a missing canvas
    // does.
    auto bare = Engine::GameObject::Create("Bare")->AddComponent<Engine::Canvas>();
    EXPECT_THROW(AGame::TransformPositionToUISpace({}, nullptr, canvas), Engine::NullReferenceException);
    EXPECT_THROW(AGame::TransformPositionToUISpace({}, camera, nullptr), Engine::NullReferenceException);
    EXPECT_THROW(AGame::TransformPositionToUISpace({}, camera, bare), Engine::NullReferenceException);
}
