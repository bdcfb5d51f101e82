#pragma once

#include "core/events/IGlobalEventAggregator.h"
#include "platform/camerashake/CameraShake.h"
#include "platform/scene/MonoBehaviour.h"
#include "utils/camerashake/CameraShakeEvent.h"

namespace Vesk::External::CameraShake
{

/// Shakes the camera on its object whenever a `CameraShakeEvent` reaches the global event aggregator, while
/// enabled.
class CameraShakeEventTrigger : public Engine::MonoBehaviour
{
protected:
    /// Takes the camera shake on the same object.
    void Awake() override;
    /// Listens to the event.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;
    /// Forgets the camera shake.
    void OnDestroy() override;

private:
    void OnCameraShake(CameraShakeEvent& event);

    Engine::Weak<Engine::CameraShake> _cameraShake;
    // The aggregator listened to, so the registration is removed where it was made.
    Engine::Weak<Vesk::Core::Events::IGlobalEventAggregator> _aggregator;
};

} // namespace Vesk::External::CameraShake
