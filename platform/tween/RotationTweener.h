#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenOptions.h"

namespace Engine
{

/// Turns a rotation (read and written as a quaternion) to an end rotation or by angles, by a rotate mode.
class RotationTweener final : public PropertyTweener<Quaternion>
{
public:
    /// To Euler angles `endValue`, turning as `mode` says.
    RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endValue,
                    float duration, RotateMode mode);
    /// To the rotation `endValue` along the shortest arc.
    RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
                    float duration);
    /// To a rotation computed from the start rotation when the tween starts (look-at), along the shortest arc.
    RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    std::function<Quaternion(Quaternion start)> endAtStart, float duration);

    /// How the tween turns.
    RotateMode Mode() const { return _mode; }
    /// The rotation reached at the end (known once the tween started for the added and computed forms).
    Quaternion EndValue() const { return _endValue; }

protected:
    void Startup() override;
    void Render(float easedFraction, int loopIndex, bool withCallbacks) override;
    void Release() override;

private:
    Vector3 _endAngles;
    Vector3 _startAngles;
    RotateMode _mode = RotateMode::Fast;
    std::function<Quaternion(Quaternion)> _endAtStart;
};

} // namespace Engine
