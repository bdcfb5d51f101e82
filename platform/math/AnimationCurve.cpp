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

} // namespace Engine
