#pragma once

// Screen points against UI rectangles: a screen point is taken along the camera's ray onto the rectangle's plane
// (without a camera, straight along z: screen pixels are world units, as on an overlay canvas).

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"

namespace Engine
{

class Camera;
class RectTransform;

namespace RectTransformUtility
{

/// The point of the rectangle's plane under `screenPoint`, in the rectangle's local space. False (with `local`
/// zero) when the ray runs parallel to the plane or meets it behind the camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);
/// True when `screenPoint` falls inside the rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

} // namespace RectTransformUtility

} // namespace Engine
