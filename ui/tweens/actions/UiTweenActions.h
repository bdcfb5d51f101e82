#pragma once

// Object actions on UI graphics, images, texts, canvas groups, layout elements, scroll views and sliders.

#include <optional>
#include <string>

#include "data/gradients/GradientMultiKey1D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenOptions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutElement.h"
#include "ui/tweens/actions/ATweenObjectAction.h"

namespace Vesk::Tweens
{

/// Changes the colour of a UI graphic.
class GraphicColorTweenAction final : public TweenObjectAction<GraphicColorTweenAction, Engine::Graphic>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Graphic>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class GraphicBlendableColorTweenAction final
    : public TweenObjectAction<GraphicBlendableColorTweenAction, Engine::Graphic>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Graphic>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class GraphicFadeTweenAction final : public TweenObjectAction<GraphicFadeTweenAction, Engine::Graphic>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Graphic>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the colour of an image.
class ImageColorTweenAction final : public TweenObjectAction<ImageColorTweenAction, Engine::Image>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Image>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class ImageBlendableColorTweenAction final : public TweenObjectAction<ImageBlendableColorTweenAction, Engine::Image>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Image>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class ImageFadeTweenAction final : public TweenObjectAction<ImageFadeTweenAction, Engine::Image>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Image>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the colour of a text.
class TextColorTweenAction final : public TweenObjectAction<TextColorTweenAction, Engine::Text>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Text>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TextBlendableColorTweenAction final : public TweenObjectAction<TextBlendableColorTweenAction, Engine::Text>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Text>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TextFadeTweenAction final : public TweenObjectAction<TextFadeTweenAction, Engine::Text>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Text>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Fills the image.
class ImageFillAmountTweenAction final : public TweenObjectAction<ImageFillAmountTweenAction, Engine::Image>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Image>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Colours the image through the gradient over the duration (no tween without a gradient).
class ImageGradientColorTweenAction final : public TweenObjectAction<ImageGradientColorTweenAction, Engine::Image>
{
public:
    Engine::Ptr<DataStructures::Gradients::GradientMultiKey1D> m_Gradient{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Image>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Types the end text over the shown one (no scramble characters: none passed).
class TextTextTweenAction final : public TweenObjectAction<TextTextTweenAction, Engine::Text>
{
public:
    std::string m_EndText{};
    bool m_RichTextEnabled = true;
    Engine::ScrambleMode m_ScrambleMode = Engine::ScrambleMode::None;
    std::string m_ScrambleChars{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Text>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Fades the group alpha.
class CanvasGroupFadeTweenAction final : public TweenObjectAction<CanvasGroupFadeTweenAction, Engine::CanvasGroup>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::CanvasGroup>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the flexible width and height.
class LayoutElementFlexibleSizeTweenAction final
    : public TweenObjectAction<LayoutElementFlexibleSizeTweenAction, Engine::LayoutElement>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::LayoutElement>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class LayoutElementMinSizeTweenAction final
    : public TweenObjectAction<LayoutElementMinSizeTweenAction, Engine::LayoutElement>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::LayoutElement>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class LayoutElementPreferredSizeTweenAction final
    : public TweenObjectAction<LayoutElementPreferredSizeTweenAction, Engine::LayoutElement>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::LayoutElement>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Scrolls to the normalized position.
class ScrollRectNormalizedPosTweenAction final
    : public TweenObjectAction<ScrollRectNormalizedPosTweenAction, Engine::ScrollRect>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::ScrollRect>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class ScrollRectHorizontalNormalizedPosTweenAction final
    : public TweenObjectAction<ScrollRectHorizontalNormalizedPosTweenAction, Engine::ScrollRect>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::ScrollRect>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class ScrollRectVerticalNormalizedPosTweenAction final
    : public TweenObjectAction<ScrollRectVerticalNormalizedPosTweenAction, Engine::ScrollRect>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::ScrollRect>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Moves the slider value.
class SliderValueTweenAction final : public TweenObjectAction<SliderValueTweenAction, Engine::Slider>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Slider>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
