#pragma once

// Shortcut tweens of a camera, linked to it like the transform shortcuts; the shakes move its transform.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/tween/ShapeTweeners.h"
#include "platform/tween/ValueTweener.h"

namespace Engine
{

class Camera;

namespace Tweens
{
/// Changes the aspect ratio to `endValue`.
Ptr<FloatTweener> DOAspect(const Ptr<Camera>& camera, float endValue, float duration);
/// Moves the far clip plane to `endValue`.
Ptr<FloatTweener> DOFarClipPlane(const Ptr<Camera>& camera, float endValue, float duration);
/// Changes the vertical field of view to `endValue` degrees.
Ptr<FloatTweener> DOFieldOfView(const Ptr<Camera>& camera, float endValue, float duration);
/// Moves the near clip plane to `endValue`.
Ptr<FloatTweener> DONearClipPlane(const Ptr<Camera>& camera, float endValue, float duration);
/// Changes the orthographic size to `endValue`.
Ptr<FloatTweener> DOOrthoSize(const Ptr<Camera>& camera, float endValue, float duration);
/// Changes the background colour to `endValue`.
Ptr<ValueTweener<Color>> DOColor(const Ptr<Camera>& camera, Color endValue, float duration);
/// Changes the viewport rectangle (0..1 of the screen) to `endValue`.
Ptr<ValueTweener<Rect>> DORect(const Ptr<Camera>& camera, Rect endValue, float duration);
/// Changes the viewport rectangle in pixels of the current screen to `endValue`.
Ptr<ValueTweener<Rect>> DOPixelRect(const Ptr<Camera>& camera, Rect endValue, float duration);
/// Shakes the camera's local position within `strength` per axis.
Ptr<ShakeTweener<Vector3>> DOShakePosition(const Ptr<Camera>& camera, float duration, Vector3 strength,
                                           int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
/// Shakes the camera's local rotation within `strength` degrees per axis.
Ptr<ShakeTweener<Vector3>> DOShakeRotation(const Ptr<Camera>& camera, float duration, Vector3 strength,
                                           int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
} // namespace Tweens

} // namespace Engine
