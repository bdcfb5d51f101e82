/*
 * Builds tweens that drive one property of a UI component each. A constant getter and setter pair
 * describes the property, and the shortcut hands it to a Detail helper together with the target,
 * its name, the end value and the duration. The text tween takes more settings than a property
 * pair can carry, so it is assembled by hand from the same kinds of parts.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/ShortcutSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Engine::Tweens
{

namespace
{
// These pairs capture nothing and receive the component as an argument, so one constant serves the
// tweens of any number of components.
const Detail::Property<CanvasGroup, float> GroupAlpha{[](CanvasGroup& g) { return g.alpha(); },
                                                      [](CanvasGroup& g, float v) { g.SetAlpha(v); }};
const Detail::Property<Graphic, Color> Tint{[](Graphic& g) { return g.color(); },
                                            [](Graphic& g, Color v) { g.SetColor(v); }};
const Detail::Property<Graphic, float> TintAlpha{[](Graphic& g) { return g.color().a; },
                                                 [](Graphic& g, float v) {
                                                     // Reads the colour afresh at each write and replaces
                                                     // only alpha, so red, green and blue set by other
                                                     // code during the fade are kept.
                                                     Color color = g.color();
                                                     color.a = v;
                                                     g.SetColor(color);
                                                 }};
const Detail::Property<Image, float> Fill{[](Image& i) { return i.fillAmount(); },
                                          [](Image& i, float v) { i.SetFillAmount(v); }};
const Detail::Property<Text, float> FontSize{[](Text& t) { return t.fontSize(); },
                                             [](Text& t, float v) { t.SetFontSize(v); }};
const Detail::Property<Slider, float> SliderValue{[](Slider& s) { return s.value(); },
                                                  [](Slider& s, float v) { s.SetValue(v); }};
} // namespace

Ptr<FloatTweener> DOFade(const Ptr<CanvasGroup>& group, float endValue, float duration)
{
    return Detail::PropertyTween(group, "group", GroupAlpha, endValue, duration);
}

Ptr<ValueTweener<Color>> DOColor(const Ptr<Graphic>& graphic, Color endValue, float duration)
{
    // Tint writes all four channels, so this tween and a DOFade on the same graphic both set
    // alpha, and the later write of a frame wins.
    return Detail::PropertyTween(graphic, "graphic", Tint, endValue, duration);
}

Ptr<FloatTweener> DOFade(const Ptr<Graphic>& graphic, float endValue, float duration)
{
    return Detail::PropertyTween(graphic, "graphic", TintAlpha, endValue, duration);
}

Ptr<BlendableTweener<Color>> DOBlendableColor(const Ptr<Graphic>& graphic, Color endValue, float duration)
{
    // Shares Tint with DOColor; the difference lies in the tween type, which adds its steps to the
    // colour instead of setting it.
    return Detail::BlendableTween(graphic, "graphic", Tint, endValue, duration);
}

Ptr<FloatTweener> DOFillAmount(const Ptr<Image>& image, float endValue, float duration)
{
    return Detail::PropertyTween(image, "image", Fill, endValue, duration);
}

Ptr<TextTweener> DOText(const Ptr<Text>& text, std::string endValue, float duration, bool richTextEnabled,
                        ScrambleMode scrambleMode, std::optional<std::string> scrambleCharacters)
{
    // Comes first, because the reader and writer below are built on this pointer.
    Detail::Require(text, "text");
    auto tween = MakeObject<TextTweener>(
        Detail::Reader<std::string>(text, [](Text& t) { return t.text(); }),
        Detail::Writer<std::string>(text, [](Text& t, std::string v) { t.SetText(std::move(v)); }), std::move(endValue),
        duration, richTextEnabled, scrambleMode, std::move(scrambleCharacters));
    // Links the tween to the text, as the other shortcuts are linked to their components.
    return Detail::Linked(tween, text);
}

Ptr<FloatTweener> DOFontSize(const Ptr<Text>& text, float endValue, float duration)
{
    return Detail::PropertyTween(text, "text", FontSize, endValue, duration);
}

Ptr<FloatTweener> DOValue(const Ptr<Slider>& slider, float endValue, float duration, bool snapping)
{
    // The one shortcut here that passes snapping on, for sliders that should move in whole
    // numbers.
    return Detail::PropertyTween(slider, "slider", SliderValue, endValue, duration, snapping);
}

} // namespace Engine::Tweens
