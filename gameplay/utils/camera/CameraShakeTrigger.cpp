/*
 * Forwards four lifecycle moments to one check, which starts a camera shake only for the moment
 * chosen in the asset fields. The shake service is looked up at that moment, not kept.
 */
#include "gameplay/utils/camera/CameraShakeTrigger.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/utils/camera/CameraShakeController.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void CameraShakeTrigger::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_EventType", m_EventType);
    context.ReadNonNegative(fields, "_Duration", m_Duration);
}

void CameraShakeTrigger::OnEnable() { Trigger(EventType::OnEnable); }

void CameraShakeTrigger::Start() { Trigger(EventType::Start); }

void CameraShakeTrigger::OnDisable() { Trigger(EventType::OnDisable); }

void CameraShakeTrigger::OnDestroy() { Trigger(EventType::OnDestroy); }

void CameraShakeTrigger::Trigger(EventType moment) const
{
    if (moment != m_EventType)
        return;
    Engine::Ptr<CameraShakeController> shake;
    // Without a live service nothing happens, which matters for OnDisable and OnDestroy, when the
    // service may already be gone.
    if (Vesk::Core::GlobalManager::AGame::TryGetService(shake) && Engine::IsAlive(shake))
        shake->Shake(m_Duration);
}

} // namespace Cogfront
