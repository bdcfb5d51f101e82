#pragma once

#include "core/services/AService.h"
#include "platform/object/Object.h"
#include "platform/render/Camera.h"
#include "platform/runtime/FramePhase.h"

namespace Cogfront
{

/// Shakes the view of the camera on its object by offsetting its world-to-camera matrix in camera space, once per
/// physics step, by a random direction of length 0.52 x the remaining shake time; the transform never moves. Off
/// while idle: `Shake` switches it on, and it restores the default matrix and switches off when the time is up.
class CameraShakeController : public Vesk::Core::AService<CameraShakeController>
{
public:
    /// Shakes for `duration` seconds from now (replacing what remained).
    void Shake(float duration);
    /// The shake time left, in seconds.
    float RemainingShake() const { return _shake; }

protected:
    /// Registers, then takes the object's camera.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PhysicsStep();
    void RemoveHook();

    Engine::Weak<Engine::Camera> _camera;
    float _shake = 0.0f;
    Engine::PhaseHookHandle _hook;
};

} // namespace Cogfront
