#pragma once

// The arithmetic tweens do on the values they drive: blending, adding a loop's change and snapping to whole
// numbers. Types with `a + (b - a) * float` take the generic forms.

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine::TweenValue
{

/// `from` blended towards `to` by `t` (not clamped: eases may overshoot).
template <class T> T Lerp(const T& from, const T& to, float t) { return static_cast<T>(from + (to - from) * t); }
/// Whole numbers round to the nearest, halves to even; the blend runs in double precision.
inline int Lerp(int from, int to, float t)
{
    double value =
        std::nearbyint(static_cast<double>(from) + (static_cast<double>(to) - from) * static_cast<double>(t));
    if (std::isnan(value))
        return from;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
/// Rotations turn along the shortest arc.
inline Quaternion Lerp(Quaternion from, Quaternion to, float t) { return Quaternion::SlerpUnclamped(from, to, t); }
/// Rectangles blend position and size.
inline Rect Lerp(const Rect& from, const Rect& to, float t)
{
    return Rect(Mathf::LerpUnclamped(from.x(), to.x(), t), Mathf::LerpUnclamped(from.y(), to.y(), t),
                Mathf::LerpUnclamped(from.width(), to.width(), t), Mathf::LerpUnclamped(from.height(), to.height(), t));
}

/// `value` moved on by `loops` times the change from `from` to `to` (incremental loops).
template <class T> T Increment(const T& value, const T& from, const T& to, int loops)
{
    return static_cast<T>(value + (to - from) * static_cast<float>(loops));
}
inline int Increment(int value, int from, int to, int loops)
{
    int64_t moved = static_cast<int64_t>(value) + (static_cast<int64_t>(to) - from) * loops;
    return static_cast<int>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
}
/// Rotations do not accumulate over loops.
inline Quaternion Increment(Quaternion value, Quaternion, Quaternion, int) { return value; }
inline Rect Increment(const Rect& value, const Rect& from, const Rect& to, int loops)
{
    auto times = static_cast<float>(loops);
    return Rect(value.x() + (to.x() - from.x()) * times, value.y() + (to.y() - from.y()) * times,
                value.width() + (to.width() - from.width()) * times,
                value.height() + (to.height() - from.height()) * times);
}

/// `value` rounded to whole numbers where that means something (halves to even).
template <class T> T Snap(const T& value) { return value; }
inline float Snap(float value) { return std::nearbyint(value); }
inline Vector2 Snap(Vector2 value) { return {std::nearbyint(value.x), std::nearbyint(value.y)}; }
inline Vector3 Snap(Vector3 value)
{
    return {std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z)};
}
inline Vector4 Snap(Vector4 value)
{
    return {std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z), std::nearbyint(value.w)};
}
inline Rect Snap(const Rect& value)
{
    return Rect(std::nearbyint(value.x()), std::nearbyint(value.y()), std::nearbyint(value.width()),
                std::nearbyint(value.height()));
}

} // namespace Engine::TweenValue
