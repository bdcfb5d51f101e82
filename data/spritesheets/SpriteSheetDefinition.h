#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::DataStructures::SpriteSheets
{

/// An authored, ordered set of sprites.
class SpriteSheetDefinition : public Engine::ScriptableObject
{
public:
    /// The sprites, in their authored order.
    const std::vector<Engine::Ptr<Engine::Sprite>>& Sprites() const { return m_Sprites; }
    /// Replaces the sprites (sprites are made in code: the asset files hold no sprites).
    void SetSprites(std::vector<Engine::Ptr<Engine::Sprite>> sprites) { m_Sprites = std::move(sprites); }

private:
    std::vector<Engine::Ptr<Engine::Sprite>> m_Sprites;
};

} // namespace Vesk::DataStructures::SpriteSheets
