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

/// The colour, blendable colour and fade of a UI graphic of kind T (images, texts and labels are graphics).
template <class TSelf, class T>
using UiColorAction = EndColorTweenAction<TSelf, Shortcut<Engine::Graphic>(&Engine::Tweens::DOColor), T>;
template <class TSelf, class T>
using UiBlendableColorAction =
    EndColorTweenAction<TSelf, Shortcut<Engine::Graphic>(&Engine::Tweens::DOBlendableColor), T>;
template <class TSelf, class T>
using UiFadeAction = EndValueTweenAction<TSelf, Shortcut<Engine::Graphic>(&Engine::Tweens::DOFade), T>;

/// Changes the colour of a UI graphic.
class GraphicColorTweenAction final : public UiColorAction<GraphicColorTweenAction, Engine::Graphic>
{
};

class GraphicBlendableColorTweenAction final
    : public UiBlendableColorAction<GraphicBlendableColorTweenAction, Engine::Graphic>
{
};

class GraphicFadeTweenAction final : public UiFadeAction<GraphicFadeTweenAction, Engine::Graphic>
{
};

/// Changes the colour of an image.
class ImageColorTweenAction final : public UiColorAction<ImageColorTweenAction, Engine::Image>
{
};

class ImageBlendableColorTweenAction final
    : public UiBlendableColorAction<ImageBlendableColorTweenAction, Engine::Image>
{
};

class ImageFadeTweenAction final : public UiFadeAction<ImageFadeTweenAction, Engine::Image>
{
};

/// Changes the colour of a text.
class TextColorTweenAction final : public UiColorAction<TextColorTweenAction, Engine::Text>
{
};

class TextBlendableColorTweenAction final : public UiBlendableColorAction<TextBlendableColorTweenAction, Engine::Text>
{
};

class TextFadeTweenAction final : public UiFadeAction<TextFadeTweenAction, Engine::Text>
{
};

/// Fills the image.
class ImageFillAmountTweenAction final
    : public EndValueTweenAction<ImageFillAmountTweenAction, &Engine::Tweens::DOFillAmount>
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
    : public EndValueTweenAction<CanvasGroupFadeTweenAction, Shortcut<Engine::CanvasGroup>(&Engine::Tweens::DOFade)>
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
class SliderValueTweenAction final : public SnappingTweenAction<SliderValueTweenAction, &Engine::Tweens::DOValue>
{
};

} // namespace Vesk::Tweens
