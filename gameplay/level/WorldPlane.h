#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Camera;
} // namespace Engine

namespace Cogfront
{

/// The plane on which screen positions become world positions (dragging, anchoring): through the component's
/// position, facing its up direction, fixed when the component is created.
class WorldPlane : public Engine::MonoBehaviour
{
public:
    /// "_Camera": the level camera.
    const Engine::Ptr<Engine::Camera>& Camera() const { return m_Camera; }
    void SetCamera(Engine::Ptr<Engine::Camera> camera) { m_Camera = std::move(camera); }

    /// Where the camera's ray through `screenPosition` meets the plane; the zero vector when it runs parallel to the
    /// plane, meets it behind the camera, or there is no camera.
    Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPosition) const;

    /// The plane's unit normal (zero for a degenerate up direction) and its distance from the origin.
    Engine::Vector3 Normal() const { return _normal; }
    float Distance() const { return _distance; }

protected:
    /// Fixes the plane.
    void Awake() override;

private:
    Engine::Ptr<Engine::Camera> m_Camera;
    Engine::Vector3 _normal;
    float _distance = 0.0f;
};

} // namespace Cogfront
