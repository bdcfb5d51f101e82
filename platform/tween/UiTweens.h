#pragma once

// Shortcut tweens of the UI components, linked to them like the transform shortcuts.

#include "platform/math/Color.h"
#include "platform/tween/BlendableTweener.h"
#include "platform/tween/TextTweener.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <optional>
#include <string>

namespace Engine
{

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Text;

namespace Tweens
{
/// Fades the group's alpha from its current value to `endValue`; linked to the group (killed when it is destroyed,
/// found by `TweenManager::Kill(group)`).
Ptr<FloatTweener> DOFade(const Ptr<CanvasGroup>& group, float endValue, float duration);
/// Changes the graphic's colour (images and texts included) to `endValue`.
Ptr<ValueTweener<Color>> DOColor(const Ptr<Graphic>& graphic, Color endValue, float duration);
/// Fades the alpha of the graphic's colour to `endValue`.
Ptr<FloatTweener> DOFade(const Ptr<Graphic>& graphic, float endValue, float duration);
/// Changes the graphic's colour by `endValue` minus its colour now, in steps that add up with other colour changes.
Ptr<BlendableTweener<Color>> DOBlendableColor(const Ptr<Graphic>& graphic, Color endValue, float duration);
/// Fills the image to `endValue` (0..1).
Ptr<FloatTweener> DOFillAmount(const Ptr<Image>& image, float endValue, float duration);
/// Types `endValue` over the text's current text (see `TextTweener`).
Ptr<TextTweener> DOText(const Ptr<Text>& text, std::string endValue, float duration, bool richTextEnabled = true,
                        ScrambleMode scrambleMode = ScrambleMode::None,
                        std::optional<std::string> scrambleCharacters = std::nullopt);
/// Changes the text's font size to `endValue`.
Ptr<FloatTweener> DOFontSize(const Ptr<Text>& text, float endValue, float duration);
/// Moves the slider's value to `endValue` (through its setter, so listeners hear each step).
Ptr<FloatTweener> DOValue(const Ptr<Slider>& slider, float endValue, float duration, bool snapping = false);
} // namespace Tweens

} // namespace Engine
