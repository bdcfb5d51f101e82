#include "ui/tweens/actions/UiTweenActions.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/UiTweens.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> GraphicColorTweenAction::GetTween(const Engine::Ptr<Engine::Graphic>& target)
{
    return Engine::Tweens::DOColor(target, m_EndColor, Duration());
}

void GraphicColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> GraphicBlendableColorTweenAction::GetTween(const Engine::Ptr<Engine::Graphic>& target)
{
    return Engine::Tweens::DOBlendableColor(target, m_EndColor, Duration());
}

void GraphicBlendableColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> GraphicFadeTweenAction::GetTween(const Engine::Ptr<Engine::Graphic>& target)
{
    return Engine::Tweens::DOFade(std::static_pointer_cast<Engine::Graphic>(target), m_EndValue, Duration());
}

void GraphicFadeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> ImageColorTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    return Engine::Tweens::DOColor(target, m_EndColor, Duration());
}

void ImageColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> ImageBlendableColorTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    return Engine::Tweens::DOBlendableColor(target, m_EndColor, Duration());
}

void ImageBlendableColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> ImageFadeTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    return Engine::Tweens::DOFade(std::static_pointer_cast<Engine::Graphic>(target), m_EndValue, Duration());
}

void ImageFadeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TextColorTweenAction::GetTween(const Engine::Ptr<Engine::Text>& target)
{
    return Engine::Tweens::DOColor(target, m_EndColor, Duration());
}

void TextColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> TextBlendableColorTweenAction::GetTween(const Engine::Ptr<Engine::Text>& target)
{
    return Engine::Tweens::DOBlendableColor(target, m_EndColor, Duration());
}

void TextBlendableColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> TextFadeTweenAction::GetTween(const Engine::Ptr<Engine::Text>& target)
{
    return Engine::Tweens::DOFade(std::static_pointer_cast<Engine::Graphic>(target), m_EndValue, Duration());
}

void TextFadeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> ImageFillAmountTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    return Engine::Tweens::DOFillAmount(target, m_EndValue, Duration());
}

void ImageFillAmountTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> ImageGradientColorTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    return PropertyTweens::ThroughGradient(target, m_Gradient, Duration());
}

void ImageGradientColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    ActionFields::ReadOwned(fields, "_Gradient", m_Gradient, context);
}

Engine::Ptr<Engine::Tween> TextTextTweenAction::GetTween(const Engine::Ptr<Engine::Text>& target)
{
    std::optional<std::string> characters;
    if (!m_ScrambleChars.empty())
        characters = m_ScrambleChars;
    return Engine::Tweens::DOText(target, m_EndText, Duration(), m_RichTextEnabled, m_ScrambleMode, characters);
}

void TextTextTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndText", m_EndText, context);
    StateControls::AuthoredValueReader::Read(fields, "_RichTextEnabled", m_RichTextEnabled, context);
    StateControls::AuthoredValueReader::Read(fields, "_ScrambleMode", m_ScrambleMode, context);
    StateControls::AuthoredValueReader::Read(fields, "_ScrambleChars", m_ScrambleChars, context);
}

Engine::Ptr<Engine::Tween> CanvasGroupFadeTweenAction::GetTween(const Engine::Ptr<Engine::CanvasGroup>& target)
{
    return Engine::Tweens::DOFade(target, m_EndValue, Duration());
}

void CanvasGroupFadeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween>
LayoutElementFlexibleSizeTweenAction::GetTween(const Engine::Ptr<Engine::LayoutElement>& target)
{
    return PropertyTweens::To(
        target,
        [](const Engine::LayoutElement& element) {
            return Engine::Vector2(element.flexibleWidth(), element.flexibleHeight());
        },
        [](Engine::LayoutElement& element, Engine::Vector2 size) {
            element.SetFlexibleWidth(size.x);
            element.SetFlexibleHeight(size.y);
        },
        m_EndValue, Duration(), m_Snapping);
}

void LayoutElementFlexibleSizeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> LayoutElementMinSizeTweenAction::GetTween(const Engine::Ptr<Engine::LayoutElement>& target)
{
    return PropertyTweens::To(
        target,
        [](const Engine::LayoutElement& element) { return Engine::Vector2(element.minWidth(), element.minHeight()); },
        [](Engine::LayoutElement& element, Engine::Vector2 size) {
            element.SetMinWidth(size.x);
            element.SetMinHeight(size.y);
        },
        m_EndValue, Duration(), m_Snapping);
}

void LayoutElementMinSizeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
LayoutElementPreferredSizeTweenAction::GetTween(const Engine::Ptr<Engine::LayoutElement>& target)
{
    return PropertyTweens::To(
        target,
        [](const Engine::LayoutElement& element) {
            return Engine::Vector2(element.preferredWidth(), element.preferredHeight());
        },
        [](Engine::LayoutElement& element, Engine::Vector2 size) {
            element.SetPreferredWidth(size.x);
            element.SetPreferredHeight(size.y);
        },
        m_EndValue, Duration(), m_Snapping);
}

void LayoutElementPreferredSizeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> ScrollRectNormalizedPosTweenAction::GetTween(const Engine::Ptr<Engine::ScrollRect>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::ScrollRect& scroll) { return scroll.normalizedPosition(); },
        [](Engine::ScrollRect& scroll, Engine::Vector2 position) { scroll.SetNormalizedPosition(position); },
        m_EndValue, Duration(), m_Snapping);
}

void ScrollRectNormalizedPosTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
ScrollRectHorizontalNormalizedPosTweenAction::GetTween(const Engine::Ptr<Engine::ScrollRect>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::ScrollRect& scroll) { return scroll.horizontalNormalizedPosition(); },
        [](Engine::ScrollRect& scroll, float position) { scroll.SetHorizontalNormalizedPosition(position); },
        m_EndValue, Duration(), m_Snapping);
}

void ScrollRectHorizontalNormalizedPosTweenAction::ReadFields(const Engine::Json& fields,
                                                              Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
ScrollRectVerticalNormalizedPosTweenAction::GetTween(const Engine::Ptr<Engine::ScrollRect>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::ScrollRect& scroll) { return scroll.verticalNormalizedPosition(); },
        [](Engine::ScrollRect& scroll, float position) { scroll.SetVerticalNormalizedPosition(position); }, m_EndValue,
        Duration(), m_Snapping);
}

void ScrollRectVerticalNormalizedPosTweenAction::ReadFields(const Engine::Json& fields,
                                                            Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> SliderValueTweenAction::GetTween(const Engine::Ptr<Engine::Slider>& target)
{
    return Engine::Tweens::DOValue(target, m_EndValue, Duration(), m_Snapping);
}

void SliderValueTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

} // namespace Vesk::Tweens
