/*
 * Checks helpers that set anchors, pivots and offsets of UI rectangles and convert them between
 * local, world and screen space. Screen, canvas and cameras are arranged so that one world unit
 * equals one pixel, which lets expected values be worked out by hand from the element's size and
 * position. Several tests scale, rotate or move the canvas and then place the element again, since
 * changing a parent moves its children. Two screen conventions occur: some helpers count y from
 * the top, while the camera-based one counts it from the bottom.
 */
#include "core/extensions/RectTransformExtensions.h"

#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/extensions/tests/SceneTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace Testing;
using namespace RectTransformExtensions;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Tolerances are in the units of the compared value. The default suits positions of several
// hundred units, and pivots, which mostly lie between 0 and 1, are checked with a tighter one.
void ExpectNear(Vector2 expected, Vector2 actual, float tolerance = 1e-3f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-3f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void ExpectRect(Rect expected, Rect actual, float tolerance = 1e-3f)
{
    EXPECT_NEAR(expected.x(), actual.x(), tolerance);
    EXPECT_NEAR(expected.y(), actual.y(), tolerance);
    EXPECT_NEAR(expected.width(), actual.width(), tolerance);
    EXPECT_NEAR(expected.height(), actual.height(), tolerance);
}

// The tests rely on the corner order: index 0 is bottom left, 1 is top left and 3 is bottom right,
// so 3 minus 0 runs along the width and 1 minus 0 along the height.
std::array<Vector3, 4> WorldCorners(const Ptr<RectTransform>& t)
{
    std::array<Vector3, 4> corners;
    t->GetWorldCorners(corners);
    return corners;
}

// A 1000 x 1000 screen and a canvas whose world units are screen pixels: the canvas covers world 0..1000 and
// an orthographic camera of half-height 500 looks at its centre.
class RectTransformExtensionsTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        canvasObject = MakeObject("Canvas");
        canvasRect = canvasObject->AddComponent<RectTransform>();
        canvasRect->SetSizeDelta({1000, 1000});
        canvasRect->SetPosition({500, 500, 0});
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        // With its pivot in the middle, the 100 x 50 element at (200, 300) covers x from 150 to
        // 250 and y from 275 to 325. The expected rectangles below start from these numbers.
        element = MakeObject("Element", canvasObject)->AddComponent<RectTransform>();
        element->SetSizeDelta({100, 50});
        element->SetPosition({200, 300, 0});
    }

    // An orthographic size of 500 shows 1000 world units over 1000 pixels, so moving the camera by
    // 100 units shifts the picture by 100 pixels the other way.
    Ptr<Engine::Camera> MakeCamera(const std::string& name, Vector3 position, const char* tag = "Untagged")
    {
        auto object = MakeObject(name);
        object->SetTag(tag);
        object->transform()->SetPosition(position);
        auto camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(500);
        return camera;
    }

    Ptr<GameObject> canvasObject;
    Ptr<RectTransform> canvasRect;
    Ptr<Engine::Canvas> canvas;
    Ptr<RectTransform> element;
};

TEST_F(RectTransformExtensionsTest, AnchorPresetsSetAnchorsAfterTheAnchoredPosition)
{
    struct Case
    {
        AnchorPresets preset;
        Vector2 min;
        Vector2 max;
    };
    // StretchAll has to stay last, because the check after the loop expects the anchors it leaves
    // behind.
    const std::vector<Case> cases = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorPresets::TopRight, {1, 1}, {1, 1}},
        {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
        {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases)
    {
        SetAnchor(element, c.preset, 10, 20);
        EXPECT_TRUE(c.min.Equals(element->anchorMin())) << static_cast<int>(c.preset);
        EXPECT_TRUE(c.max.Equals(element->anchorMax())) << static_cast<int>(c.preset);
        // The requested position must hold once the new anchors are in place, whichever anchors
        // the previous round left.
        ExpectNear({10, 20}, element->anchoredPosition());
    }
    // These two values leave the anchors at (0, 0) and (1, 1) from the last case, yet the anchored
    // position is still written.
    for (AnchorPresets keepsAnchors : {AnchorPresets::BottomStretch, static_cast<AnchorPresets>(42)})
    {
        SetAnchor(element, keepsAnchors, -3, 4);
        EXPECT_TRUE(Vector2(0, 0).Equals(element->anchorMin()));
        EXPECT_TRUE(Vector2(1, 1).Equals(element->anchorMax()));
        ExpectNear({-3, 4}, element->anchoredPosition());
    }
    // Without offsets the position goes to (0, 0), replacing the (-3, 4) of the loop above.
    SetAnchor(element, AnchorPresets::TopLeft);
    ExpectNear({0, 0}, element->anchoredPosition());
}

