/*
 * Links the global camera shake event to the shake component on the same object. Awake looks the
 * component up, OnEnable registers the handler and OnDisable removes it; an event in between
 * starts the shake. Both the component and the aggregator are held weakly, so neither is kept
 * alive from here.
 */
#include "utils/camerashake/CameraShakeEventTrigger.h"

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "platform/scene/GameObject.h"

namespace Vesk::External::CameraShake
{

namespace
{

using Handler = Vesk::Core::Events::EventHandler<CameraShakeEvent>;

} // namespace

void CameraShakeEventTrigger::Awake() { _cameraShake = gameObject()->GetComponent<Engine::CameraShake>(); }

void CameraShakeEventTrigger::OnEnable()
{
    const auto& aggregator = Vesk::Core::GlobalManager::AGame::GlobalEventAggregator();
    // Without an aggregator nothing is registered or remembered, so OnDisable has nothing to undo.
    if (!aggregator)
        return;
    aggregator->Register(Handler::Bind(this, &CameraShakeEventTrigger::OnCameraShake));
    _aggregator = aggregator;
}

void CameraShakeEventTrigger::OnDisable()
{
    // Uses the remembered aggregator, as the global one may have changed or gone since OnEnable.
    if (auto aggregator = _aggregator.lock())
        aggregator->Unregister(Handler::Bind(this, &CameraShakeEventTrigger::OnCameraShake));
    _aggregator.reset();
}

void CameraShakeEventTrigger::OnDestroy() { _cameraShake.reset(); }

void CameraShakeEventTrigger::OnCameraShake(CameraShakeEvent&)
{
    // Empty when the object had no shake component in Awake, and possibly destroyed since; either
    // way the event is ignored.
    if (auto shake = _cameraShake.lock(); Engine::IsAlive(shake))
        shake->StartShake();
}

} // namespace Vesk::External::CameraShake
