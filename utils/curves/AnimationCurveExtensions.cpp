/*
 * Mirrors a curve by copying its keys out, measuring the box around them, reflecting each key
 * within that box and writing the whole list back. The public functions differ only in the axes
 * they hand to the shared routine.
 */
#include "utils/curves/AnimationCurveExtensions.h"

#include <algorithm>
#include <vector>

namespace Vesk::Utils::AnimationCurveExtensions
{

namespace
{

struct KeyBox
{
    float minX;
    float maxX;
    float minY;
    float maxY;
};

KeyBox BoxOf(const std::vector<Engine::Keyframe>& keys)
{
    // Seeds the box from the first key, so the list must not be empty; Flip returns before this
    // call when it is.
    KeyBox box{keys.front().time, keys.front().time, keys.front().value, keys.front().value};
    for (const Engine::Keyframe& key : keys)
    {
        box.minX = std::min(box.minX, key.time);
        box.maxX = std::max(box.maxX, key.time);
        box.minY = std::min(box.minY, key.value);
        box.maxY = std::max(box.maxY, key.value);
    }
    return box;
}

void Flip(Engine::AnimationCurve& curve, bool flipX, bool flipY)
{
    std::vector<Engine::Keyframe> keys = curve.keys();
    if (keys.empty())
        return;
    const KeyBox box = BoxOf(keys);
    // Mirroring one axis reverses the slopes; mirroring both keeps them.
    const bool negateTangents = flipX != flipY;
    for (Engine::Keyframe& key : keys)
    {
        // With key times from 0 to 4, a key at 1 moves to 4 - (1 - 0) = 3, and the two outer keys
        // trade places.
        if (flipX)
            key.time = box.maxX - (key.time - box.minX);
        if (flipY)
            key.value = box.maxY - (key.value - box.minY);
        if (negateTangents)
        {
            key.inTangent = -key.inTangent;
            key.outTangent = -key.outTangent;
        }
    }
    curve.SetKeys(std::move(keys));
}

} // namespace

void FlipY(Engine::AnimationCurve& curve) { Flip(curve, false, true); }

void FlipX(Engine::AnimationCurve& curve) { Flip(curve, true, false); }

void FlipXY(Engine::AnimationCurve& curve) { Flip(curve, true, true); }

} // namespace Vesk::Utils::AnimationCurveExtensions
