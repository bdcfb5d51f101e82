#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/render/Sprite.h"

namespace Cogfront
{

/// The sprites a chest is shown with: closed, and opened.
class ChestVisualDefinition : public Engine::ScriptableObject
{
public:
    /// "_SpriteClosed" and "_SpriteOpened" (set in code: sprites have no authored form here).
    Engine::Ptr<Engine::Sprite> m_SpriteClosed;
    Engine::Ptr<Engine::Sprite> m_SpriteOpened;

    const Engine::Ptr<Engine::Sprite>& SpriteClosed() const { return m_SpriteClosed; }
    const Engine::Ptr<Engine::Sprite>& SpriteOpened() const { return m_SpriteOpened; }
};

} // namespace Cogfront
