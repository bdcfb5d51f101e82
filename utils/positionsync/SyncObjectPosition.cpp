/*
 * LateUpdate decides whether the target moved; SyncNow copies its world position and remembers it
 * in _lastSynced for the next comparison. SyncNow does nothing until Awake has cached the
 * transform.
 */
#include "utils/positionsync/SyncObjectPosition.h"

#include "platform/scene/GameObject.h"

namespace Vesk::Utils
{

void SyncObjectPosition::Awake() { _transform = transform(); }

void SyncObjectPosition::SyncNow()
{
    const Engine::Ptr<Engine::Transform> target = m_TargetTransform.lock();
    const Engine::Ptr<Engine::Transform> own = _transform.lock();
    if (!Engine::IsAlive(target) || !Engine::IsAlive(own))
        return;
    _lastSynced = target->position();
    _hasSynced = true;
    own->SetPosition(_lastSynced);
}

void SyncObjectPosition::LateUpdate()
{
    const Engine::Ptr<Engine::Transform> target = m_TargetTransform.lock();
    if (!Engine::IsAlive(target))
        return;
    // _hasSynced forces the first copy, even when the target stands at the default _lastSynced.
    if (target->hasChanged() || !_hasSynced || !target->position().Equals(_lastSynced))
        SyncNow();
}

} // namespace Vesk::Utils
