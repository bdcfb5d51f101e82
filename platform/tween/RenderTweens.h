#pragma once

// Shortcut tweens of sprite renderers, lights, line and trail renderers and materials, linked to them like the
// transform shortcuts.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/BlendableTweener.h"
#include "platform/tween/ValueTweener.h"

#include <cstdint>

namespace Engine
{

class Light;
class LineRenderer;
class Material;
class SpriteRenderer;
class TrailRenderer;

namespace Tweens
{
/// Changes the sprite renderer's colour to `endValue`.
Ptr<ValueTweener<Color>> DOColor(const Ptr<SpriteRenderer>& renderer, Color endValue, float duration);
/// Fades the alpha of the sprite renderer's colour to `endValue`.
Ptr<FloatTweener> DOFade(const Ptr<SpriteRenderer>& renderer, float endValue, float duration);
/// Changes the sprite renderer's colour by `endValue` minus its colour now, adding up with other colour changes.
Ptr<BlendableTweener<Color>> DOBlendableColor(const Ptr<SpriteRenderer>& renderer, Color endValue, float duration);

/// Changes the light's colour to `endValue`.
Ptr<ValueTweener<Color>> DOColor(const Ptr<Light>& light, Color endValue, float duration);
/// Changes the light's colour by `endValue` minus its colour now, adding up with other colour changes.
Ptr<BlendableTweener<Color>> DOBlendableColor(const Ptr<Light>& light, Color endValue, float duration);
/// Changes the light's intensity to `endValue`.
Ptr<FloatTweener> DOIntensity(const Ptr<Light>& light, float endValue, float duration);
/// Changes the light's shadow strength to `endValue`.
Ptr<FloatTweener> DOShadowStrength(const Ptr<Light>& light, float endValue, float duration);

/// Changes the line's start and end colours from (`startA`, `startB`) to (`endA`, `endB`); the line takes the start
/// pair when the tween starts.
Ptr<FloatTweener> DOColor(const Ptr<LineRenderer>& line, Color startA, Color startB, Color endA, Color endB,
                          float duration);

/// Changes both widths of the trail to `toStartWidth` and `toEndWidth`.
Ptr<ValueTweener<Vector2>> DOResize(const Ptr<TrailRenderer>& trail, float toStartWidth, float toEndWidth,
                                    float duration);
/// Changes how long the trail lasts to `endValue` seconds.
Ptr<FloatTweener> DOTime(const Ptr<TrailRenderer>& trail, float endValue, float duration);

/// Moves the material's texture offset of the property `propertyId` to `endValue`.
Ptr<ValueTweener<Vector2>> DOOffset(const Ptr<Material>& material, Vector2 endValue, int32_t propertyId,
                                    float duration);
} // namespace Tweens

} // namespace Engine
