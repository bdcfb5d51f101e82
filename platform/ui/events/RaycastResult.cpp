/*
 * Tells whether a hit still names a living object, by locking its weak reference.
 */
#include "platform/ui/events/RaycastResult.h"

#include "platform/scene/GameObject.h"

namespace Engine
{

bool RaycastResult::isValid() const { return Engine::IsAlive(gameObject.lock()); }

} // namespace Engine
