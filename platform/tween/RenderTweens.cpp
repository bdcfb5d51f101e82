/*
 * Builds tweens of sprites, lights, lines, trails and material offsets on the builders in Detail.
 * Where a property needs nothing but its object, a constant holds its getter and setter and is
 * shared by the functions that use it. The line colours and the material offset depend on call
 * arguments, so they pass capturing lambdas to PropertyTo instead.
 */
#include "platform/tween/RenderTweens.h"

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/tween/ShortcutSupport.h"

namespace Engine::Tweens
{

namespace
{
const Detail::Property<SpriteRenderer, Color> SpriteTint{[](SpriteRenderer& r) { return r.color(); },
                                                         [](SpriteRenderer& r, Color v) { r.SetColor(v); }};
// Alpha has no setter of its own here, so each write reads the current colour, replaces a and
// stores it back. Red, green and blue changed by others during a fade are therefore kept. A
// DOColor on the same sprite writes alpha too, so the two compete for it.
const Detail::Property<SpriteRenderer, float> SpriteAlpha{[](SpriteRenderer& r) { return r.color().a; },
                                                          [](SpriteRenderer& r, float v) {
                                                              Color color = r.color();
                                                              color.a = v;
                                                              r.SetColor(color);
                                                          }};
const Detail::Property<Light, Color> LightTint{[](Light& l) { return l.color(); },
                                               [](Light& l, Color v) { l.SetColor(v); }};
const Detail::Property<Light, float> Intensity{[](Light& l) { return l.intensity(); },
                                               [](Light& l, float v) { l.SetIntensity(v); }};
const Detail::Property<Light, float> ShadowStrength{[](Light& l) { return l.shadowStrength(); },
                                                    [](Light& l, float v) { l.SetShadowStrength(v); }};
// Packs both widths into one vector, x for the start and y for the end, so that a single tween
// with one ease drives them together.
const Detail::Property<TrailRenderer, Vector2> Widths{
    [](TrailRenderer& t) { return Vector2(t.startWidth(), t.endWidth()); },
    [](TrailRenderer& t, Vector2 v) {
        t.SetStartWidth(v.x);
        t.SetEndWidth(v.y);
    }};
const Detail::Property<TrailRenderer, float> TrailTime{[](TrailRenderer& t) { return t.time(); },
                                                       [](TrailRenderer& t, float v) { t.SetTime(v); }};
} // namespace

Ptr<ValueTweener<Color>> DOColor(const Ptr<SpriteRenderer>& renderer, Color endValue, float duration)
{
    return Detail::PropertyTween(renderer, "renderer", SpriteTint, endValue, duration);
}

Ptr<FloatTweener> DOFade(const Ptr<SpriteRenderer>& renderer, float endValue, float duration)
{
    return Detail::PropertyTween(renderer, "renderer", SpriteAlpha, endValue, duration);
}

Ptr<BlendableTweener<Color>> DOBlendableColor(const Ptr<SpriteRenderer>& renderer, Color endValue, float duration)
{
    // Uses the same property as the plain colour tween; only the builder differs, and with it the
    // kind of tween returned.
    return Detail::BlendableTween(renderer, "renderer", SpriteTint, endValue, duration);
}

Ptr<ValueTweener<Color>> DOColor(const Ptr<Light>& light, Color endValue, float duration)
{
    return Detail::PropertyTween(light, "light", LightTint, endValue, duration);
}

Ptr<BlendableTweener<Color>> DOBlendableColor(const Ptr<Light>& light, Color endValue, float duration)
{
    return Detail::BlendableTween(light, "light", LightTint, endValue, duration);
}

Ptr<FloatTweener> DOIntensity(const Ptr<Light>& light, float endValue, float duration)
{
    return Detail::PropertyTween(light, "light", Intensity, endValue, duration);
}

Ptr<FloatTweener> DOShadowStrength(const Ptr<Light>& light, float endValue, float duration)
{
    return Detail::PropertyTween(light, "light", ShadowStrength, endValue, duration);
}

Ptr<FloatTweener> DOColor(const Ptr<LineRenderer>& line, Color startA, Color startB, Color endA, Color endB,
                          float duration)
{
    // A share from 0 to 1 of the way between the pairs, so the line starts at the start pair whatever it shows now.
    return Detail::PropertyTo<float>(
        line, "line", [](LineRenderer&) { return 0.0f; },
        [startA, startB, endA, endB](LineRenderer& l, float share) {
            // The share leaves 0 to 1 under eases that overshoot, and the unclamped blend follows
            // it. InBack at half time gives about -0.088, so a channel going from 0.5 to 1 is set
            // to about 0.456. Without overshoot, a share of 0.25 gives 0.625.
            l.SetStartColor(Color::LerpUnclamped(startA, endA, share));
            l.SetEndColor(Color::LerpUnclamped(startB, endB, share));
        },
        1.0f, duration);
}

Ptr<ValueTweener<Vector2>> DOResize(const Ptr<TrailRenderer>& trail, float toStartWidth, float toEndWidth,
                                    float duration)
{
    // The order must match Widths: the start width goes in x and the end width in y.
    return Detail::PropertyTween(trail, "trail", Widths, Vector2(toStartWidth, toEndWidth), duration);
}

Ptr<FloatTweener> DOTime(const Ptr<TrailRenderer>& trail, float endValue, float duration)
{
    return Detail::PropertyTween(trail, "trail", TrailTime, endValue, duration);
}

Ptr<ValueTweener<Vector2>> DOOffset(const Ptr<Material>& material, Vector2 endValue, int32_t propertyId, float duration)
{
    // The property id is captured by value in both lambdas, so reads and writes address the same
    // texture property for the whole life of the tween.
    return Detail::PropertyTo<Vector2>(
        material, "material", [propertyId](Material& m) { return m.GetTextureOffset(propertyId); },
        [propertyId](Material& m, Vector2 v) { m.SetTextureOffset(propertyId, v); }, endValue, duration);
}

} // namespace Engine::Tweens
