/*
 * Holds six signals, one for each enter, stay and exit of triggers and collisions, and never
 * raises them itself: a derived class dispatches through the same accessors that listeners
 * subscribe through. The accessors return references to the stored signals, so a listener added
 * through them lands in this component and not in a copy.
 */
#pragma once

#include "platform/object/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Cogfront
{

/// 2D trigger and collision contacts as signals that other components subscribe to.
class ACollider2DEvents : public Engine::MonoBehaviour
{
public:
    using TriggerSignal = Engine::Signal<Engine::Ptr<Engine::Collider2D>>;
    using CollisionSignal = Engine::Signal<Engine::Collision2D>;

    TriggerSignal& TriggerEnter2D() { return _triggerEnter2D; }
    TriggerSignal& TriggerStay2D() { return _triggerStay2D; }
    TriggerSignal& TriggerExit2D() { return _triggerExit2D; }
    CollisionSignal& CollisionEnter2D() { return _collisionEnter2D; }
    CollisionSignal& CollisionStay2D() { return _collisionStay2D; }
    CollisionSignal& CollisionExit2D() { return _collisionExit2D; }

private:
    TriggerSignal _triggerEnter2D;
    TriggerSignal _triggerStay2D;
    TriggerSignal _triggerExit2D;
    CollisionSignal _collisionEnter2D;
    CollisionSignal _collisionStay2D;
    CollisionSignal _collisionExit2D;
};

} // namespace Cogfront
