#pragma once

// Value presets of renderers, sprite renderers, trail renderers and particle systems.

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "ui/statecontrols/AStateValuePreset.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// Turns a renderer on or off.
class RendererEnabledPreset final : public StateValuePreset<RendererEnabledPreset, Engine::Renderer, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Renderer& target) override { target.SetEnabled(PresetState()); }
};

/// Sets a renderer's material (materials are made in code).
class RendererMaterialPreset final
    : public StateValuePreset<RendererMaterialPreset, Engine::Renderer, Engine::Ptr<Engine::Material>>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Renderer& target) override { target.SetMaterial(PresetState()); }
};

/// Replaces the alpha of a sprite renderer's colour.
class SpriteRendererAlphaPreset final
    : public StateValuePreset<SpriteRendererAlphaPreset, Engine::SpriteRenderer, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::SpriteRenderer& target) override
    {
        Engine::Color color = target.color();
        color.a = PresetState();
        target.SetColor(color);
    }
};

/// Sets a sprite renderer's colour.
class SpriteRendererColorPreset final
    : public StateValuePreset<SpriteRendererColorPreset, Engine::SpriteRenderer, Engine::Color>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::SpriteRenderer& target) override { target.SetColor(PresetState()); }
};

/// Sets how a sprite renderer interacts with sprite masks.
class SpriteRendererMaskInteractionPreset final
    : public StateValuePreset<SpriteRendererMaskInteractionPreset, Engine::SpriteRenderer,
                              Engine::SpriteMaskInteraction>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::SpriteRenderer& target) override { target.SetMaskInteraction(PresetState()); }
};

/// Sets a sprite renderer's sprite (sprites are made in code).
class SpriteRendererSpritePreset final
    : public StateValuePreset<SpriteRendererSpritePreset, Engine::SpriteRenderer, Engine::Ptr<Engine::Sprite>>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::SpriteRenderer& target) override { target.SetSprite(PresetState()); }
};

/// Starts or stops a trail renderer's emitting.
class TrailRendererEmittingPreset final
    : public StateValuePreset<TrailRendererEmittingPreset, Engine::TrailRenderer, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::TrailRenderer& target) override { target.SetEmitting(PresetState()); }
};

/// Plays a particle system (true) or stops it (false), its child systems too when "_WithChildren".
class ParticleSystemPlayingPreset final
    : public StateValuePreset<ParticleSystemPlayingPreset, Engine::ParticleSystem, bool>
{
public:
    using StateValuePreset::StateValuePreset;
    /// Whether the child systems play and stop along.
    bool WithChildren() const { return m_WithChildren; }
    /// Sets whether the child systems play and stop along.
    void SetWithChildren(bool value) { m_WithChildren = value; }
    /// Reads "_presetState" and "_WithChildren".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Apply(Engine::ParticleSystem& target) override
    {
        if (PresetState())
            target.Play(m_WithChildren);
        else
            target.Stop(m_WithChildren);
    }

private:
    bool m_WithChildren = false;
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
