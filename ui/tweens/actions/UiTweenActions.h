#pragma once

// Object actions on UI graphics, images, texts, canvas groups, layout elements, scroll views and sliders.

#include "platform/math/Vector2.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutElement.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"
#include "ui/tweens/actions/TextTweenAction.h"

namespace Vesk::Tweens
{

/// Changes the colour of a UI graphic.
class GraphicColorTweenAction final
    : public ShortcutTweenAction<GraphicColorTweenAction, Engine::Graphic,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOColor), ActionFields::EndColorField>
{
};

class GraphicBlendableColorTweenAction final
    : public ShortcutTweenAction<GraphicBlendableColorTweenAction, Engine::Graphic,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOBlendableColor),
                                 ActionFields::EndColorField>
{
};

class GraphicFadeTweenAction final
    : public ShortcutTweenAction<GraphicFadeTweenAction, Engine::Graphic,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOFade), ActionFields::EndValueField<float>>
{
};

/// Changes the colour of an image.
class ImageColorTweenAction final
    : public ShortcutTweenAction<ImageColorTweenAction, Engine::Image,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOColor), ActionFields::EndColorField>
{
};

class ImageBlendableColorTweenAction final
    : public ShortcutTweenAction<ImageBlendableColorTweenAction, Engine::Image,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOBlendableColor),
                                 ActionFields::EndColorField>
{
};

class ImageFadeTweenAction final
    : public ShortcutTweenAction<ImageFadeTweenAction, Engine::Image,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOFade), ActionFields::EndValueField<float>>
{
};

/// Changes the colour of a text.
class TextColorTweenAction final
    : public ShortcutTweenAction<TextColorTweenAction, Engine::Text,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOColor), ActionFields::EndColorField>
{
};

class TextBlendableColorTweenAction final
    : public ShortcutTweenAction<TextBlendableColorTweenAction, Engine::Text,
                                 Shortcut<Engine::Graphic>(&Engine::Tweens::DOBlendableColor),
                                 ActionFields::EndColorField>
{
};

class TextFadeTweenAction final
    : public ShortcutTweenAction<TextFadeTweenAction, Engine::Text, Shortcut<Engine::Graphic>(&Engine::Tweens::DOFade),
                                 ActionFields::EndValueField<float>>
{
};

/// Fills the image.
class ImageFillAmountTweenAction final
    : public ShortcutTweenAction<ImageFillAmountTweenAction, Engine::Image, &Engine::Tweens::DOFillAmount,
                                 ActionFields::EndValueField<float>>
{
};

/// Colours the image through the gradient over the duration (no tween without a gradient).
class ImageGradientColorTweenAction final
    : public ShortcutTweenAction<
          ImageGradientColorTweenAction, Engine::Image,
          &PropertyTweens::ThroughGradient<Engine::Image, DataStructures::Gradients::GradientMultiKey1D>,
          ActionFields::GradientField>
{
};

/// Types the end text over the shown one (no scramble characters: none passed).
class TextTextTweenAction final : public TextTweenAction<TextTextTweenAction, Engine::Text>
{
};

/// Fades the group alpha.
class CanvasGroupFadeTweenAction final
    : public ShortcutTweenAction<CanvasGroupFadeTweenAction, Engine::CanvasGroup,
                                 Shortcut<Engine::CanvasGroup>(&Engine::Tweens::DOFade),
                                 ActionFields::EndValueField<float>>
{
};

/// Changes the flexible width and height.
class LayoutElementFlexibleSizeTweenAction final
    : public ShortcutTweenAction<
          LayoutElementFlexibleSizeTweenAction, Engine::LayoutElement,
          PropertyTweens::Pair<&Engine::LayoutElement::flexibleWidth, &Engine::LayoutElement::flexibleHeight,
                               &Engine::LayoutElement::SetFlexibleWidth, &Engine::LayoutElement::SetFlexibleHeight>{},
          ActionFields::EndValueField<Engine::Vector2>, ActionFields::SnappingField>
{
};

class LayoutElementMinSizeTweenAction final
    : public ShortcutTweenAction<
          LayoutElementMinSizeTweenAction, Engine::LayoutElement,
          PropertyTweens::Pair<&Engine::LayoutElement::minWidth, &Engine::LayoutElement::minHeight,
                               &Engine::LayoutElement::SetMinWidth, &Engine::LayoutElement::SetMinHeight>{},
          ActionFields::EndValueField<Engine::Vector2>, ActionFields::SnappingField>
{
};

class LayoutElementPreferredSizeTweenAction final
    : public ShortcutTweenAction<
          LayoutElementPreferredSizeTweenAction, Engine::LayoutElement,
          PropertyTweens::Pair<&Engine::LayoutElement::preferredWidth, &Engine::LayoutElement::preferredHeight,
                               &Engine::LayoutElement::SetPreferredWidth, &Engine::LayoutElement::SetPreferredHeight>{},
          ActionFields::EndValueField<Engine::Vector2>, ActionFields::SnappingField>
{
};

/// Scrolls to the normalized position.
class ScrollRectNormalizedPosTweenAction final
    : public ShortcutTweenAction<
          ScrollRectNormalizedPosTweenAction, Engine::ScrollRect,
          PropertyTweens::Member<&Engine::ScrollRect::normalizedPosition, &Engine::ScrollRect::SetNormalizedPosition>{},
          ActionFields::EndValueField<Engine::Vector2>, ActionFields::SnappingField>
{
};

class ScrollRectHorizontalNormalizedPosTweenAction final
    : public ShortcutTweenAction<ScrollRectHorizontalNormalizedPosTweenAction, Engine::ScrollRect,
                                 PropertyTweens::Member<&Engine::ScrollRect::horizontalNormalizedPosition,
                                                        &Engine::ScrollRect::SetHorizontalNormalizedPosition>{},
                                 ActionFields::EndValueField<float>, ActionFields::SnappingField>
{
};

class ScrollRectVerticalNormalizedPosTweenAction final
    : public ShortcutTweenAction<ScrollRectVerticalNormalizedPosTweenAction, Engine::ScrollRect,
                                 PropertyTweens::Member<&Engine::ScrollRect::verticalNormalizedPosition,
                                                        &Engine::ScrollRect::SetVerticalNormalizedPosition>{},
                                 ActionFields::EndValueField<float>, ActionFields::SnappingField>
{
};

/// Moves the slider value.
class SliderValueTweenAction final
    : public ShortcutTweenAction<SliderValueTweenAction, Engine::Slider, &Engine::Tweens::DOValue,
                                 ActionFields::EndValueField<float>, ActionFields::SnappingField>
{
};

} // namespace Vesk::Tweens
