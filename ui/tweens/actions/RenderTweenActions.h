#pragma once

// Object actions on sprite renderers, lights, line and trail renderers and renderer materials.

#include "data/gradients/GradientMultiKey1D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/tween/RenderTweens.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"

namespace Vesk::Tweens
{

/// Changes the colour of a sprite renderer.
class SpriteRendererColorTweenAction final
    : public ShortcutTweenAction<SpriteRendererColorTweenAction, Engine::SpriteRenderer,
                                 Shortcut<Engine::SpriteRenderer>(&Engine::Tweens::DOColor),
                                 ActionFields::EndColorField>
{
};

class SpriteRendererBlendableColorTweenAction final
    : public ShortcutTweenAction<SpriteRendererBlendableColorTweenAction, Engine::SpriteRenderer,
                                 Shortcut<Engine::SpriteRenderer>(&Engine::Tweens::DOBlendableColor),
                                 ActionFields::EndColorField>
{
};

class SpriteRendererFadeTweenAction final
    : public ShortcutTweenAction<SpriteRendererFadeTweenAction, Engine::SpriteRenderer,
                                 Shortcut<Engine::SpriteRenderer>(&Engine::Tweens::DOFade),
                                 ActionFields::EndValueField<float>>
{
};

/// Colours the sprite renderer through the gradient over the duration (no tween without a gradient).
class SpriteRendererGradientColorTweenAction final
    : public ShortcutTweenAction<
          SpriteRendererGradientColorTweenAction, Engine::SpriteRenderer,
          &PropertyTweens::ThroughGradient<Engine::SpriteRenderer, DataStructures::Gradients::GradientMultiKey1D>,
          ActionFields::GradientField>
{
};

/// Changes the colour of a light.
class LightColorTweenAction final
    : public ShortcutTweenAction<LightColorTweenAction, Engine::Light,
                                 Shortcut<Engine::Light>(&Engine::Tweens::DOColor), ActionFields::EndColorField>
{
};

class LightBlendableColorTweenAction final
    : public ShortcutTweenAction<LightBlendableColorTweenAction, Engine::Light,
                                 Shortcut<Engine::Light>(&Engine::Tweens::DOBlendableColor),
                                 ActionFields::EndColorField>
{
};

/// Changes the intensity of a light.
class LightIntensityTweenAction final
    : public ShortcutTweenAction<LightIntensityTweenAction, Engine::Light, &Engine::Tweens::DOIntensity,
                                 ActionFields::EndValueField<float>>
{
};

/// Changes the shadow strength of a light.
class LightShadowStrengthTweenAction final
    : public ShortcutTweenAction<LightShadowStrengthTweenAction, Engine::Light, &Engine::Tweens::DOShadowStrength,
                                 ActionFields::EndValueField<float>>
{
};

/// Changes the line's colour pair from (start A, start B) to (end A, end B).
class LineRendererColorTweenAction final : public TweenObjectAction<LineRendererColorTweenAction, Engine::LineRenderer>
{
public:
    Engine::Color m_StartColorA = Engine::Color::white();
    Engine::Color m_StartColorB = Engine::Color::white();
    Engine::Color m_EndColorA = Engine::Color::white();
    Engine::Color m_EndColorB = Engine::Color::white();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::LineRenderer>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the line's start and end widths together.
class LineRendererWidthTweenAction final : public TweenObjectAction<LineRendererWidthTweenAction, Engine::LineRenderer>
{
public:
    float m_StartWidth = 0.0f;
    float m_EndWidth = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::LineRenderer>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes both widths of a trail.
class TrailRendererResizeTweenAction final
    : public TweenObjectAction<TrailRendererResizeTweenAction, Engine::TrailRenderer>
{
public:
    float m_ToStartWidth = 0.0f;
    float m_ToEndWidth = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::TrailRenderer>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes how long a trail lasts.
class TrailRendererTimeTweenAction final
    : public ShortcutTweenAction<TrailRendererTimeTweenAction, Engine::TrailRenderer, &Engine::Tweens::DOTime,
                                 ActionFields::EndValueField<float>>
{
};

/// Moves the main texture offset of a renderer's material (its own instance unless the shared one is asked for);
/// no tween without a material.
class RendererTextureOffsetTweenAction final
    : public TweenObjectAction<RendererTextureOffsetTweenAction, Engine::Renderer>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_UseSharedMaterial = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Renderer>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
