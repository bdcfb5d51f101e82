#pragma once

// Value presets of UI graphics and images.

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/statecontrols/AStateValuePreset.h"
#include "ui/statecontrols/toggles/StylePresets.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// Replaces the alpha of a graphic's colour.
class GraphicAlphaPreset final : public StateValuePreset<GraphicAlphaPreset, Engine::Graphic, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Graphic& target) override
    {
        Engine::Color color = target.color();
        color.a = PresetState();
        target.SetColor(color);
    }
};

/// Sets a graphic's colour.
class GraphicColorPreset final : public StateValuePreset<GraphicColorPreset, Engine::Graphic, Engine::Color>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Graphic& target) override { target.SetColor(PresetState()); }
};

/// Sets a graphic's material (materials are made in code).
class GraphicMaterialPreset final
    : public StateValuePreset<GraphicMaterialPreset, Engine::Graphic, Engine::Ptr<Engine::Material>>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Graphic& target) override { target.SetMaterial(PresetState()); }
};

/// Sets a graphic's colour to that of a colour style (nothing without one).
class GraphicStyleColorPreset final
    : public StateValuePreset<GraphicStyleColorPreset, Engine::Graphic, Engine::Ptr<Toggle::ColorStylePreset>>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Graphic& target) override
    {
        if (PresetState())
            target.SetColor(PresetState()->Color());
    }
};

/// Sets an image's fill amount.
class ImageFillAmountPreset final : public StateValuePreset<ImageFillAmountPreset, Engine::Image, float>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Image& target) override { target.SetFillAmount(PresetState()); }
};

/// Sets an image's sprite (sprites are made in code).
class ImageSpritePreset final : public StateValuePreset<ImageSpritePreset, Engine::Image, Engine::Ptr<Engine::Sprite>>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Image& target) override { target.SetSprite(PresetState()); }
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
