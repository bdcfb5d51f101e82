/*
 * Checks both translators against a real orthographic camera at z = -10. The camera translator is
 * compared with the camera's own results and by round trips; the canvas translator is checked for
 * its zero answer without a camera and for the depth it uses with and without clamping.
 * CanvasTranslator builds a canvas at z = 5, so the expected world z values follow from those two
 * positions.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "utils/positiontranslator/CameraPositionTranslator.h"
#include "utils/positiontranslator/CanvasPositionTranslator.h"

namespace PositionTranslatorTestSupport
{

using Engine::Vector3;
using namespace Vesk::Utils::PositionTranslator;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected)
{
    // Conversions go through floating-point matrices, so points within a thousandth of a unit
    // count as equal.
    if ((actual - expected).magnitude() <= 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class PositionTranslatorTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
    }

    Engine::Ptr<CanvasPositionTranslator> CanvasTranslator(bool withCamera)
    {
        auto object = Engine::GameObject::Create("Canvas");
        object->AddComponent<Engine::RectTransform>();
        auto canvas = object->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
        if (withCamera)
            canvas->SetWorldCamera(camera);
        object->transform()->SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        // The translator is added last because its Awake looks for the canvas and rectangle on the
        // object.
        return object->AddComponent<CanvasPositionTranslator>();
    }

    Engine::Ptr<Engine::Camera> camera;
};

TEST_F(PositionTranslatorTest, ACameraTranslatorOnACameraNeedsNoSetting)
{
    auto translator = camera->gameObject()->AddComponent<CameraPositionTranslator>();
    // Awake has already picked up the neighbouring camera by the time AddComponent returns.
    EXPECT_FALSE(translator->CameraNotAssigned());
    Vector3 world(1.0f, 2.0f, 0.0f);
    EXPECT_TRUE(Near(translator->WorldToScreen(world), camera->WorldToScreenPoint(world)));
    // The screen point carries its distance from the camera in z, which lets the way back recover
    // the world point.
    EXPECT_TRUE(Near(translator->ScreenToWorld(translator->WorldToScreen(world)), world));
    EXPECT_TRUE(Near(translator->ViewportToWorld(translator->WorldToViewport(world)), world));

    auto bare = Engine::GameObject::Create("Bare")->AddComponent<CameraPositionTranslator>();
    EXPECT_TRUE(bare->CameraNotAssigned());
    EXPECT_EQ(bare->WorldToScreen(world), Vector3());
}

TEST_F(PositionTranslatorTest, ACanvasWithoutAWorldCameraAnswersZero)
{
    auto translator = CanvasTranslator(false);
    EXPECT_FALSE(translator->CanvasNotAssigned());
    // No coordinate is zero, so a zero answer cannot be the input handed back.
    Vector3 point(100.0f, 200.0f, 3.0f);
    EXPECT_EQ(translator->WorldToViewport(point), Vector3());
    EXPECT_EQ(translator->ViewportToWorld(point), Vector3());
    EXPECT_EQ(translator->WorldToScreen(point), Vector3());
    EXPECT_EQ(translator->ScreenToWorld(point), Vector3());
}

TEST_F(PositionTranslatorTest, ClampingPutsWorldPointsOnTheCanvasPlane)
{
    auto translator = CanvasTranslator(true);
    Vector3 screen(540.0f, 960.0f, 1.0f);
    EXPECT_TRUE(Near(translator->ScreenToWorld(screen), Vector3(0.0f, 0.0f, 5.0f))); // depth 15 in front
    // Without clamping the point's own z of 1 is the distance: -10 + 1 = -9.
    EXPECT_TRUE(Near(translator->ScreenToWorld(screen, false), Vector3(0.0f, 0.0f, -9.0f)));
    translator->SetClampToPlane(false);
    // The one-argument form now follows the changed setting and agrees with the explicit false
    // above.
    EXPECT_TRUE(Near(translator->ScreenToWorld(screen), Vector3(0.0f, 0.0f, -9.0f)));
    // The viewport form takes the rectangle's local z (5 here, no parent) as the distance.
    EXPECT_TRUE(Near(translator->ViewportToWorld(Vector3(0.5f, 0.5f, 2.0f), true), Vector3(0.0f, 0.0f, -5.0f)));
    // The setting is still off, so the point's z of 2 is used and gives -10 + 2 = -8; the explicit
    // true before it overrode the setting.
    EXPECT_TRUE(Near(translator->ViewportToWorld(Vector3(0.5f, 0.5f, 2.0f)), Vector3(0.0f, 0.0f, -8.0f)));
}

} // namespace PositionTranslatorTestSupport
