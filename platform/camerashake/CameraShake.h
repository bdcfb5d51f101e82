#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

/// Shakes its object (a camera's) with its own settings: the camera-shake package's component as the framework
/// uses it, reduced to its parameterless start.
class CameraShake : public MonoBehaviour
{
public:
    /// Seconds a shake lasts (default 0.3).
    float Duration() const { return m_Duration; }
    /// Sets how long a shake lasts.
    void SetDuration(float seconds) { m_Duration = seconds; }
    /// The largest offset per axis of the local position (default 0.2, 0.2, 0).
    Vector3 Strength() const { return m_Strength; }
    /// Sets the largest offset.
    void SetStrength(Vector3 strength) { m_Strength = strength; }
    /// How many shakes started.
    int ShakeCount() const { return _shakeCount; }

    /// Starts a shake of the local position with the component's settings; a shake under way is ended first.
    void StartShake();

protected:
    /// Ends a shake under way.
    void OnDestroy() override;

private:
    float m_Duration = 0.3f;
    Vector3 m_Strength{0.2f, 0.2f, 0.0f};
    int _shakeCount = 0;
};

} // namespace Engine
