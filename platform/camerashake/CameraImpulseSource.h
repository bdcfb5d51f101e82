#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

/// A source of camera impulses: each one would shake the cameras that listen for it. Headless nothing shakes;
/// the source records every impulse it generated, for tests and tools.
class CameraImpulseSource final : public MonoBehaviour
{
public:
    /// One generated impulse.
    struct Impulse
    {
        /// Where it came from (the source's world position).
        Vector3 position;
        /// Its direction and strength.
        Vector3 velocity;
        /// Scaled game time when it was generated.
        double time = 0.0;
    };

    /// The velocity of an impulse generated without one (default (0, -1, 0)).
    Vector3 DefaultVelocity() const { return m_DefaultVelocity; }
    /// Sets the default velocity.
    void SetDefaultVelocity(Vector3 velocity) { m_DefaultVelocity = velocity; }

    /// Generates an impulse of the default velocity.
    void GenerateImpulse() { GenerateImpulse(m_DefaultVelocity); }
    /// Generates an impulse of `velocity` at the source's position.
    void GenerateImpulse(Vector3 velocity);
    /// The impulses generated so far, oldest first.
    const std::vector<Impulse>& impulses() const { return _impulses; }
    /// Forgets the recorded impulses.
    void ClearImpulses() { _impulses.clear(); }

private:
    Vector3 m_DefaultVelocity{0.0f, -1.0f, 0.0f};
    std::vector<Impulse> _impulses;
};

} // namespace Engine
