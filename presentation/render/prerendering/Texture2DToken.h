#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Promise.h"

namespace Engine
{
class Texture2D;
}

namespace Vesk::Render::Prerendering
{

/// What a requester keeps: the promise of the rendered texture, kept also for those who listen after rendering.
class Texture2DToken
{
public:
    Texture2DToken() : _texturePromise(std::make_shared<Engine::Promise<Engine::Ptr<Engine::Texture2D>>>()) {}

    Engine::Promise<Engine::Ptr<Engine::Texture2D>>& TexturePromise() { return *_texturePromise; }
    /// Resolves the promise with the texture.
    void SetTexture(const Engine::Ptr<Engine::Texture2D>& texture) { _texturePromise->Dispatch(texture); }

private:
    Engine::Ptr<Engine::Promise<Engine::Ptr<Engine::Texture2D>>> _texturePromise;
};

} // namespace Vesk::Render::Prerendering
