/*
 * Appends a record of the source's current position, the velocity and the scaled time, using the
 * origin when there is no transform.
 */
#include "platform/camerashake/CameraImpulseSource.h"

#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"

namespace Engine
{

void CameraImpulseSource::GenerateImpulse(Vector3 velocity)
{
    const Ptr<Transform> own = transform();
    _impulses.push_back(Impulse{own ? own->position() : Vector3::zero(), velocity, Time::timeAsDouble()});
}

} // namespace Engine
