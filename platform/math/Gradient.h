#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace Engine
{

/// A colour of a gradient at a time 0..1.
struct GradientColorKey
{
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float time = 0.0f;
};

/// An alpha of a gradient at a time 0..1.
struct GradientAlphaKey
{
    float alpha = 1.0f;
    float time = 0.0f;
};

/// How a gradient goes from one key to the next.
enum class GradientMode
{
    /// Linear blend between neighbouring keys.
    Blend = 0,
    /// Each key's value holds until the next key.
    Fixed = 1,
};

/// The engine's colour gradient: colour keys and alpha keys over 0..1, blended separately. A value held inline.
class Gradient
{
public:
    /// White, opaque everywhere.
    Gradient();

    /// The colour keys in time order.
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    /// The alpha keys in time order.
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    /// Replaces both key lists (sorted by time; times clamped to 0..1; an empty list means white or opaque).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// How keys blend.
    GradientMode mode() const { return _mode; }
    /// Sets how keys blend.
    void SetMode(GradientMode mode) { _mode = mode; }

    /// The colour at `time` (clamped to 0..1): the colour keys' colour with the alpha keys' alpha.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace Engine
