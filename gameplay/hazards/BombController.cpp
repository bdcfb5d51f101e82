/*
 * Points a flying bomb's visual along its path and, when its behaviour is enabled, sets it off and
 * terminates it within that one call. The fixed-step hook drives the flight part, comparing the
 * body's position with the one saved in `_prevPos` the step before. The explosion places the child
 * entity first, handing it the bomb's side and power, then deals the area damage.
 */
#include "gameplay/hazards/BombController.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// `current` turned towards the unit vector `direction` by at most `maxRadians`, keeping its length.
Engine::Vector3 TurnBombVisualTowards(Engine::Vector3 current, Engine::Vector3 direction, float maxRadians)
{
    const float length = current.magnitude();
    if (length < MIN_DIRECTION_LENGTH)
        return direction;
    const Engine::Vector3 from = current / length;
    // Rounding can push the dot product of two unit vectors slightly past 1 or below -1, where
    // Acos has no value; hence the clamp.
    const float angle = Engine::Mathf::Acos(Engine::Mathf::Clamp(Engine::Vector3::Dot(from, direction), -1.0f, 1.0f));
    if (angle <= maxRadians)
        return direction * length;
    Engine::Vector3 axis = Engine::Vector3::Cross(from, direction);
    if (axis.magnitude() < MIN_DIRECTION_LENGTH)
        axis = Engine::Vector3::forward(); // opposite directions: turn within the battlefield's plane
    // For a turn from (1, 0, 0) to (0, 1, 0) by at most 0.1 rad, the angle is 1.571, the axis (0,
    // 0, 1) and the result about (0.995, 0.0998, 0). Repeated, the 16th call arrives, as the
    // remaining angle is then under 0.1.
    return Engine::Quaternion::AngleAxis(maxRadians * Engine::Mathf::Rad2Deg, axis) * current;
}

} // namespace

void BombController::EnableBehaviour()
{
    ABattleEntity::EnableBehaviour();
    Explode();
    Terminate();
}

void BombController::Terminate()
{
    ABattleEntity::Terminate();
    Engine::Destroy(gameObject().get());
}

void BombController::Explode()
{
    const Engine::Vector3 position = transform()->position();
    if (Engine::IsAlive(m_ChildEntityTemplate))
        if (const Engine::Ptr<Engine::GameObject> child = Engine::Instantiate(m_ChildEntityTemplate))
        {
            child->transform()->SetPositionAndRotation(position, Engine::Quaternion::identity());
            // A child without a battle entity still stays at the point; without a current level
            // the entity is initialized but not added to one.
            if (const auto entity = child->GetComponent<ABattleEntity>())
            {
                entity->Initialize(Team(), PowerFactor());
                if (const auto levelManager = AGame::Service<LevelManager>())
                    if (const auto& level = levelManager->CurrentLevelInstance())
                        level->AddBattleEntity(entity);
            }
        }
    if (Engine::IsAlive(m_ExplosionArea))
        BattleEntityAreaDetector::DealAOEDamage(this, *m_ExplosionArea, m_Damage * PowerFactor(), Team(), &m_Modifiers);
}

// Enabled() is not asked: the flight comes before EnableBehaviour, which ends the bomb.
void BombController::PhysicsStep()
{
    if (!Engine::IsAlive(m_Rigidbody))
        return;
    const Engine::Vector2 bodyPosition = m_Rigidbody->position();
    const Engine::Vector3 position(bodyPosition.x, bodyPosition.y, 0.0f);
    const Engine::Vector3 path = position - _prevPos;
    // A bomb that hardly moved has no usable direction; the zero vector makes the visual keep its
    // heading.
    const Engine::Vector3 direction = path.magnitude() < MIN_DIRECTION_LENGTH ? Engine::Vector3() : path.normalized();
    if (Engine::IsAlive(m_VisualParent) && direction != Engine::Vector3())
    {
        const Engine::Vector3 right = m_VisualParent->right();
        const Engine::Vector3 turned = TurnBombVisualTowards(right, direction, MAX_TURN_PER_STEP);
        m_VisualParent->SetRotation(Engine::Quaternion::FromToRotation(Engine::Vector3::right(), turned));
    }
    _prevPos = transform()->position();
}

void BombController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABattleEntity::ReadFields(fields, context);
    context.Read(fields, "_Damage", m_Damage);
    context.ReadPolymorphicList(fields, "_Modifiers", m_Modifiers);
    context.ReadReference(fields, "_ChildEntityTemplate", m_ChildEntityTemplate);
}

void BombController::Awake()
{
    if (!m_Rigidbody)
        m_Rigidbody = GetComponent<Engine::Rigidbody2D>();
    // Without a start value the first step would measure its path from the origin.
    _prevPos = transform()->position();
}

void BombController::OnEnable()
{
    BombController* self = this;
    _physicsStep.Add([self](float) { self->PhysicsStep(); });
}

void BombController::OnDisable() { _physicsStep.Remove(); }

void BombController::OnDestroy()
{
    _physicsStep.Remove();
    ABattleEntity::OnDestroy();
}

} // namespace Cogfront
