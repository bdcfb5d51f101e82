#pragma once

#include "platform/math/AnimationCurve.h"

namespace Vesk::Utils::AnimationCurveExtensions
{

// Mirrors of a curve, in place, within the box of its keys (minX/maxX: the smallest and largest key time,
// minY/maxY: the smallest and largest key value). A curve without keys stays as it is.

/// Upside down: each key to (time, maxY − (value − minY)), both slopes negated.
void FlipY(Engine::AnimationCurve& curve);
/// Back to front: each key to (maxX − (time − minX), value), both slopes negated.
void FlipX(Engine::AnimationCurve& curve);
/// Both at once: each key to (maxX − (time − minX), maxY − (value − minY)); the slopes stay.
void FlipXY(Engine::AnimationCurve& curve);

} // namespace Vesk::Utils::AnimationCurveExtensions
