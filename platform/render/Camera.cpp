/*
 * Converts points between world, viewport and screen space, tracks the enabled cameras and runs
 * one render pass into a target texture. World and screen points meet in viewport space, so the
 * screen conversions are chains of two smaller steps. Those steps share the pixel rectangle, the
 * aspect ratio and the half height at a given depth, and they all read current settings, with
 * nothing cached between calls. Enabling and disabling a camera maintains the list that the static
 * lookups walk.
 */
#include "platform/render/Camera.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
using Enabled = Detail::EnabledSet<Camera>;

// One rasteriser serves all cameras. Returning a reference lets the setter replace it in place.
Camera::Rasterizer& InstalledRasterizer()
{
    static Camera::Rasterizer rasterizer;
    return rasterizer;
}
} // namespace

Camera::Camera() = default;

// Leaves here as well as on disable, because the list holds raw pointers and must not keep one to
// a destroyed camera.
Camera::~Camera() { Enabled::Leave(this); }

void Camera::EngineEnable() { Enabled::Enter(this); }

void Camera::EngineDisable() { Enabled::Leave(this); }

Ptr<Camera> Camera::main()
{
    for (Camera* camera : Enabled::All())
        if (camera->IsAlive() && camera->gameObjectRaw() != nullptr && camera->CompareTag("MainCamera"))
            return camera->SharedAs<Camera>();
    return nullptr;
}

std::vector<Ptr<Camera>> Camera::allCameras()
{
    std::vector<Ptr<Camera>> cameras;
    for (Camera* camera : Enabled::All())
        if (camera->IsAlive())
            cameras.push_back(camera->SharedAs<Camera>());
    return cameras;
}

void Camera::SetRasterizer(Rasterizer rasterizer) { InstalledRasterizer() = std::move(rasterizer); }

// The count rises before the target check, so a call without a target still counts.
void Camera::Render()
{
    ++_renderCount;
    // Held for the whole call: the rasteriser may change the camera's target.
    const Ptr<RenderTexture> target = _targetTexture;
    if (target == nullptr)
        return;
    target->Create();
    // `Color` has the same value as `SolidColor`, so it is covered too; `Depth` and `Nothing` skip
    // the fill.
    if (_clearFlags == CameraClearFlags::SolidColor || _clearFlags == CameraClearFlags::Skybox)
        target->Fill(_backgroundColor);
    // A copy: the rasteriser may install another.
    const Rasterizer rasterizer = InstalledRasterizer();
    // Calling an empty `std::function` would throw, hence the test.
    if (rasterizer)
        Detail::Guarded([&] { rasterizer(*this, *target); });
}

// Counts through the full list so that cameras which are no longer alive are left out, at the cost
// of building a vector.
int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

Rect Camera::pixelRect() const
{
    // The viewport rectangle is clipped to the screen, as the engine does.
    float xMin = std::clamp(_rect.xMin(), 0.0f, 1.0f);
    float yMin = std::clamp(_rect.yMin(), 0.0f, 1.0f);
    // Edges are clamped, not the size: x 0.5 with width 1 ends at 1.5, is cut to 1, and on an 800
    // pixel wide screen gives x 400, width 400.
    float xMax = std::clamp(_rect.xMax(), 0.0f, 1.0f);
    float yMax = std::clamp(_rect.yMax(), 0.0f, 1.0f);
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    return Rect(xMin * width, yMin * height, std::max(xMax - xMin, 0.0f) * width, std::max(yMax - yMin, 0.0f) * height);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width())); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height())); }

// Zero or less in `_aspect` means unset. An empty pixel rectangle yields 1, which avoids a
// division by zero.
float Camera::aspect() const
{
    if (_aspect > 0.0f)
        return _aspect;
    Rect pixels = pixelRect();
    return pixels.height() > 0.0f ? pixels.width() / pixels.height() : 1.0f;
}

// Orthographic views ignore the distance. In perspective, 60 degrees at distance 10 gives tan(30°)
// * 10, about 5.77; a negative distance gives a negative result.
float Camera::HalfHeightAt(float distance) const
{
    if (_orthographic)
        return _orthographicSize;
    return std::tan(_fieldOfView * Mathf::Deg2Rad / 2.0f) * distance;
}

namespace
{
// Camera space looks along -z; the conversions work along +z.
constexpr Vector3 kFlipZ{1.0f, 1.0f, -1.0f};
} // namespace

Matrix4x4 Camera::worldToCameraMatrix() const
{
    if (_worldToCameraSet)
        return _worldToCamera;
    auto own = transform();
    return Matrix4x4::Scale(kFlipZ) * (own ? own->worldToLocalMatrix() : Matrix4x4::identity());
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix)
{
    _worldToCamera = matrix;
    _worldToCameraSet = true;
}

// Unprojects the same pixel at two depths one unit apart; their difference is the direction, which
// suits both projections.
Ray Camera::ScreenPointToRay(Vector3 position) const
{
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(position.x, position.y, _nearClipPlane));
    const Vector3 fartherPoint = ScreenToWorldPoint(Vector3(position.x, position.y, _nearClipPlane + 1.0f));
    return Ray(nearPoint, fartherPoint - nearPoint);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const
{
    auto own = transform();
    // A set matrix yields -z in front, so z is flipped to make depth positive. Otherwise position
    // and rotation are applied directly, which keeps the transform's scale out.
    Vector3 local = _worldToCameraSet ? Vector3::Scale(_worldToCamera.MultiplyPoint3x4(position), kFlipZ)
                    : own             ? Quaternion::Inverse(own->rotation()) * (position - own->position())
                                      : position;
    float halfHeight = HalfHeightAt(local.z);
    float halfWidth = halfHeight * aspect();
    // In perspective, a point at depth zero has no extent to divide by, so it maps to the viewport
    // centre.
    if (halfHeight == 0.0f || halfWidth == 0.0f)
        return Vector3(0.5f, 0.5f, local.z);
    return Vector3((local.x / halfWidth + 1.0f) / 2.0f, (local.y / halfHeight + 1.0f) / 2.0f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const
{
    float halfHeight = HalfHeightAt(position.z);
    float halfWidth = halfHeight * aspect();
    // Maps 0..1 to -1..1 before scaling: viewport x 0.75 lies half a half-width right of centre.
    Vector3 local((position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight, position.z);
    // Undoes the steps of `WorldToViewportPoint` in reverse: flip z first, then invert the matrix.
    if (_worldToCameraSet)
        return _worldToCamera.inverse().MultiplyPoint3x4(Vector3::Scale(local, kFlipZ));
    auto own = transform();
    return own ? own->position() + own->rotation() * local : local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const
{
    Rect pixels = pixelRect();
    // With a rectangle spanning x 400 to 800, pixel 600 becomes 0.5. An empty rectangle gives 0.
    float x = pixels.width() > 0.0f ? (position.x - pixels.x()) / pixels.width() : 0.0f;
    float y = pixels.height() > 0.0f ? (position.y - pixels.y()) / pixels.height() : 0.0f;
    return Vector3(x, y, position.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const
{
    Rect pixels = pixelRect();
    return Vector3(pixels.x() + position.x * pixels.width(), pixels.y() + position.y * pixels.height(), position.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

} // namespace Engine
