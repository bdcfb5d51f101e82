/*
 * Checks the component's setup for authoring validation: either a 2D collider or a 2D rigid body
 * is enough, and lacking both gives a warning.
 */
#include "gameplay/utils/events/Collider2DEvents.h"

#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace Cogfront
{

void Collider2DEvents::ValidateAuthoring(Engine::ValidationResult& result) const
{
    if (!GetComponent<Engine::Collider2D>() && !GetComponent<Engine::Rigidbody2D>())
        result.AddWarning("Neither a 2D collider nor a 2D rigid body on this object: no contact events will arrive");
}

} // namespace Cogfront
