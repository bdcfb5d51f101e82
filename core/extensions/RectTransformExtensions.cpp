/*
 * Sets anchors, pivots and offsets of UI rectangles and converts their points and bounds between
 * local, world and screen space. Presets are looked up in a shared grid table or a switch and then
 * written to the transform. The conversions start from the local rectangle and the pivot; some use
 * only position and scale, others the full transform, and GetScreenRect also needs a camera.
 */
#include "core/extensions/RectTransformExtensions.h"

#include <cmath>
#include <iterator>

#include "core/extensions/SceneNode.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/FindObjects.h"
#include "platform/ui/Canvas.h"

namespace Vesk::Core::ExtensionMethods::RectTransformExtensions
{

namespace
{

RectTransform& Require(const Ptr<RectTransform>& t)
{
    if (!t)
        throw Engine::NullReferenceException();
    return *t;
}

// The lower and upper anchor as fractions of the parent; equal values on an axis mean a point,
// different ones a stretch.
struct AnchorPair
{
    Vector2 min;
    Vector2 max;
};

// The points of the three-by-three grid that the point presets of both kinds name, in the presets' order.
constexpr Vector2 GRID_POINTS[] = {
    {0, 1},    {0.5f, 1},    {1, 1},    // top
    {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, // middle
    {0, 0},    {0.5f, 0},    {1, 0},    // bottom
};
constexpr int GRID_POINT_COUNT = static_cast<int>(std::size(GRID_POINTS));
// These checks tie the last point preset of each kind to the last table entry, because the
// preset's value is used directly as index. Adding or renumbering presets means keeping the table
// in the same order.
static_assert(static_cast<int>(AnchorPresets::BottomRight) + 1 == GRID_POINT_COUNT);
static_assert(static_cast<int>(PivotPresets::BottomRight) + 1 == GRID_POINT_COUNT);

bool AnchorsOf(AnchorPresets preset, AnchorPair& anchors)
{
    // Point presets use one grid point for both anchors; the stretch presets, which need two
    // different points, are handled by the switch.
    const int index = static_cast<int>(preset);
    if (index >= 0 && index < GRID_POINT_COUNT)
    {
        anchors = {GRID_POINTS[index], GRID_POINTS[index]};
        return true;
    }
    switch (preset)
    {
    case AnchorPresets::VertStretchLeft:
        anchors = {{0, 0}, {0, 1}};
        return true;
    case AnchorPresets::VertStretchRight:
        anchors = {{1, 0}, {1, 1}};
        return true;
    case AnchorPresets::VertStretchCenter:
        anchors = {{0.5f, 0}, {0.5f, 1}};
        return true;
    case AnchorPresets::HorStretchTop:
        anchors = {{0, 1}, {1, 1}};
        return true;
    case AnchorPresets::HorStretchMiddle:
        anchors = {{0, 0.5f}, {1, 0.5f}};
        return true;
    case AnchorPresets::HorStretchBottom:
        anchors = {{0, 0}, {1, 0}};
        return true;
    case AnchorPresets::StretchAll:
        anchors = {{0, 0}, {1, 1}};
        return true;
    case AnchorPresets::BottomStretch:
    default:
        // False leaves anchors unwritten, so the caller must not use them.
        return false;
    }
}

bool PivotOf(PivotPresets preset, Vector2& pivot)
{
    const int index = static_cast<int>(preset);
    if (index < 0 || index >= GRID_POINT_COUNT)
        return false;
    // For example MiddleRight, value 5, gives (1, 0.5).
    pivot = GRID_POINTS[index];
    return true;
}

// Picks the camera in order of preference: the canvas's own, the main one, then one found in the
// scene. Each is tested for being alive, not just for null, before the next is tried. Having no
// canvas or no live camera throws, so the result can be used unchecked.
Engine::Ptr<Engine::Camera> ScreenRectCamera(RectTransform& t)
{
    Engine::GameObject* object = t.gameObjectRaw();
    Ptr<Engine::Canvas> canvas = object ? object->GetComponentInParent<Engine::Canvas>() : nullptr;
    if (!canvas)
        throw Engine::NullReferenceException();
    Ptr<Engine::Camera> camera = canvas->worldCamera();
    if (!Engine::IsAlive(camera))
        camera = Engine::Camera::main();
    if (!Engine::IsAlive(camera))
        camera = Engine::FindObjectOfType<Engine::Camera>();
    if (!Engine::IsAlive(camera))
        throw Engine::NullReferenceException();
    return camera;
}

// The new pivot fraction on one axis; the old one where the rectangle has no size to divide by.
float PivotFraction(float local, float min, float size, float oldPivot)
{
    if (size == 0.0f)
        return oldPivot;
    float fraction = (local - min) / size;
    // A very small size can overflow the division; the old pivot is kept then too, so no infinity
    // or NaN reaches the transform.
    return std::isfinite(fraction) ? fraction : oldPivot;
}

} // namespace

void SetAnchor(const Ptr<RectTransform>& t, AnchorPresets allign, int offsetX, int offsetY)
{
    RectTransform& self = Require(t);
    // Written before the preset is looked up, so the offset applies even when the preset yields no
    // anchors.
    self.SetAnchoredPosition(Vector2(static_cast<float>(offsetX), static_cast<float>(offsetY)));
    AnchorPair anchors;
    if (!AnchorsOf(allign, anchors))
        return;
    self.SetAnchorMin(anchors.min);
    self.SetAnchorMax(anchors.max);
}

void SetPivot(const Ptr<RectTransform>& t, PivotPresets preset)
{
    RectTransform& self = Require(t);
    Vector2 pivot;
    if (PivotOf(preset, pivot))
        self.SetPivot(pivot);
}

// Puts the rectangle's corners on its anchors, which stay unchanged. Stretched anchors make it
// fill the area between them; anchors at one point leave it with no size.
void ResetOffset(const Ptr<RectTransform>& t)
{
    RectTransform& self = Require(t);
    self.SetOffsetMin(Vector2::zero());
    self.SetOffsetMax(Vector2::zero());
}

// Anchors at (0, 0) and (1, 1) with zero offsets lay the edges on those of the parent, and unit
// scale keeps that size from being multiplied. A null transform is ignored here, unlike in the
// neighbouring methods.
void SetToFillParent(const Ptr<RectTransform>& t)
{
    if (!t)
        return;
    t->SetLocalPosition(Vector3::zero());
    t->SetAnchorMin(Vector2::zero());
    t->SetOffsetMax(Vector2::zero());
    t->SetOffsetMin(Vector2::zero());
    t->SetAnchorMax(Vector2::one());
    t->SetLocalScale(Vector3::one());
}

// Takes the world position as pixels, without a camera, and flips y so that it grows downwards
// from the top of the screen. Rotation is not considered. With screen height 1080, position (100,
// 200), size 50 by 20, scale 1 and pivot (0.5, 0.5), the result starts at x = 100 - 25 = 75 and y
// = 1080 - 200 - 10 = 870.
Rect ToScreenSpaceRect(const Ptr<RectTransform>& t)
{
    RectTransform& self = Require(t);
    Rect local = self.rect();
    Vector3 scale = self.lossyScale();
    Vector3 position = self.position();
    Vector2 pivot = self.pivot();
    float screenHeight = static_cast<float>(Engine::Screen::height());
    float width = local.width() * scale.x;
    float height = local.height() * scale.y;
    return Rect(position.x - width * pivot.x, screenHeight - position.y - height * (1.0f - pivot.y), width, height);
}

Rect RectTransformToScreenSpace(const Ptr<RectTransform>& t) { return ToScreenSpaceRect(t); }

// Adds the scaled point to the corner that ToScreenSpaceRect computes, under the same conditions.
// With the numbers given there, point (10, 5) lands at (85, 875).
Vector2 PointLocalToScreenSpace(const Ptr<RectTransform>& t, Vector2 point)
{
    RectTransform& self = Require(t);
    Rect local = self.rect();
    Vector3 scale = self.lossyScale();
    Vector3 position = self.position();
    Vector2 pivot = self.pivot();
    float screenHeight = static_cast<float>(Engine::Screen::height());
    return {point.x * scale.x + position.x - scale.x * local.width() * pivot.x,
            point.y * scale.y + screenHeight - position.y - scale.y * local.height() * (1.0f - pivot.y)};
}

Vector3 PointLocalToWorldSpace(const Ptr<RectTransform>& t, Vector3 point)
{
    RectTransform& self = Require(t);
    Rect local = self.rect();
    Vector2 pivot = self.pivot();
    Vector3 shifted(point.x - local.width() * pivot.x, point.y - local.height() * (1.0f - pivot.y), point.z);
    return self.localToWorldMatrix().MultiplyPoint(shifted);
}

Vector3 PointRelativeLocalToWorldSpace(const Ptr<RectTransform>& t, Vector3 point)
{
    RectTransform& self = Require(t);
    Rect local = self.rect();
    Vector2 pivot = self.pivot();
    float width = local.width();
    float height = local.height();
    // x and y are fractions of the rectangle's size, while z stays in local units. For width 200
    // and pivot x 0.5, x = 0.25 becomes 50 - 100 = -50.
    Vector3 shifted(point.x * width - width * pivot.x, point.y * height - height * (1.0f - pivot.y), point.z);
    return self.localToWorldMatrix().MultiplyPoint(shifted);
}

// Projects two opposite corners through the camera and takes their difference as the size. y keeps
// the direction of the camera's screen points and is not flipped as in ToScreenSpaceRect.
Rect GetScreenRect(const Ptr<RectTransform>& t)
{
    RectTransform& self = Require(t);
    Ptr<Engine::Camera> camera = ScreenRectCamera(self);
    Rect local = self.rect();
    Vector3 lowerWorld = self.TransformPoint(Vector3(local.xMin(), local.yMin(), 0.0f));
    Vector3 upperWorld =
        self.TransformPoint(Vector3(local.xMin() + local.width(), local.yMin() + local.height(), 0.0f));
    Vector3 lower = camera->WorldToScreenPoint(lowerWorld);
    Vector3 upper = camera->WorldToScreenPoint(upperWorld);
    return Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}

Vector3 GetPivotInWorldSpace(const Ptr<RectTransform>& t)
{
    RectTransform& self = Require(t);
    Rect local = self.rect();
    Vector2 pivot = self.pivot();
    // Goes from the lower edge by the pivot's share of the size, so 0 gives the lower edge and 1
    // the upper, then applies the full transform.
    return self.TransformPoint(
        Vector3(local.xMin() + pivot.x * local.width(), local.yMin() + pivot.y * local.height(), 0.0f));
}

// Moves the pivot to a world point while the rectangle stays where it is. For width 200, xMin -100
// and old pivot 0.5, a local x of -50 gives the fraction 50 / 200 = 0.25 and a local shift of 200
// * (0.25 - 0.5) = -50.
void SetPivotInWorldSpace(const Ptr<RectTransform>& t, Vector3 pivot)
{
    RectTransform& self = Require(t);
    Rect local = self.rect();
    Vector2 oldPivot = self.pivot();
    Vector3 pivotLocal = self.InverseTransformPoint(pivot);
    Vector2 newPivot(PivotFraction(pivotLocal.x, local.xMin(), local.width(), oldPivot.x),
                     PivotFraction(pivotLocal.y, local.yMin(), local.height(), oldPivot.y));
    // The shift is a direction, so it takes on rotation and scale but no translation. An axis that
    // kept its old pivot adds nothing.
    Vector3 shift = self.TransformVector(
        Vector3(local.width() * (newPivot.x - oldPivot.x), local.height() * (newPivot.y - oldPivot.y), 0.0f));
    // Read before the pivot changes, so that the shift is added to the old position.
    Vector3 position = self.position();
    self.SetPivot(newPivot);
    self.SetPosition(position + shift);
}

} // namespace Vesk::Core::ExtensionMethods::RectTransformExtensions
