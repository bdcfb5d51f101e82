#pragma once

#include "gameplay/utils/events/ACollider2DEvents.h"
#include "platform/assets/ValidationResult.h"

namespace Cogfront
{

/// Dispatches the engine's 2D contact callbacks of its object as its signals.
class Collider2DEvents : public ACollider2DEvents, public Engine::IAuthoringValidation
{
public:
    /// Warns when the object has neither a 2D collider nor a 2D rigid body: it would receive no contacts.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

protected:
    void OnTriggerEnter2D(const Engine::Ptr<Engine::Collider2D>& other) override { TriggerEnter2D().Dispatch(other); }
    void OnTriggerStay2D(const Engine::Ptr<Engine::Collider2D>& other) override { TriggerStay2D().Dispatch(other); }
    void OnTriggerExit2D(const Engine::Ptr<Engine::Collider2D>& other) override { TriggerExit2D().Dispatch(other); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { CollisionEnter2D().Dispatch(collision); }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { CollisionStay2D().Dispatch(collision); }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { CollisionExit2D().Dispatch(collision); }
};

} // namespace Cogfront
