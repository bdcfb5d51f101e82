#pragma once

#include "presentation/dynamicsprites/IDynamicSpriteAssetController.h"

namespace Vesk::DynamicSprites
{

/// A source over one fixed sprite: loaded when the sprite is set, failed otherwise.
class ClassicDynamicSpriteAssetController : public IDynamicSpriteAssetController
{
public:
    explicit ClassicDynamicSpriteAssetController(Engine::Ptr<Engine::Sprite> sprite) : m_Sprite(std::move(sprite)) {}

    DynamicSpriteState State() const override
    {
        return m_Sprite != nullptr ? DynamicSpriteState::LoadedSuccesfully : DynamicSpriteState::FailedToLoad;
    }
    bool TryGetCurrentSprite(Engine::Ptr<Engine::Sprite>& sprite) const override
    {
        sprite = m_Sprite;
        return m_Sprite != nullptr;
    }
    /// The sprite itself.
    const Engine::Ptr<Engine::Sprite>& TryGetCurrentSprite() const { return m_Sprite; }
    /// Never raised by this kind.
    Engine::Signal<>& OnSpriteUpdated() override { return _onSpriteUpdated; }
    void Dispose() override {}

private:
    Engine::Ptr<Engine::Sprite> m_Sprite;
    Engine::Signal<> _onSpriteUpdated;
};

} // namespace Vesk::DynamicSprites
