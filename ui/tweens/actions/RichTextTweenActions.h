#pragma once

// Object actions on rich-text labels.

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/tween/TweenOptions.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/tweens/actions/ATweenObjectAction.h"

namespace Vesk::Tweens
{

/// Changes the label colour.
class RichTextColorTweenAction final : public TweenObjectAction<RichTextColorTweenAction, Engine::RichTextLabel>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the face colour (8 bits a channel).
class RichTextFaceColorTweenAction final : public TweenObjectAction<RichTextFaceColorTweenAction, Engine::RichTextLabel>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the outline colour (8 bits a channel).
class RichTextOutlineColorTweenAction final
    : public TweenObjectAction<RichTextOutlineColorTweenAction, Engine::RichTextLabel>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the glow colour of the label's own material.
class RichTextGlowColorTweenAction final : public TweenObjectAction<RichTextGlowColorTweenAction, Engine::RichTextLabel>
{
public:
    Engine::Color m_EndColor = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Fades the label alpha.
class RichTextFadeTweenAction final : public TweenObjectAction<RichTextFadeTweenAction, Engine::RichTextLabel>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Fades the face alpha.
class RichTextFaceFadeTweenAction final : public TweenObjectAction<RichTextFaceFadeTweenAction, Engine::RichTextLabel>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RichTextFontSizeTweenAction final : public TweenObjectAction<RichTextFontSizeTweenAction, Engine::RichTextLabel>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Scales the label uniformly.
class RichTextScaleTweenAction final : public TweenObjectAction<RichTextScaleTweenAction, Engine::RichTextLabel>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the number of visible characters.
class RichTextMaxVisibleCharactersTweenAction final
    : public TweenObjectAction<RichTextMaxVisibleCharactersTweenAction, Engine::RichTextLabel>
{
public:
    int m_EndCharacterCount = 0;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Types the end text over the shown one.
class RichTextTextTweenAction final : public TweenObjectAction<RichTextTextTweenAction, Engine::RichTextLabel>
{
public:
    std::string m_EndText{};
    bool m_RichTextEnabled = true;
    Engine::ScrambleMode m_ScrambleMode = Engine::ScrambleMode::None;
    std::string m_ScrambleChars{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
