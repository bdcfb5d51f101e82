#pragma once

#include <algorithm>
#include <cmath>

#include "presentation/render/BoundsProvider.h"
#include "presentation/render/prerendering/APrerenderManager.h"

namespace Vesk::Render::Prerendering
{

/// A prerender manager for an orthographic camera: the instance is scaled and moved to fill the view.
template <class TObjectProvider, class TInstance, class TService>
class A2DPrerenderManager : public APrerenderManager<TObjectProvider, TInstance, TService>
{
public:
    /// Optional bounds added to the instance's own.
    Engine::Ptr<BoundsProvider> m_AdditiveBounds;

protected:
    void ScaleToFitCamera(const Engine::Ptr<TObjectProvider>& /*objectProvider*/,
                          const Engine::Ptr<TInstance>& instance, const Engine::Ptr<Engine::Camera>& camera) override
    {
        const auto transform = instance->transform();
        Engine::Bounds bounds;
        bool found = this->TryGetBounds(transform, bounds);
        if (Engine::IsAlive(m_AdditiveBounds))
        {
            if (found)
                bounds.Encapsulate(m_AdditiveBounds->Bounds());
            else
                bounds = m_AdditiveBounds->Bounds();
            found = true;
        }
        if (!found || camera == nullptr)
        {
            transform->SetLocalPosition(Engine::Vector3::zero());
            return;
        }
        const float height = 2.0f * camera->orthographicSize();
        const auto size = bounds.size();
        const float scale = std::min(height * camera->aspect() / size.x, height / size.y);
        // Zero-size bounds give an infinite scale (or NaN): such an instance stays at the origin.
        if (!std::isfinite(scale))
        {
            transform->SetLocalPosition(Engine::Vector3::zero());
            return;
        }
        auto position = camera->transform()->position() + (transform->position() - bounds.center()) * scale;
        position.z = this->m_TargetRoot != nullptr ? this->m_TargetRoot->position().z : position.z;
        transform->SetPosition(position);
        transform->SetLocalScale(transform->localScale() * scale);
    }
};

} // namespace Vesk::Render::Prerendering
