#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace Vesk::StateControls::Toggle
{

/// An authored colour shared by the style toggles ("_Color").
class ColorStylePreset : public Engine::ScriptableObject
{
public:
    /// The colour.
    Engine::Color Color() const { return m_Color; }
    /// Replaces the colour.
    void SetColor(Engine::Color color) { m_Color = color; }
    /// Reads "_Color".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Color m_Color = Engine::Color::white();
};

/// An authored sprite shared by the style toggles (sprites are made in code).
class SpriteStylePreset : public Engine::ScriptableObject
{
public:
    /// The sprite.
    const Engine::Ptr<Engine::Sprite>& Sprite() const { return m_Sprite; }
    /// Replaces the sprite.
    void SetSprite(Engine::Ptr<Engine::Sprite> sprite) { m_Sprite = std::move(sprite); }

private:
    Engine::Ptr<Engine::Sprite> m_Sprite;
};

} // namespace Vesk::StateControls::Toggle
