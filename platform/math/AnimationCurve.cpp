/*
 * Stores keys sorted by time and evaluates the curve between them. Both the constructor and AddKey
 * go through SetKeys, so Evaluate can rely on the order: it trims the not-a-number tail, clamps
 * outside the key range, then binary-searches for the surrounding pair.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // A total order even with not-a-number times, which a plain < is not.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) {
        if (std::isnan(a.time))
            return false;
        if (std::isnan(b.time))
            return true;
        return a.time < b.time;
    });
    _keys = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    const float span = timeEnd - timeStart;
    // Two points at the same time would divide by zero, so the slope becomes 0.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key)
{
    std::vector<Keyframe> keys = _keys;
    keys.push_back(key);
    SetKeys(std::move(keys));
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    return static_cast<int>(found - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const
{
    // Keys with a not-a-number time sort last and take no part.
    auto end = _keys.end();
    while (end != _keys.begin() && std::isnan((end - 1)->time))
        --end;
    if (end == _keys.begin())
        return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = *(end - 1);
    if (time >= last.time)
        return last.value; // of keys sharing the last time, the later one
    // Written as a negation so that a not-a-number time also lands here and gives the first value.
    if (!(time > first.time))
        return first.value;
    // Finds the first key strictly later than time. The clamps above guarantee that it exists and
    // has a predecessor.
    const auto after =
        std::upper_bound(_keys.begin(), end, time, [](float at, const Keyframe& key) { return at < key.time; });
    const Keyframe& left = *(after - 1);
    const Keyframe& right = *after;
    const float span = right.time - left.time;
    if (span <= 0.0f)
        return right.value;
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent))
        return left.value; // a stepped key holds its value
    const float t = (time - left.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so span scales them to the 0..1 range of t. Linear(0,
    // 0, 2, 4) at 1: 0.5 + 2 - 0.5 = 2.
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

} // namespace Engine
