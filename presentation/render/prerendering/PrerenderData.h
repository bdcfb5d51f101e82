#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "presentation/render/prerendering/PrerenderState.h"
#include "presentation/render/prerendering/Texture2DToken.h"

namespace Engine
{
class Texture2D;
}

namespace Vesk::Render::Prerendering
{

template <class TInstance = void> class PrerenderData;

/// One visual's texture, its state, its token and the components that asked for it.
template <> class PrerenderData<void>
{
public:
    explicit PrerenderData(const Engine::Ptr<Engine::Object>& requester) { AddRequest(requester); }
    virtual ~PrerenderData() = default;

    Engine::Ptr<Engine::Texture2D> Texture;
    PrerenderState State = PrerenderState::Instancing;
    const Engine::Ptr<Texture2DToken>& TextureToken() const { return _textureToken; }

    /// Adds a requester once.
    void AddRequest(const Engine::Ptr<Engine::Object>& requester);
    /// Removes a requester.
    void RemoveItemRequest(const Engine::Ptr<Engine::Object>& requester);
    bool HasAnyRequests() const { return !_activeRequests.empty(); }
    int RequestCount() const { return static_cast<int>(_activeRequests.size()); }
    /// Stores the texture and resolves the token.
    virtual void SetTexture(const Engine::Ptr<Engine::Texture2D>& texture);
    /// Destroys the texture.
    void Dispose();

private:
    bool Holds(const Engine::Ptr<Engine::Object>& requester) const;

    Engine::Ptr<Texture2DToken> _textureToken = std::make_shared<Texture2DToken>();
    // Weak: a requester that is gone must not be kept alive by the cache.
    std::vector<Engine::Weak<Engine::Object>> _activeRequests;
};

/// The same, holding the spawned instance until it has been rendered.
template <class TInstance> class PrerenderData : public PrerenderData<void>
{
public:
    using PrerenderData<void>::PrerenderData;

    Engine::Ptr<TInstance> Instance;

    void SetTexture(const Engine::Ptr<Engine::Texture2D>& texture) override
    {
        PrerenderData<void>::SetTexture(texture);
        Instance = nullptr;
    }
};

} // namespace Vesk::Render::Prerendering
