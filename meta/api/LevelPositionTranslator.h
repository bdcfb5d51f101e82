#pragma once

#include "core/services/AService.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/render/Camera.h"

namespace Cogfront
{

/// The level camera's position translator: where a world position shows on the screen and the other way round.
class LevelPositionTranslator final : public Vesk::Core::AService<LevelPositionTranslator>
{
public:
    /// "_Camera": the level camera.
    const Engine::Ptr<Engine::Camera>& Camera() const { return m_Camera; }
    void SetCamera(Engine::Ptr<Engine::Camera> camera) { m_Camera = std::move(camera); }

    /// The screen position of `worldPosition`; the zero vector without a camera.
    Engine::Vector2 WorldToScreen(Engine::Vector3 worldPosition) const
    {
        if (!Engine::IsAlive(m_Camera))
            return {};
        const Engine::Vector3 screen = m_Camera->WorldToScreenPoint(worldPosition);
        return {screen.x, screen.y};
    }
    /// The world position at `viewportPosition` (0 to 1 across the view, z the distance from the camera).
    Engine::Vector3 ViewportToWorld(Engine::Vector3 viewportPosition) const
    {
        return Engine::IsAlive(m_Camera) ? m_Camera->ViewportToWorldPoint(viewportPosition) : Engine::Vector3();
    }

private:
    Engine::Ptr<Engine::Camera> m_Camera;
};

} // namespace Cogfront