TEST_F(RectTransformExtensionsTest, PivotPresetsChangeOnlyThePivot)
{
    const std::vector<std::pair<PivotPresets, Vector2>> cases = {
        {PivotPresets::TopLeft, {0, 1}},
        {PivotPresets::TopCenter, {0.5f, 1}},
        {PivotPresets::TopRight, {1, 1}},
        {PivotPresets::MiddleLeft, {0, 0.5f}},
        {PivotPresets::MiddleCenter, {0.5f, 0.5f}},
        {PivotPresets::MiddleRight, {1, 0.5f}},
        {PivotPresets::BottomLeft, {0, 0}},
        {PivotPresets::BottomCenter, {0.5f, 0}},
        {PivotPresets::BottomRight, {1, 0}},
    };
    // Read once before the loop, so each preset is compared with the starting position and drift
    // cannot build up unnoticed. As the anchored position stays and the pivot moves, the rectangle
    // itself shifts.
    Vector2 anchored = element->anchoredPosition();
    for (const auto& [preset, pivot] : cases)
    {
        SetPivot(element, preset);
        EXPECT_TRUE(pivot.Equals(element->pivot())) << static_cast<int>(preset);
        ExpectNear(anchored, element->anchoredPosition());
    }
    // The value 9 changes nothing: the pivot remains at (1, 0), where the last case put it.
    SetPivot(element, static_cast<PivotPresets>(9));
    EXPECT_TRUE(Vector2(1, 0).Equals(element->pivot()));
}

TEST_F(RectTransformExtensionsTest, FillParentAndResetOffset)
{
    // Scale and position are disturbed first, so the matching corners and unit scale below must
    // come from the call and not from a fresh element.
    element->SetLocalScale({2, 2, 2});
    element->SetAnchoredPosition({37, -12});
    SetToFillParent(element);
    std::array<Vector3, 4> parentCorners = WorldCorners(canvasRect);
    std::array<Vector3, 4> corners = WorldCorners(element);
    for (size_t i = 0; i < corners.size(); ++i)
        ExpectNear(parentCorners[i], corners[i]);
    ExpectNear(Vector3::one(), element->localScale());
    // A null transform is accepted without an exception.
    SetToFillParent(nullptr);

    auto other = MakeObject("Other", canvasObject)->AddComponent<RectTransform>();
    other->SetOffsetMin({5, 6});
    other->SetOffsetMax({7, 8});
    ResetOffset(other);
    ExpectNear(Vector2::zero(), other->offsetMin());
    ExpectNear(Vector2::zero(), other->offsetMax());
}

TEST_F(RectTransformExtensionsTest, ScreenSpaceRectanglesUseATopLeftOrigin)
{
    // The element's top edge lies at y = 325, which is 1000 - 325 = 675 pixels below the top of
    // the screen. Its left edge stays at 150.
    ExpectRect({150, 675, 100, 50}, ToScreenSpaceRect(element));
    ExpectRect({150, 675, 100, 50}, RectTransformToScreenSpace(element));
    ExpectNear({150, 675}, PointLocalToScreenSpace(element, {0, 0}));
    // Local points are measured from the rectangle's top left corner with y growing downwards, so
    // (100, 50) lands on the opposite corner at (150 + 100, 675 + 50).
    ExpectNear({250, 725}, PointLocalToScreenSpace(element, {100, 50}));

    canvasRect->SetLocalScale({2, 2, 1});
    // Scaling the canvas has moved the element, so its position is written again. With the pivot
    // at the top left, the corner sits at (200, 300), giving 1000 - 300 = 700, and the size
    // doubles to 200 x 100.
    element->SetPosition({200, 300, 0});
    element->SetPivot({0, 1});
    ExpectRect({200, 700, 200, 100}, ToScreenSpaceRect(element));
    // The canvas scale applies to the point as well: (10, 5) becomes (20, 10) and is added to
    // (200, 700).
    ExpectNear({220, 710}, PointLocalToScreenSpace(element, {10, 5}));
}

TEST_F(RectTransformExtensionsTest, LocalPointsToWorldSpace)
{
    element->SetPivot({0.25f, 0.75f});
    element->SetPosition({200, 300, 0});
    // (x - w * pivot.x, y - h * (1 - pivot.y)) in local space, then to world.
    ExpectNear({200 - 25 + 10, 300 - 12.5f + 4, 1}, PointLocalToWorldSpace(element, {10, 4, 1}));
    // Relative coordinates are multiplied by the size first, so (1, 1) stands for (100, 50) and
    // ends at (275, 337.5).
    ExpectNear({200 + 100 - 25, 300 + 50 - 12.5f, 0}, PointRelativeLocalToWorldSpace(element, {1, 1, 0}));
    ExpectNear({200 - 25, 300 - 12.5f, 0}, PointRelativeLocalToWorldSpace(element, {0, 0, 0}));
    ExpectNear({200, 300, 0}, GetPivotInWorldSpace(element));
}

