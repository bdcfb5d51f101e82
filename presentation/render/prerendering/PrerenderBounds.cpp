/*
 * Resets the result, then takes the box of a BoundsProvider if the root has one, and otherwise
 * merges the renderer boxes type by type.
 */
#include "presentation/render/prerendering/PrerenderBounds.h"

#include <optional>

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/render/BoundsProvider.h"

namespace Vesk::Render::Prerendering
{

namespace
{
template <class TRenderer> void Unite(const Engine::Ptr<Engine::Transform>& root, std::optional<Engine::Bounds>& united)
{
    for (const auto& renderer : root->GetComponentsInChildren<TRenderer>())
    {
        if (united)
            united->Encapsulate(renderer->bounds());
        else
            united = renderer->bounds();
    }
}
} // namespace

bool TryGetBounds(const Engine::Ptr<Engine::Transform>& root, Engine::Bounds& bounds)
{
    // Cleared first, so a failed call leaves no earlier box in the caller's variable.
    bounds = Engine::Bounds();
    if (!Engine::IsAlive(root))
        return false;
    if (const auto provider = root->GetComponent<BoundsProvider>())
    {
        bounds = provider->Bounds();
        return true;
    }
    // Empty until the first renderer: starting from a default box would pull in the origin, so a
    // box from 9 to 11 would grow to 0 to 11.
    std::optional<Engine::Bounds> united;
    Unite<Engine::MeshRenderer>(root, united);
    Unite<Engine::SkinnedMeshRenderer>(root, united);
    Unite<Engine::SpriteRenderer>(root, united);
    if (!united)
        return false;
    bounds = *united;
    return true;
}

} // namespace Vesk::Render::Prerendering
