/*
 * Shakes a camera by replacing its view matrix on physics steps. Shake sets the remaining time and
 * enables the component; enabling adds a FixedUpdate hook, and each step applies a fresh random
 * offset and counts the time down. When the time is used up, the step restores the matrix and
 * disables the component, which removes the hook.
 */
#include "gameplay/utils/camera/CameraShakeController.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{
namespace
{
// Uniform over the sphere: a uniform height and a uniform angle around it.
Engine::Vector3 RandomOnUnitSphere()
{
    // Slices of equal height cut equal areas from a sphere, so a uniform z favours neither the
    // poles nor the equator.
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    const float angle = Engine::Random::Range(0.0f, 2.0f * Engine::Mathf::PI);
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}
} // namespace

void CameraShakeController::Awake()
{
    AService<CameraShakeController>::Awake();
    _camera = GetComponent<Engine::Camera>();
}

void CameraShakeController::Shake(float duration)
{
    _shake = duration;
    SetEnabled(true);
}

void CameraShakeController::OnEnable()
{
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // An id of 0 means no hook is held; the check prevents a second hook, which would count the
    // time down twice as fast.
    if (runtime == nullptr || _hook.id != 0)
        return;
    // The hook holds only a weak reference, so it does not keep the controller alive.
    const Engine::Weak<CameraShakeController> self = SharedAs<CameraShakeController>();
    _hook = runtime->AddPhaseHook(Engine::FramePhase::FixedUpdate, [self] {
        if (const Engine::Ptr<CameraShakeController> controller = self.lock())
            controller->PhysicsStep();
    });
}

void CameraShakeController::OnDisable() { RemoveHook(); }

void CameraShakeController::OnDestroy()
{
    RemoveHook();
    AService<CameraShakeController>::OnDestroy();
}

void CameraShakeController::RemoveHook()
{
    if (_hook.id == 0)
        return;
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->RemovePhaseHook(_hook);
    _hook = {};
}

void CameraShakeController::PhysicsStep()
{
    if (!isActiveAndEnabled())
        return;
    const Engine::Ptr<Engine::Camera> camera = _camera.lock();
    // Tested before the offset is applied, so the matrix is restored on the step after the time
    // ran out.
    if (_shake <= 0.0f)
    {
        if (Engine::IsAlive(camera))
            camera->ResetWorldToCameraMatrix();
        SetEnabled(false);
        return;
    }
    if (Engine::IsAlive(camera))
    {
        // The shake fades by itself: 0.5 seconds left gives an offset of 0.26, 0.1 seconds gives
        // 0.052.
        const Engine::Vector3 offset = RandomOnUnitSphere() * (_shake * 0.52f);
        // The scale of -1 on z is there because camera space looks along negative z, unlike the
        // transform's local space.
        camera->SetWorldToCameraMatrix(
            Engine::Matrix4x4::TRS(offset, Engine::Quaternion::identity(), Engine::Vector3(1.0f, 1.0f, -1.0f)) *
            camera->transform()->worldToLocalMatrix());
    }
    _shake -= Engine::Time::fixedDeltaTime();
}

} // namespace Cogfront
