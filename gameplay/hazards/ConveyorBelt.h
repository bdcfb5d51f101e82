#pragma once

#include <vector>

#include "gameplay/hazards/FixedStepHook.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector2.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Rigidbody2D;
} // namespace Engine

namespace Cogfront
{

/// Carries the bodies touching its collider: a body that lands on it stops, then moves at the belt's velocity
/// every physics step until it leaves, keeping its last velocity then.
class ConveyorBelt : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The belt's own body (the carrying does not use it).
    Engine::Ptr<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Vector2 m_Direction;
    float m_Speed = 0.0f;

    /// The bodies on the belt, once per touching contact.
    const std::vector<Engine::Weak<Engine::Rigidbody2D>>& Bodies() const { return m_Bodies; }
    /// One physics step: the listed bodies get the belt's velocity; those that are gone leave the list.
    void PhysicsStep(float stepDuration);

    /// Reads "_Direction" and "_Speed".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

private:
    static Engine::Ptr<Engine::Rigidbody2D> BodyOf(const Engine::Collision2D& collision);

    // Across the tree: the bodies belong to their own objects.
    std::vector<Engine::Weak<Engine::Rigidbody2D>> m_Bodies;
    FixedStepHook _physicsStep;
};

} // namespace Cogfront
