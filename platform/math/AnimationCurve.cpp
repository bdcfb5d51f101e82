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

float AnimationCurve::Evaluate(float time) const
{
    // Keys of a time that is not a number sort last and take no part.
    auto end = std::find_if(_keys.begin(), _keys.end(), [](const Keyframe& key) { return std::isnan(key.time); });
    if (_keys.begin() == end)
        return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = *(end - 1);
    if (time >= last.time)
        return last.value;
    if (!(time > first.time))
        return first.value;
    auto next = std::upper_bound(_keys.begin(), end, time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    float span = to.time - from.time;
    if (!(span > 0.0f))
        return to.value;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    float u = (time - from.time) / span;
    float u2 = u * u;
    float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * from.value + (u3 - 2.0f * u2 + u) * from.outTangent * span +
           (-2.0f * u3 + 3.0f * u2) * to.value + (u3 - u2) * to.inTangent * span;
}

} // namespace Engine
