#pragma once

#include <vector>

#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/hazards/FixedStepHook.h"
#include "platform/math/Vector3.h"

namespace Engine
{
class Collider2D;
class Prefab;
class Rigidbody2D;
} // namespace Engine

namespace Cogfront
{

class AHitModifier;

/// A bomb that explodes where it lands: once its behaviour is enabled it hurts the other side inside its area,
/// leaves its child entity (an area, say) at that point and goes. In flight its visual points along its path.
class BombController : public ABattleEntity
{
public:
    /// The most the visual turns in one physics step, in radians.
    static constexpr float MAX_TURN_PER_STEP = 0.1f;

    bool DamagesBase() const override { return false; }

    float m_Damage = 0.0f;
    Engine::Ptr<Engine::Collider2D> m_ExplosionArea;
    std::vector<Engine::Ptr<AHitModifier>> m_Modifiers;
    Engine::Ptr<Engine::Transform> m_VisualParent;
    /// Made at the explosion's point on the bomb's side; may be missing.
    Engine::Ptr<Engine::Prefab> m_ChildEntityTemplate;
    /// The object's own unless set.
    Engine::Ptr<Engine::Rigidbody2D> m_Rigidbody;

    /// The base's, the explosion, then `Terminate` at once.
    void EnableBehaviour() override;
    /// The base's, then the bomb's object goes.
    void Terminate() override;
    /// One physics step: the visual turns towards the direction of flight.
    void PhysicsStep();

    /// Reads "_Damage", "_Modifiers" (inline) and "_ChildEntityTemplate" ({"$ref"}); the scene parts are set by the
    /// owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Explode();

    FixedStepHook _physicsStep;
    Engine::Vector3 _prevPos;
};

} // namespace Cogfront
