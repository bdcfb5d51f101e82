/*
 * Keeps the set of enabled canvases and sizes, scales and positions the root ones over the screen
 * or in a camera's view. Enabling a canvas enters it in the set and places it if it is a root;
 * later placements come from the canvas update, which walks a snapshot of the set. Placement reads
 * the render mode, camera, scale factor and plane distance, whose setters only store a value, so a
 * change shows at the next placement.
 */
#include "platform/ui/Canvas.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
using Enabled = Detail::EnabledSet<Canvas>;

// Writes only real changes, so a canvas at rest does not mark its tree changed every frame.
void PlaceRoot(RectTransform& rect, Vector2 size, Vector3 position, Quaternion rotation, float scale)
{
    if (rect.sizeDelta() != size)
        rect.SetSizeDelta(size);
    if (rect.localScale() != Vector3(scale, scale, scale))
        rect.SetLocalScale(Vector3(scale, scale, scale));
    if (rect.rotation() != rotation)
        rect.SetRotation(rotation);
    if (rect.position() != position)
        rect.SetPosition(position);
}
} // namespace

// The set holds raw pointers, so a canvas must be out of it before its memory goes.
Canvas::~Canvas() { Enabled::Leave(this); }

void Canvas::EngineEnable()
{
    Enabled::Enter(this);
    // Placed at once, so pointer rays in the frame it appears find its elements where they will be drawn.
    if (isRootCanvas())
        UpdateRootPlacement();
}

void Canvas::EngineDisable() { Enabled::Leave(this); }

std::vector<Ptr<Canvas>> Canvas::enabledCanvases()
{
    // Strong pointers are copied out, so callbacks that enable, disable or release canvases do not
    // disturb a caller's loop over the result.
    std::vector<Ptr<Canvas>> canvases;
    canvases.reserve(Enabled::All().size());
    for (Canvas* canvas : Enabled::All())
        canvases.push_back(canvas->SharedAs<Canvas>());
    return canvases;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::UpdateRootPlacement()
{
    auto* rect = dynamic_cast<RectTransform*>(gameObjectRaw() ? gameObjectRaw()->transformRaw() : nullptr);
    if (rect == nullptr || _renderMode == RenderMode::WorldSpace)
        return;
    Ptr<Camera> camera = worldCamera();
    if (_renderMode == RenderMode::ScreenSpaceCamera && Engine::IsAlive(camera))
    {
        Rect pixels = camera->pixelRect();
        Vector2 size(pixels.width() / _scaleFactor, pixels.height() / _scaleFactor);
        float distance = _planeDistance;
        // Height of the view in world units: fixed for an orthographic camera, growing with the
        // distance for a perspective one. With orthographic size 5 and a canvas 600 units high, 10
        // / 600 gives a scale of about 0.0167.
        float worldHeight = camera->orthographic()
                                ? 2.0f * camera->orthographicSize()
                                : 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        float scale = size.y > 0.0f ? worldHeight / size.y : 1.0f;
        Transform* eye = camera->gameObjectRaw() ? camera->gameObjectRaw()->transformRaw() : nullptr;
        if (eye == nullptr)
            return;
        Quaternion rotation = eye->rotation();
        // World-space offset from the pivot to the centre of the rectangle. The position set below
        // is the pivot's, so the offset is taken off the view centre: for 800 x 600 units at scale
        // 10 / 600, a pivot of (0, 0) lands 6.67 left of the centre and 5 below it.
        Vector2 offset = Vector2::Scale(Vector2(0.5f, 0.5f) - rect->pivot(), size) * scale;
        Vector3 centre = eye->position() + eye->forward() * distance;
        PlaceRoot(*rect, size, centre - rotation * Vector3(offset.x, offset.y, 0.0f), rotation, scale);
        return;
    }
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    // The position is that of the pivot, in pixels. A 1920 x 1080 screen with factor 2 gives a 960
    // x 540 canvas scaled by 2, and a centred pivot sits at (960, 540).
    Vector2 pivot = rect->pivot();
    PlaceRoot(*rect, Vector2(width / _scaleFactor, height / _scaleFactor),
              Vector3(pivot.x * width, pivot.y * height, 0.0f), Quaternion::identity(), _scaleFactor);
}

void Canvas::SetScaleFactor(float factor)
{
    // An infinite factor would shrink the canvas to nothing and place it at infinity.
    if (std::isfinite(factor) && factor > 0.0f)
        _scaleFactor = factor;
}

void Canvas::SetPlaneDistance(float distance)
{
    if (std::isfinite(distance))
        _planeDistance = distance;
}

bool Canvas::isRootCanvas() const
{
    auto own = transform();
    // The first enabled canvas above settles the answer; disabled ones are passed over.
    for (auto parent = own ? own->parent() : nullptr; parent; parent = parent->parent())
        for (const auto& canvas : parent->GetComponents<Canvas>())
            if (canvas->enabled())
                return false;
    return true;
}

Ptr<Canvas> Canvas::rootCanvas() const
{
    Ptr<Canvas> root = std::const_pointer_cast<Canvas>(SharedAs<Canvas>());
    auto own = transform();
    // The walk goes on to the top, so the last canvas found, the outermost, wins.
    for (auto parent = own ? own->parent() : nullptr; parent; parent = parent->parent())
        for (const auto& canvas : parent->GetComponents<Canvas>())
            if (canvas->enabled())
                root = canvas;
    return root;
}

void Canvas::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "renderMode", _renderMode, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "sortingOrder", _sortingOrder);
    context.Read(fields, "sortingLayerName", _sortingLayerName);
    context.Read(fields, "overrideSorting", _overrideSorting);
    // Read into a local first, so a refused value leaves the current factor in place.
    float factor = _scaleFactor;
    if (context.Read(fields, "scaleFactor", factor))
    {
        if (std::isfinite(factor) && factor > 0.0f)
            _scaleFactor = factor;
        else
            context.Error("scaleFactor", "is not a finite number above zero");
    }
    float distance = _planeDistance;
    if (context.Read(fields, "planeDistance", distance))
    {
        if (std::isfinite(distance))
            _planeDistance = distance;
        else
            context.Error("planeDistance", "is not a finite number");
    }
}

} // namespace Engine
