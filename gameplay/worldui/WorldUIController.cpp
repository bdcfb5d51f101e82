/*
 * Spawns world-space pieces from a pool, starts them following a transform and wires their despawn
 * signal back to that pool. DisplayHealthBarDisplay builds on GetWorldUIComponent and gives the
 * bar its target only after the piece is spawned, initialised and listened to. Awake finds the
 * pool and puts off the service registration until the level position translator is available, and
 * OnDestroy undoes the registration if it took place.
 */
#include "gameplay/worldui/WorldUIController.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/worldui/WorldUIComponent.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/pooling/Pool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

WorldUIController::~WorldUIController() = default;

Engine::Ptr<WorldUIHealthBarDisplay>
WorldUIController::DisplayHealthBarDisplay(const Engine::Ptr<ITargetable>& damageable,
                                           const Engine::Ptr<Engine::Transform>& transformToFollow, float scale)
{
    const auto bar = std::dynamic_pointer_cast<WorldUIHealthBarDisplay>(
        GetWorldUIComponent(m_HealthBarTemplate, transformToFollow, scale));
    if (bar)
        bar->SetDamageableTarget(damageable);
    return bar;
}

Engine::Ptr<WorldUIComponent>
WorldUIController::GetWorldUIComponent(const Engine::Ptr<Engine::Prefab>& prefab,
                                       const Engine::Ptr<Engine::Transform>& transformToFollow, float scale)
{
    if (!Engine::IsAlive(m_Pools) || !Engine::IsAlive(prefab))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<WorldUIController>() +
                         "No pool or no template for a world UI piece");
        return nullptr;
    }
    // With no live transform to follow, the piece starts at the controller's own position.
    const Engine::Vector3 position =
        Engine::IsAlive(transformToFollow) ? transformToFollow->position() : transform()->position();
    const Engine::Ptr<Engine::GameObject> instance =
        m_Pools->Spawn(prefab, position, Engine::Quaternion::identity(), transform());
    const Engine::Ptr<WorldUIComponent> piece = instance ? instance->GetComponent<WorldUIComponent>() : nullptr;
    if (!piece)
        return nullptr;
    piece->Initialize(transformToFollow, scale);
    const Engine::Weak<WorldUIController> weakController = SharedAs<WorldUIController>();
    const Engine::Weak<Engine::Pool> weakPool = m_Pools;
    const Engine::Weak<Engine::GameObject> weakInstance = instance;
    // Added anew for each spawn, since the piece clears its listeners when spawned and despawned.
    // The captures are weak because the piece owns this listener: strong ones would let the
    // instance keep itself alive through its own signal.
    piece->ShouldDespawnSignal().AddListener([weakController, weakPool, weakInstance] {
        const auto controller = weakController.lock();
        const auto pool = weakPool.lock();
        const auto spawned = weakInstance.lock();
        // A second request for the same piece finds it no longer spawned and does nothing.
        if (Engine::IsAlive(controller) && Engine::IsAlive(pool) && Engine::IsAlive(spawned) &&
            pool->IsSpawned(spawned))
            pool->Despawn(spawned);
    });
    return piece;
}

void WorldUIController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_HealthBarTemplate", m_HealthBarTemplate);
}

void WorldUIController::Awake()
{
    if (!m_Pools)
        m_Pools = GetComponentInChildren<Engine::Pool>(true);
    const Engine::Weak<WorldUIController> self = SharedAs<WorldUIController>();
    AGame::WhenService<LevelPositionTranslator>()->Then(
        AGame::ServiceCallback<LevelPositionTranslator>([self](Engine::Ptr<LevelPositionTranslator>) {
            const auto controller = self.lock();
            // The callback can come long after Awake, so the controller may be gone by then; the
            // flag keeps registration to one time.
            if (!Engine::IsAlive(controller) || controller->_registered)
                return;
            controller->_registered = true;
            controller->RegisterService();
        }));
}

void WorldUIController::OnDestroy()
{
    // A controller destroyed while still waiting for the translator never registered, so it has
    // nothing to undo.
    if (_registered)
        UnregisterService();
    _registered = false;
}

} // namespace Cogfront
