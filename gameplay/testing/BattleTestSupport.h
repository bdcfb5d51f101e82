#pragma once

// A battlefield made in code, for tests and benchmarks (header only, so a benchmark needs no test library): units
// with a body, a collider, movement, animation states and optional effects.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "gameplay/autoplay/HeadlessUnits.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/battle/EffectsController.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/projectiles/ArtileryProjectile.h"
#include "gameplay/units/MeleeUnitController.h"
#include "gameplay/units/UnitAnimationController.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/vitalnumbers/VitalNumberSpawnerService.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront::Testing
{

/// Records every number it is asked to show.
class RecordedVitalNumbers final : public VitalNumberSpawnerService
{
public:
    struct Shown
    {
        int32_t Value;
        VitalNumberType Type;
    };
    void SpawnVitalNumber(int32_t value, Engine::Vector3, VitalNumberType type, float) override
    {
        Numbers.push_back({value, type});
    }
    std::vector<Shown> Numbers;
};

/// A melee kind of 10 health and 5 damage at every level, standing still unless given a speed.
inline Engine::Ptr<MeleeUnitDefinition> MakeMeleeDefinition(float attackRange = 1.0f, float attackSpeed = 1.0f,
                                                            float movementSpeed = 0.0f)
{
    auto definition = Engine::MakeObject<MeleeUnitDefinition>();
    definition->SetName("Swordsman");
    definition->SetSaveID("swordsman");
    definition->AttackRange = attackRange;
    definition->AttackSpeed = attackSpeed;
    definition->MovementSpeed = movementSpeed;
    return definition;
}

/// The states of a unit (see `HeadlessUnitStates`).
inline Engine::Ptr<Engine::AnimatorController> MakeUnitStates() { return HeadlessUnitStates(); }

using UnitParts = HeadlessUnitParts;

/// The parts of a unit on `object`, before its controller (see `AddHeadlessUnitParts`).
inline void AddUnitParts(const Engine::Ptr<Engine::GameObject>& object, UnitParts parts = {})
{
    AddHeadlessUnitParts(object, parts);
}

/// A template of a projectile of kind T (an `ArtileryProjectile` or an `EffectProjectile`) that flies for
/// `timeToReach` seconds under `apexHeight`.
template <class T = ArtileryProjectile>
Engine::Ptr<Engine::Prefab> MakeProjectileTemplate(float timeToReach = 0.5f, float apexHeight = 0.0f,
                                                   bool homing = false,
                                                   const Engine::Ptr<Engine::Prefab>& effect = nullptr)
{
    return Engine::Prefab::FromBuilder("Shot", [timeToReach, apexHeight, homing, effect] {
        const auto object = Engine::GameObject::Create("Shot");
        const auto projectile = object->AddComponent<T>();
        projectile->TimeToReach = timeToReach;
        projectile->ApexHeight = apexHeight;
        projectile->IsHoming = homing;
        if constexpr (std::is_base_of_v<EffectProjectile, T>)
            projectile->SetEffectTemplate(effect);
        else
            static_cast<void>(effect);
        return object;
    });
}

/// A template of a unit with the parts of `AddUnitParts` and a `TController`, for the unit spawner.
template <class TController = MeleeUnitController>
Engine::Ptr<Engine::Prefab> MakeUnitTemplate(const std::string& name, UnitParts parts = {})
{
    return HeadlessUnitTemplate<TController>(name, parts);
}

/// A unit of `team` at `position` on a body without gravity, initialised at level 1 over `targets` (and listed in
/// them), not yet enabled. The parts are added before the controller, which finds them when it wakes.
template <class TController = MeleeUnitController, class TDefinition = MeleeUnitDefinition>
Engine::Ptr<TController> MakeUnit(const Engine::Ptr<TDefinition>& definition, int32_t team, Engine::Vector3 position,
                                  const std::shared_ptr<BattleTargetList>& targets, UnitParts parts = {})
{
    const auto object = Engine::GameObject::Create(team == 0 ? "Ally" : "Enemy");
    object->transform()->SetPosition(position);
    AddUnitParts(object, parts);
    const auto unit = object->AddComponent<TController>();
    const auto instance = Engine::MakeObject<UnitInstance>(definition, 1);
    unit->Initialize(*instance, targets, team, 1.0f);
    if (targets)
        targets->push_back(unit);
    return unit;
}

} // namespace Cogfront::Testing
