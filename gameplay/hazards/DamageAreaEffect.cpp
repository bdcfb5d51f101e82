/*
 * Times the hits of a damage area and ends it. Start arms the first hit; LateUpdate counts the
 * lifetime and the ticks and queues each due hit for the next frame, where the virtual DealDamage
 * runs. The lightning variant adds a beam placed once at the start, the water bomb variant a push
 * after the damage.
 */
#include "gameplay/hazards/DamageAreaEffect.h"

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/hazards/BeamVisualController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void DamageAreaEffect::Terminate()
{
    ABattleEntity::Terminate();
    Engine::Destroy(gameObject().get());
}

void DamageAreaEffect::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABattleEntity::ReadFields(fields, context);
    context.Read(fields, "_DamagePerTick", m_DamagePerTick);
    context.Read(fields, "_IsDamageOverTime", m_IsDamageOverTime);
    context.ReadNonNegative(fields, "_TickInterval", m_TickInterval);
    context.ReadNonNegative(fields, "_EffectLifetime", m_EffectLifetime);
}

void DamageAreaEffect::DealDamage()
{
    if (Engine::IsAlive(m_DamageAreaCollider))
        BattleEntityAreaDetector::DealAOEDamage(this, *m_DamageAreaCollider, m_DamagePerTick * PowerFactor(), Team(),
                                                nullptr);
}

void DamageAreaEffect::Awake()
{
    if (!m_DamageAreaCollider)
        m_DamageAreaCollider = GetComponent<Engine::Collider2D>();
}

void DamageAreaEffect::Start()
{
    _timeSinceStart = 0.0f;
    _timeSinceLastDamage = 0.0f;
    // Armed at once, so the first hit does not wait for a tick interval; without damage over time
    // nothing arms it again.
    _shouldDealDamage = true;
    CreateEffect();
}

void DamageAreaEffect::LateUpdate()
{
    const float frame = Engine::Time::deltaTime();
    _timeSinceStart += frame;
    // The lifetime is checked before the ticks, so an area ending in this frame decides no further
    // hit: interval 0.5 and lifetime 2 give hits at the start, 0.5, 1 and 1.5, not at 2.
    if (_timeSinceStart >= m_EffectLifetime)
    {
        Terminate();
        return;
    }
    if (m_IsDamageOverTime)
    {
        _timeSinceLastDamage += frame;
        if (_timeSinceLastDamage >= m_TickInterval)
        {
            _shouldDealDamage = true;
            // The excess is dropped: at frames of 0.3 s, an interval of 0.5 hits every 0.6 s. An
            // interval of 0 hits each frame.
            _timeSinceLastDamage = 0.0f;
        }
    }
    if (!_shouldDealDamage)
        return;
    _shouldDealDamage = false;
    // The area may be destroyed before the next frame; a weak pointer lets the queued hit lapse.
    const Engine::Weak<DamageAreaEffect> self = SharedAs<DamageAreaEffect>();
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeNextFrame(SharedAs<Engine::MonoBehaviour>(), [self] {
        if (const auto area = self.lock(); Engine::IsAlive(area))
            area->DealDamage();
    });
}

void LightningAreaEffect::CreateEffect()
{
    if (!Engine::IsAlive(m_BeamVisualController))
        return;
    const Engine::Vector3 position = transform()->position();
    // Kept when there is no level or a bound is missing, which gives a beam of no length. With
    // bounds at 6 and -2 the beam ends at height 2.
    float middleHeight = position.y;
    if (const auto levelManager = AGame::Service<LevelManager>())
        if (const auto& scene = levelManager->LevelSceneHandler(); Engine::IsAlive(scene))
            if (const auto& level = scene->LevelController(); Engine::IsAlive(level))
                if (Engine::IsAlive(level->UpperLevelBound()) && Engine::IsAlive(level->LowerLevelBound()))
                    middleHeight = (level->UpperLevelBound()->transform()->position().y +
                                    level->LowerLevelBound()->transform()->position().y) /
                                   2.0f;
    m_BeamVisualController->UpdateBeam(position, Engine::Vector3(position.x, middleHeight, position.z));
}

void WaterBombAreaEffect::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    DamageAreaEffect::ReadFields(fields, context);
    context.Read(fields, "_KnockbackForce", m_KnockbackForce);
}

void WaterBombAreaEffect::DealDamage()
{
    DamageAreaEffect::DealDamage();
    // The base skips its damage without a collider, but the dereference below needs its own check.
    if (!Engine::IsAlive(DamageAreaCollider()))
        return;
    const Engine::Vector2 direction(Team() == GameplayGlobalData::PLAYER_TEAM ? 1.0f : -1.0f, 0.0f);
    BattleEntityAreaDetector::KnockbackAOE(*transform(), *DamageAreaCollider(), m_KnockbackForce, direction, Team());
}

} // namespace Cogfront
