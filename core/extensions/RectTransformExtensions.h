#pragma once

// Anchor and pivot presets, stretching over the parent, and conversions between a rectangle's local
// space, world space and screen space.

#include "core/extensions/AnchorPresets.h"
#include "core/extensions/PivotPresets.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/RectTransform.h"

namespace Vesk::Core::ExtensionMethods::RectTransformExtensions
{

using Engine::Ptr;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

/// Sets the anchored position to (offsetX, offsetY), then the anchors of the preset (BottomStretch and
/// unknown values change no anchors).
void SetAnchor(const Ptr<RectTransform>& t, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
/// Sets the pivot of the preset; unknown values change nothing.
void SetPivot(const Ptr<RectTransform>& t, PivotPresets preset);
/// offsetMin and offsetMax become (0, 0).
void ResetOffset(const Ptr<RectTransform>& t);
/// Stretches the element over its parent at scale one; nothing for null.
void SetToFillParent(const Ptr<RectTransform>& t);

/// The element's rectangle in screen pixels with the origin at the top left (y growing downwards).
Rect ToScreenSpaceRect(const Ptr<RectTransform>& t);
/// The same as ToScreenSpaceRect.
Rect RectTransformToScreenSpace(const Ptr<RectTransform>& t);
/// A local point measured from the rectangle's top-left corner (y downwards, scaled by the lossy scale), in
/// top-left screen pixels.
Vector2 PointLocalToScreenSpace(const Ptr<RectTransform>& t, Vector2 point);
/// The local point (x - w * pivot.x, y - h * (1 - pivot.y), z) in world space.
Vector3 PointLocalToWorldSpace(const Ptr<RectTransform>& t, Vector3 point);
/// The local point (x * w - w * pivot.x, y * h - h * (1 - pivot.y), z), x and y being fractions of the
/// rectangle, in world space.
Vector3 PointRelativeLocalToWorldSpace(const Ptr<RectTransform>& t, Vector3 point);
/// The rectangle in screen pixels (origin bottom left) through the nearest canvas's camera, else the main
/// camera, else any camera; NullReferenceException without a canvas or without any camera.
Rect GetScreenRect(const Ptr<RectTransform>& t);
/// The pivot as a world point.
Vector3 GetPivotInWorldSpace(const Ptr<RectTransform>& t);
/// Moves the pivot to a world point without moving the rectangle. On an axis where the rectangle has no
/// size the pivot is left as it is (no NaN is written).
void SetPivotInWorldSpace(const Ptr<RectTransform>& t, Vector3 pivot);

} // namespace Vesk::Core::ExtensionMethods::RectTransformExtensions
