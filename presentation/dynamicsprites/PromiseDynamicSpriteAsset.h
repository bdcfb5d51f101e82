#pragma once

#include <memory>

#include "platform/signals/Promise.h"
#include "presentation/dynamicsprites/IDynamicSpriteAssetController.h"

namespace Vesk::DynamicSprites
{

/// A source over a promise of a sprite: loading until the promise delivers, then loaded or failed for an empty
/// sprite. Make it with `Create` (the promise reaches it weakly, so a late delivery after it is gone is ignored).
class PromiseDynamicSpriteAsset : public IDynamicSpriteAssetController,
                                  public std::enable_shared_from_this<PromiseDynamicSpriteAsset>
{
public:
    /// A source waiting for `promise` (one that has delivered already answers at once).
    static std::shared_ptr<PromiseDynamicSpriteAsset> Create(Engine::Promise<Engine::Ptr<Engine::Sprite>>& promise);

    DynamicSpriteState State() const override { return _state; }
    void SetState(DynamicSpriteState state) { _state = state; }
    bool TryGetCurrentSprite(Engine::Ptr<Engine::Sprite>& sprite) const override
    {
        sprite = _sprite;
        return _sprite != nullptr;
    }
    Engine::Signal<>& OnSpriteUpdated() override { return _onSpriteUpdated; }
    void Dispose() override {}

private:
    struct Token
    {
    };

public:
    explicit PromiseDynamicSpriteAsset(Token) {}

private:
    void OnDelivered(Engine::Ptr<Engine::Sprite> sprite);

    Engine::Ptr<Engine::Sprite> _sprite;
    Engine::Signal<> _onSpriteUpdated;
    DynamicSpriteState _state = DynamicSpriteState::InitializedNotLoading;
};

} // namespace Vesk::DynamicSprites
