/*
 * Turns a promise of a sprite into a source whose state, sprite and signal follow the delivery.
 */
#include "presentation/dynamicsprites/PromiseDynamicSpriteAsset.h"

namespace Vesk::DynamicSprites
{

std::shared_ptr<PromiseDynamicSpriteAsset>
PromiseDynamicSpriteAsset::Create(Engine::Promise<Engine::Ptr<Engine::Sprite>>& promise)
{
    auto source = std::make_shared<PromiseDynamicSpriteAsset>(Token{});
    // Set before Then, because a promise that has already delivered calls back at once and its
    // final state would be overwritten.
    source->_state = DynamicSpriteState::Loading;
    std::weak_ptr<PromiseDynamicSpriteAsset> weak = source;
    promise.Then(Engine::Promise<Engine::Ptr<Engine::Sprite>>::Callback([weak](Engine::Ptr<Engine::Sprite> sprite) {
        if (const auto alive = weak.lock())
            alive->OnDelivered(std::move(sprite));
    }));
    return source;
}

void PromiseDynamicSpriteAsset::OnDelivered(Engine::Ptr<Engine::Sprite> sprite)
{
    _sprite = std::move(sprite);
    _state = _sprite != nullptr ? DynamicSpriteState::LoadedSuccesfully : DynamicSpriteState::FailedToLoad;
    // Raised last, since listeners read the new sprite and state back from the source.
    _onSpriteUpdated.Dispatch();
}

} // namespace Vesk::DynamicSprites
