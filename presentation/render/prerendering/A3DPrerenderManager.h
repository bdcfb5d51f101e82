/*
 * Fits an instance into a perspective view by measuring its bounds and placing the camera at a
 * matching distance. Only the camera's position is set, so its rotation and field of view must be
 * final before the call. Without bounds or a camera, the instance goes to its local origin
 * instead.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "presentation/render/prerendering/APrerenderManager.h"

namespace Vesk::Render::Prerendering
{

/// A prerender manager for a perspective camera: the camera is moved back until the instance fills the view.
template <class TObjectProvider, class TInstance, class TService>
class A3DPrerenderManager : public APrerenderManager<TObjectProvider, TInstance, TService>
{
public:
    // A fraction of the instance's size: 0.1 fits it as if it were 10% larger.
    float m_Padding = 0.1f;

protected:
    /// An offset of the camera, in the camera's own axes (zero here).
    virtual Engine::Vector3 GetPrerenderOffsets(const Engine::Ptr<TObjectProvider>& /*objectProvider*/,
                                                const Engine::Ptr<TInstance>& /*instance*/)
    {
        return Engine::Vector3::zero();
    }

    void ScaleToFitCamera(const Engine::Ptr<TObjectProvider>& objectProvider, const Engine::Ptr<TInstance>& instance,
                          const Engine::Ptr<Engine::Camera>& camera) override
    {
        const auto transform = instance->transform();
        Engine::Bounds bounds;
        if (!this->TryGetBounds(transform, bounds) || camera == nullptr)
        {
            transform->SetLocalPosition(Engine::Vector3::zero());
            return;
        }
        const auto extent = bounds.size();
        const float size = std::max({extent.x, extent.y, extent.z});
        const float halfFov = camera->fieldOfView() * 0.5f * Engine::Mathf::Deg2Rad;
        // The first term reaches from the centre to the near face, the second fits the padded
        // size. Size 2, padding 0.1 and a 90 degree field of view give 1 + 1.1 × 2 / 2 = 2.1.
        const float distance = size / 2.0f + (m_Padding + 1.0f) * size / (2.0f * std::tan(halfFov));
        const auto cameraTransform = camera->transform();
        const auto rotation = cameraTransform->rotation();
        // The rotation turns the offset from camera axes into world axes.
        cameraTransform->SetPosition(bounds.center() + rotation * GetPrerenderOffsets(objectProvider, instance) -
                                     cameraTransform->forward() * distance);
    }
};

} // namespace Vesk::Render::Prerendering
