/*
 * Keeps a pooled object at the position of a followed transform and lets it ask for its own return
 * through a signal. Initialize sets what to follow, and LateUpdate copies that position each
 * frame; the health bar variant also listens for its target's death and turns it into the same
 * signal. Whoever spawned the piece listens to the signal and does the actual despawning.
 * References to the followed transform and the target are weak, so both may vanish while the piece
 * is in use.
 */
#include "gameplay/worldui/WorldUIComponent.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/worldui/HealthBarDisplay.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

WorldUIComponent::~WorldUIComponent() = default;

void WorldUIComponent::Initialize(const Engine::Ptr<Engine::Transform>& transformToFollow, float scale)
{
    if (!Engine::IsAlive(_levelPositionTranslator.lock()))
        _levelPositionTranslator = AGame::Service<LevelPositionTranslator>();
    _transformToFollow = transformToFollow;
    transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    _canvas = GetComponentInParent<Engine::Canvas>();
}

void WorldUIComponent::Despawn() { _shouldDespawnSignal.Dispatch(); }

void WorldUIComponent::OnDespawned(Engine::Pool& pool)
{
    (void)pool;
    _shouldDespawnSignal.RemoveAllListeners();
}

void WorldUIComponent::OnSpawned(Engine::Pool& pool)
{
    (void)pool;
    // Listeners have to be added after the spawn, as WorldUIController does; one added earlier is
    // dropped here.
    _shouldDespawnSignal.RemoveAllListeners();
}

void WorldUIComponent::LateUpdate()
{
    const Engine::Ptr<Engine::Transform> followed = _transformToFollow.lock();
    // Runs every frame, so a piece whose followed transform has gone keeps its last position and
    // logs once per frame until it is despawned.
    if (!Engine::IsAlive(followed) || !Engine::IsAlive(_levelPositionTranslator.lock()))
    {
        VDEBUG_LOG_ERROR("No transform to follow set for WorldUIComponent");
        return;
    }
    transform()->SetPosition(followed->position());
}

WorldUIHealthBarDisplay::~WorldUIHealthBarDisplay() = default;

void WorldUIHealthBarDisplay::SetDamageableTarget(const Engine::Ptr<ITargetable>& target)
{
    // Comes before _target changes, because the listener is removed from whatever that field still
    // names.
    StopWatchingTarget();
    _target = target;
    if (target)
        target->Died().AddListener(Engine::Signal<>::Callback::Bind(this, &WorldUIHealthBarDisplay::OnTargetDied));
    if (Engine::IsAlive(m_HealthBarDisplay))
        m_HealthBarDisplay->Initialize(target);
}

void WorldUIHealthBarDisplay::OnDespawned(Engine::Pool& pool)
{
    StopWatchingTarget();
    WorldUIComponent::OnDespawned(pool);
}

void WorldUIHealthBarDisplay::Awake()
{
    if (!m_HealthBarDisplay)
        m_HealthBarDisplay = GetComponentInChildren<HealthBarDisplay>(true);
}

void WorldUIHealthBarDisplay::OnDestroy() { StopWatchingTarget(); }

void WorldUIHealthBarDisplay::OnTargetDied() { ShouldDespawnSignal().Dispatch(); }

// A bar that left its unit (despawned, or given another) must not be sent back by that unit's death later.
void WorldUIHealthBarDisplay::StopWatchingTarget()
{
    if (const Engine::Ptr<ITargetable> previous = _target.lock())
        previous->Died().RemoveListener(Engine::Signal<>::Callback::Bind(this, &WorldUIHealthBarDisplay::OnTargetDied));
    _target.reset();
}

} // namespace Cogfront
