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
    : public EndColorTweenAction<SpriteRendererColorTweenAction,
                                 Shortcut<Engine::SpriteRenderer>(&Engine::Tweens::DOColor)>
{
};

class SpriteRendererBlendableColorTweenAction final
    : public EndColorTweenAction<SpriteRendererBlendableColorTweenAction,
                                 Shortcut<Engine::SpriteRenderer>(&Engine::Tweens::DOBlendableColor)>
{
};

class SpriteRendererFadeTweenAction final
    : public EndValueTweenAction<SpriteRendererFadeTweenAction,
                                 Shortcut<Engine::SpriteRenderer>(&Engine::Tweens::DOFade)>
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
    : public EndColorTweenAction<LightColorTweenAction, Shortcut<Engine::Light>(&Engine::Tweens::DOColor)>
{
};

class LightBlendableColorTweenAction final
    : public EndColorTweenAction<LightBlendableColorTweenAction,
                                 Shortcut<Engine::Light>(&Engine::Tweens::DOBlendableColor)>
{
};

/// Changes the intensity of a light.
class LightIntensityTweenAction final
    : public EndValueTweenAction<LightIntensityTweenAction, &Engine::Tweens::DOIntensity>
{
};

/// Changes the shadow strength of a light.
class LightShadowStrengthTweenAction final
    : public EndValueTweenAction<LightShadowStrengthTweenAction, &Engine::Tweens::DOShadowStrength>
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
    : public EndValueTweenAction<TrailRendererTimeTweenAction, &Engine::Tweens::DOTime>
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
