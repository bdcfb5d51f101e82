#pragma once

#include "platform/math/Mathf.h"

namespace Engine::Detail
{

/// The critically damped spring shared by the vector types; V supplies ClampMagnitude, Dot and the arithmetic.
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTarget = target;
    change = V::ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V result = target + (change + temp) * decay;
    // Never overshoot the target.
    if (V::Dot(originalTarget - current, result - originalTarget) > 0.0f)
    {
        result = originalTarget;
        currentVelocity = (result - originalTarget) / deltaTime;
    }
    return result;
}

} // namespace Engine::Detail
