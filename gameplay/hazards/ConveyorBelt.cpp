/*
 * Sets the velocity of the listed bodies at every fixed step. Collision callbacks fill and empty
 * the list, resolving each colliding object to its rigid body. The list holds weak pointers, so a
 * body destroyed on the belt is dropped by the next step.
 */
#include "gameplay/hazards/ConveyorBelt.h"

#include <algorithm>

#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace Cogfront
{

void ConveyorBelt::PhysicsStep(float stepDuration)
{
    // With direction (1, 0), speed 50 and a step of 0.02 s this is (1, 0); the direction is not
    // normalized, so its length counts.
    const Engine::Vector2 velocity = m_Direction * (m_Speed * stepDuration);
    std::erase_if(m_Bodies,
                  [](const Engine::Weak<Engine::Rigidbody2D>& body) { return !Engine::IsAlive(body.lock()); });
    for (const Engine::Weak<Engine::Rigidbody2D>& listed : m_Bodies)
        if (const auto body = listed.lock())
            body->SetVelocity(velocity);
}

void ConveyorBelt::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Direction", m_Direction);
    context.Read(fields, "_Speed", m_Speed);
}

void ConveyorBelt::OnEnable()
{
    ConveyorBelt* self = this;
    _physicsStep.Add([self](float stepDuration) { self->PhysicsStep(stepDuration); });
}

void ConveyorBelt::OnDisable() { _physicsStep.Remove(); }

void ConveyorBelt::OnDestroy() { _physicsStep.Remove(); }

void ConveyorBelt::OnCollisionEnter2D(const Engine::Collision2D& collision)
{
    const Engine::Ptr<Engine::Rigidbody2D> body = BodyOf(collision);
    if (!body)
        return;
    // The body's own motion ends here; the belt's velocity comes with the next step.
    body->SetVelocity({});
    m_Bodies.push_back(body);
}

void ConveyorBelt::OnCollisionExit2D(const Engine::Collision2D& collision)
{
    const Engine::Ptr<Engine::Rigidbody2D> body = BodyOf(collision);
    if (!body)
        return;
    // Only one entry goes per exit: a body listed twice through two contacts stays on the belt
    // until the second ends.
    const auto found =
        std::find_if(m_Bodies.begin(), m_Bodies.end(),
                     [&body](const Engine::Weak<Engine::Rigidbody2D>& listed) { return listed.lock() == body; });
    if (found != m_Bodies.end())
        m_Bodies.erase(found);
}

Engine::Ptr<Engine::Rigidbody2D> ConveyorBelt::BodyOf(const Engine::Collision2D& collision)
{
    const Engine::Ptr<Engine::GameObject> object = collision.gameObject();
    return Engine::IsAlive(object) ? object->GetComponentInParent<Engine::Rigidbody2D>() : nullptr;
}

} // namespace Cogfront
