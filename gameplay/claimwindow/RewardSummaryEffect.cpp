/*
 * Runs one pooled particle burst from start to return. PlayOn stores the item to follow and hands
 * over to Play, which schedules ReturnToPool on the game root; until then Update copies the item's
 * position to the effect. The item and the effect are both held weakly, so neither is kept alive
 * by the other or by the timer.
 */
#include "gameplay/claimwindow/RewardSummaryEffect.h"

#include <algorithm>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void RewardSummaryEffect::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "minDuration", minDuration);
}

float RewardSummaryEffect::Duration() const
{
    // With a minimum of 2 s, a particle system of 1 s gives 2 and one of 3 s gives 3; without a
    // living particle system the minimum alone counts.
    return Engine::IsAlive(effect) ? std::max(minDuration, effect->main().duration) : minDuration;
}

void RewardSummaryEffect::PlayOn(const Engine::Ptr<Engine::Transform>& target)
{
    _attachTarget = target;
    Play();
}

void RewardSummaryEffect::Play()
{
    // On the game root, so the return still happens once the window is gone.
    const auto root = AGame::Instance();
    if (!Engine::IsAlive(root))
    {
        VDEBUG_LOG_ERROR("[RewardSummaryEffect] No game root to return the effect to its pool on");
        return;
    }
    // The timer may outlast the effect, so it holds a weak pointer and does nothing once the
    // effect is destroyed.
    const Engine::Weak<RewardSummaryEffect> weak = SharedAs<RewardSummaryEffect>();
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeAfterTime(
        root,
        [weak] {
            if (const auto self = weak.lock(); Engine::IsAlive(self))
                self->ReturnToPool();
        },
        Duration());
}

void RewardSummaryEffect::Update()
{
    // When the item is destroyed first, the effect stays at its last position until its time is
    // up.
    if (const auto target = _attachTarget.lock(); Engine::IsAlive(target))
        transform()->SetPosition(target->position());
}

void RewardSummaryEffect::ReturnToPool()
{
    // Cleared before the object can be reused: Play alone sets no target, so a reused effect would
    // otherwise go on following the old item.
    _attachTarget.reset();
    const auto pools = AGame::Service<PoolManager>();
    if (!Engine::IsAlive(pools))
        return;
    if (const auto pool = pools->GetOrCreatePool(POOL_NAME); Engine::IsAlive(pool))
        pool->Despawn(gameObject());
}

} // namespace Cogfront
