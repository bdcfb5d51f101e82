/*
 * Evaluates a colour gradient from two separate key lists, one for colour and one for alpha.
 * SetKeys clamps, sorts and fills in empty lists, and the constructor goes through it too, so
 * Sample can rely on ordered lists with at least one key.
 */
#include "platform/math/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// std::clamp would pass NaN through, and a NaN time would break the ordering the sort needs.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

template <class Key> void Normalise(std::vector<Key>& keys)
{
    for (Key& key : keys)
        key.time = Clamp01(key.time);
    // Stable, so keys sharing a time keep the caller's order and form a hard step there.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The blend of `value` over the keys at `time`.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get value)
{
    if (time <= keys.front().time)
        return value(keys.front());
    for (size_t index = 1; index < keys.size(); ++index)
    {
        const Key& right = keys[index];
        if (time > right.time)
            continue;
        const Key& left = keys[index - 1];
        // Between keys at 0.2 and 0.6, a time of 0.3 gives the 0.6 key's value.
        if (mode == GradientMode::Fixed)
            return value(right);
        const float span = right.time - left.time;
        const float t = span > 0.0f ? (time - left.time) / span : 1.0f;
        return value(left) + (value(right) - value(left)) * t;
    }
    return value(keys.back());
}
} // namespace

Gradient::Gradient() { SetKeys({}, {}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    if (colorKeys.empty())
        colorKeys = {GradientColorKey{Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f}};
    if (alphaKeys.empty())
        alphaKeys = {GradientAlphaKey{1.0f, 0.0f}};
    Normalise(colorKeys);
    Normalise(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const
{
    const float at = Clamp01(time);
    Color color =
        Sample<GradientColorKey, Color>(_colorKeys, at, _mode, [](const GradientColorKey& key) { return key.color; });
    // Replaces the alpha that came with the colour keys.
    color.a =
        Sample<GradientAlphaKey, float>(_alphaKeys, at, _mode, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

} // namespace Engine
