/*
 * Checks how a canvas gets its size, scale and place in the overlay, camera and world space modes,
 * and how CanvasScaler works out its factor. Tests that look at geometry set everything up first
 * and then call Step(1), so that the canvas has updated before they read its rectangle. The
 * scaler's arithmetic is tested directly through ScaleFactorFor, with a screen size passed in and
 * no step.
 */
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/MathPrinting.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include <array>

using namespace Engine;

namespace CanvasTestsHelpers
{

class CanvasTest : public EngineFixture
{
protected:
    // The RectTransform is added first; tests cast the canvas's transform to that type to read its
    // size and corners.
    Ptr<Canvas> MakeCanvas()
    {
        auto rect = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        return rect->gameObject()->AddComponent<Canvas>();
    }
};

} // namespace CanvasTestsHelpers

using CanvasTestsHelpers::CanvasTest;

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInScaledUnits)
{
    auto canvas = MakeCanvas();
    auto scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The default screen is 1080 x 1920, so both axes give a factor of 2 (1080 / 540 and 1920 /
    // 960) and the canvas measures 540 x 960 units.
    scaler->SetReferenceResolution({540, 960});
    Step(1);

    auto rect = std::dynamic_pointer_cast<RectTransform>(canvas->transform());
    EXPECT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(rect->rect().size(), Vector2(540, 960));
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. In world space they are in screen
    // pixels, so the scale factor has been applied.
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));

    // Matching the height keeps the factor at 1920 / 960 = 2, so the width becomes 2160 / 2 =
    // 1080. Matching the width would give a factor of 4 and a size of 540 x 480.
    scaler->SetMatchWidthOrHeight(1.0f);
    Screen::SetResolution(2160, 1920);
    Step(1);
    EXPECT_EQ(rect->rect().size(), Vector2(1080, 960)) << "matching the height: twice as wide, as high";
}

TEST_F(CanvasTest, ScalerMatchesWidthHeightOrBoth)
{
    struct Case
    {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float expected;
    };
    // Screen 1600 x 900 against 800 x 900: the width scales by 2, the height by 1.
    const Case cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421354f},
        {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.0f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    auto scaler = MakeCanvas()->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 900});
    // A match of 0.5 gives the geometric mean, sqrt(2 * 1) = 1.41421354, not the average 1.5.
    // Expand takes the smaller of the two factors and Shrink the larger.
    for (const Case& c : cases)
    {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({1600, 900}), c.expected) << static_cast<int>(c.mode) << " " << c.match;
    }
    scaler->SetReferenceResolution({0, -5}); // raised to the smallest size: no division by zero
    EXPECT_TRUE(std::isfinite(scaler->ScaleFactorFor({1600, 900})));
    // A factor of 0 is not kept: the scaler reads back 1.
    scaler->SetScaleFactor(0.0f);
    EXPECT_EQ(scaler->scaleFactor(), 1.0f);
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAtItsPlaneDistance)
{
    auto cameraObject = GameObject::Create("Camera");
    // The camera stands away from the origin, so a canvas placed without regard to the camera
    // would fail the checks below.
    cameraObject->transform()->SetPosition({3, 4, -5});
    auto camera = cameraObject->AddComponent<Camera>();
    auto canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    Step(1);

    std::array<Vector3, 4> corners;
    std::dynamic_pointer_cast<RectTransform>(canvas->transform())->GetWorldCorners(corners);
    // Viewport coordinates run from 0 to 1 across the view, with z as the distance in front of the
    // camera. The corners should therefore map to (0, 0) and (1, 1), with z equal to the plane
    // distance of 10.
    const Vector3 bottomLeft = camera->WorldToViewportPoint(corners[0]);
    const Vector3 topRight = camera->WorldToViewportPoint(corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-4f);
    EXPECT_NEAR(bottomLeft.z, 10.0f, 1e-4f);
    EXPECT_NEAR(topRight.x, 1.0f, 1e-4f);
    EXPECT_NEAR(topRight.y, 1.0f, 1e-4f);
}

TEST_F(CanvasTest, WorldSpaceCanvasStaysWhereItIs)
{
    auto canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    // The position is set before the step, so the canvas update has its chance to overwrite it, as
    // it would when fitting a canvas to the screen.
    canvas->transform()->SetPosition({1, 2, 3});
    Step(1);
    EXPECT_EQ(canvas->transform()->position(), Vector3(1, 2, 3));
}
