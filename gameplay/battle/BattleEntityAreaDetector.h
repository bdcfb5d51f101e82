#pragma once

#include <optional>
#include <vector>

#include "gameplay/battle/BattleInterfaces.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector2.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Collider2D;
} // namespace Engine

namespace Cogfront
{

class AHitModifier;
class AUnitController;

/// Turns the solid contacts of its object's collider into signals of battle entities entering and leaving the area;
/// with the area operations of explosions and damage areas.
class BattleEntityAreaDetector : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    Engine::LayerMask TargetLayerMask() const { return m_TargetLayerMask; }
    void SetTargetLayerMask(Engine::LayerMask mask) { m_TargetLayerMask = mask; }
    Engine::Signal<Engine::Ptr<IBattleEntity>>& EntityEntered() { return _entityEntered; }
    Engine::Signal<Engine::Ptr<IBattleEntity>>& EntityExited() { return _entityExited; }

    /// The battle entity of the collider's object or its ancestors, else of its body's object or ancestors
    /// (inactive objects skipped); false with null when there is none.
    static bool TryGetBattleBehaviourFromCollider(const Engine::Collider2D& collider,
                                                  Engine::Ptr<IBattleEntity>& entity);
    static bool TryGetUnitFromCollider(const Engine::Collider2D& collider, Engine::Ptr<AUnitController>& unit);
    static bool TryGetTargetFromCollider(const Engine::Collider2D& collider, Engine::Ptr<ITargetable>& target);
    static bool TryGetUnitFromEntity(IBattleEntity* entity, AUnitController*& unit);

    /// Hits every target of another team than `casterTeam` once per collider of it inside `area`, passing each hit
    /// through `hitModifiers` (may be null) first.
    static void DealAOEDamage(Engine::Object* source, const Engine::Collider2D& area, float damage, int32_t casterTeam,
                              const std::vector<Engine::Ptr<AHitModifier>>* hitModifiers);
    /// Sets the velocity of every unit of another team inside `area` to a push of `knockbackForce` along
    /// `knockbackDirection`, bent up or down by the unit's height above or below `sourcePoint` (at most 1).
    static void KnockbackAOE(const Engine::Transform& sourcePoint, const Engine::Collider2D& area, float knockbackForce,
                             Engine::Vector2 knockbackDirection, int32_t casterTeam);

    /// Reads "_TargetLayerMask".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnTriggerEnter2D(const Engine::Ptr<Engine::Collider2D>& other) override { Contact(other.get(), true); }
    void OnTriggerExit2D(const Engine::Ptr<Engine::Collider2D>& other) override { Contact(other.get(), false); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

private:
    void Contact(const Engine::Collider2D* other, bool entered);

    Engine::LayerMask m_TargetLayerMask = Engine::LayerMask(-1);
    Engine::Signal<Engine::Ptr<IBattleEntity>> _entityEntered;
    Engine::Signal<Engine::Ptr<IBattleEntity>> _entityExited;
};

/// Terminates the entities of its listed teams that enter its area.
class EntityDestroyArea : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    const Engine::Ptr<BattleEntityAreaDetector>& AreaDetector() const { return m_AreaDetector; }
    void SetAreaDetector(Engine::Ptr<BattleEntityAreaDetector> detector);
    std::vector<int32_t> TeamsToDestroy;

    void OnBattleEntityEnter(Engine::Ptr<IBattleEntity> entity);
    /// Reads "_TeamsToDestroy"; the detector is the object's own unless set.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;

private:
    Engine::Ptr<BattleEntityAreaDetector> m_AreaDetector;
    bool _subscribed = false;
};

/// Lets entities that fall into the battlefield come to rest within `RandomRange` around its centre line (or after
/// at most MAX_ACTIVATION_DURATION), then switches their behaviour on; one that leaves falls again, switched off.
class UnitActivationArea : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    static constexpr float MAX_ACTIVATION_DURATION = 1.0f;

    const Engine::Ptr<BattleEntityAreaDetector>& AreaDetector() const { return m_AreaDetector; }
    void SetAreaDetector(Engine::Ptr<BattleEntityAreaDetector> detector) { m_AreaDetector = std::move(detector); }
    float RandomRange = 2.0f;

    void OnBattleBehaviourEnter(Engine::Ptr<IBattleEntity> entity);
    void OnBattleBehaviourExit(Engine::Ptr<IBattleEntity> entity);
    /// Reads "_RandomRange"; the detector is the object's own unless set.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> WaitAndActivate(Engine::Ptr<IBattleEntity> entity, Engine::CancellationToken token);

    Engine::Ptr<BattleEntityAreaDetector> m_AreaDetector;
    std::optional<Engine::CancellationTokenSource> _destroyCancellation;
};

} // namespace Cogfront
