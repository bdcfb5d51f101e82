#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Sprite;
}

namespace Vesk::DynamicSprites
{

/// Where a dynamic picture stands; below `LoadedSuccesfully` it is not there yet.
enum class DynamicSpriteState
{
    InitializedNotLoading = 0,
    Loading = 1,
    LoadedSuccesfully = 2,
    FailedToLoad = 3,
};

/// A source of a picture that may not be at hand yet. Whoever creates a source disposes of it.
class IDynamicSpriteAssetController
{
public:
    virtual ~IDynamicSpriteAssetController() = default;
    virtual DynamicSpriteState State() const = 0;
    /// True with the sprite when there is one.
    virtual bool TryGetCurrentSprite(Engine::Ptr<Engine::Sprite>& sprite) const = 0;
    /// Raised when the sprite or the state changes.
    virtual Engine::Signal<>& OnSpriteUpdated() = 0;
    virtual void Dispose() = 0;
};

} // namespace Vesk::DynamicSprites