TEST_F(RectTransformExtensionsTest, ScreenRectUsesTheCanvasCameraThenTheMainOneThenAny)
{
    auto any = MakeCamera("Any", {500, 500, -10});
    // A lone untagged camera is enough. It looks at the canvas centre, so world and pixel
    // coordinates agree, and y = 275 is the bottom edge counted from below.
    ExpectRect({150, 275, 100, 50}, GetScreenRect(element));

    auto main = MakeCamera("Main", {600, 500, -10}, "MainCamera");
    // The camera positions differ so that the result betrays which one was used. This one stands
    // 100 units further right, which moves the left edge from 150 to 50.
    ExpectRect({50, 275, 100, 50}, GetScreenRect(element));

    auto canvasCamera = MakeCamera("CanvasCamera", {500, 400, -10});
    canvas->SetWorldCamera(canvasCamera);
    // The canvas camera takes precedence over the tagged one. It stands 100 units lower, so the
    // element appears 100 pixels higher, at 375.
    ExpectRect({150, 375, 100, 50}, GetScreenRect(element));
}

TEST_F(RectTransformExtensionsTest, ScreenRectNeedsACanvasAndACamera)
{
    // This has to run before any camera is created, since any camera in the scene would serve.
    EXPECT_THROW(GetScreenRect(element), Engine::NullReferenceException) << "no camera at all";
    MakeCamera("Any", {500, 500, -10});
    // A camera exists by now, so the exception can be put down to the missing canvas.
    auto loose = MakeObject("Loose")->AddComponent<RectTransform>();
    EXPECT_THROW(GetScreenRect(loose), Engine::NullReferenceException) << "no canvas";
}

TEST_F(RectTransformExtensionsTest, SetPivotInWorldSpaceKeepsTheRectangleInPlace)
{
    // Uneven scale combined with rotation makes a plain world-space subtraction give a wrong
    // pivot, so the point has to be brought into the rectangle's own space.
    canvasRect->SetLocalScale({2, 1.5f, 1});
    canvasRect->SetRotation(Engine::Quaternion::Euler(0, 0, 30));
    element->SetPosition({200, 300, 0});
    std::array<Vector3, 4> before = WorldCorners(element);
    // A point in the element's plane: a quarter across and four fifths up its rectangle.
    Vector3 target = before[0] + (before[3] - before[0]) * 0.25f + (before[1] - before[0]) * 0.8f;

    SetPivotInWorldSpace(element, target);
    ExpectNear({0.25f, 0.8f}, element->pivot(), 1e-4f);
    ExpectNear(target, GetPivotInWorldSpace(element));
    // Moving the pivot alone would shift the rectangle, so the position must be corrected along
    // with it for all four corners to stay put.
    std::array<Vector3, 4> after = WorldCorners(element);
    for (size_t i = 0; i < after.size(); ++i)
        ExpectNear(before[i], after[i]);
}

TEST_F(RectTransformExtensionsTest, SetPivotInWorldSpaceOnAZeroSizeWritesNoNaN)
{
    element->SetSizeDelta({0, 50});
    element->SetPosition({200, 300, 0});
    std::array<Vector3, 4> before = WorldCorners(element);
    // The height is 50 and the bottom edge lies at 275, so the pivot's y becomes (310 - 275) / 50
    // = 0.7. There is no width to divide by, so the 30 units in x have no effect on the pivot.
    SetPivotInWorldSpace(element, {230, 310, 0});
    EXPECT_FALSE(std::isnan(element->pivot().x));
    EXPECT_FLOAT_EQ(0.5f, element->pivot().x) << "no width to measure against: kept";
    EXPECT_NEAR(0.7f, element->pivot().y, 1e-4f);
    std::array<Vector3, 4> after = WorldCorners(element);
    for (size_t i = 0; i < after.size(); ++i)
        ExpectNear(before[i], after[i]);

    // With neither width nor height no pivot can be derived, so the test asks just for finite
    // numbers. A NaN written here would spread to the position.
    element->SetSizeDelta({0, 0});
    SetPivotInWorldSpace(element, {260, 390, 0});
    EXPECT_TRUE(std::isfinite(element->pivot().x) && std::isfinite(element->pivot().y));
    EXPECT_TRUE(std::isfinite(element->position().x) && std::isfinite(element->position().y));
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
