/*
 * Tracks requesters by ownership and passes the finished texture to the token that they share.
 */
#include "presentation/render/prerendering/PrerenderData.h"

#include <algorithm>

#include "platform/render/Texture2D.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Render::Prerendering
{

namespace
{
// Compares control blocks, which also works after the object has expired, when a lock would give
// null.
bool SameOwner(const Engine::Weak<Engine::Object>& weak, const Engine::Ptr<Engine::Object>& strong)
{
    return !weak.owner_before(strong) && !strong.owner_before(weak);
}
} // namespace

bool PrerenderData<void>::Holds(const Engine::Ptr<Engine::Object>& requester) const
{
    return std::any_of(_activeRequests.begin(), _activeRequests.end(),
                       [&](const Engine::Weak<Engine::Object>& held) { return SameOwner(held, requester); });
}

void PrerenderData<void>::AddRequest(const Engine::Ptr<Engine::Object>& requester)
{
    if (!Holds(requester))
        _activeRequests.push_back(requester);
}

void PrerenderData<void>::RemoveItemRequest(const Engine::Ptr<Engine::Object>& requester)
{
    std::erase_if(_activeRequests,
                  [&](const Engine::Weak<Engine::Object>& held) { return SameOwner(held, requester); });
}

void PrerenderData<void>::SetTexture(const Engine::Ptr<Engine::Texture2D>& texture)
{
    // Stored before the token resolves, so a listener called by the dispatch already finds it
    // here.
    Texture = texture;
    _textureToken->SetTexture(texture);
}

void PrerenderData<void>::Dispose()
{
    // An entry disposed of before its render has no texture, so there is nothing to destroy.
    if (Engine::IsAlive(Texture))
        Engine::DestroyImmediate(Texture);
    Texture = nullptr;
}

} // namespace Vesk::Render::Prerendering
