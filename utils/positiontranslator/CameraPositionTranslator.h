#pragma once

#include "platform/render/Camera.h"
#include "utils/positiontranslator/APositionTranslator.h"

namespace Vesk::Utils::PositionTranslator
{

/// Translates through a camera's own conversions (the camera on its object unless one is set). Without a camera
/// every operation answers the zero point.
class CameraPositionTranslator : public APositionTranslator
{
public:
    /// The camera converted through, or none.
    Engine::Ptr<Engine::Camera> GetCamera() const { return m_Camera.lock(); }
    /// Sets the camera (editor-set "_Camera").
    void SetCamera(const Engine::Ptr<Engine::Camera>& camera) { m_Camera = camera; }
    /// True when no camera is set (or it has gone).
    bool CameraNotAssigned() const { return !Engine::IsAlive(m_Camera.lock()); }

    Engine::Vector3 WorldToViewport(Engine::Vector3 point) override;
    Engine::Vector3 ViewportToWorld(Engine::Vector3 point) override;
    Engine::Vector3 WorldToScreen(Engine::Vector3 point) override;
    Engine::Vector3 ScreenToWorld(Engine::Vector3 point) override;

protected:
    /// Takes the camera on the same object when none is set.
    void Awake() override;
    /// Forgets the camera.
    void OnDestroy() override;

private:
    Engine::Weak<Engine::Camera> m_Camera;
};

} // namespace Vesk::Utils::PositionTranslator
