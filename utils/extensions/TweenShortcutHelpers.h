#pragma once

// The objects the shortcut tweens drive: each holds what one tween needs between its steps and lives as long as
// that tween.

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/Transform.h"

#include <functional>

namespace Vesk::ExtensionMethods
{

/// Applies only the change of a punch or shake parameter along `PunchVector`, so several tweens and other code can
/// move the same object at once. Only the parameter's x is used.
class ABlendableTweenPositionHelper
{
public:
    ABlendableTweenPositionHelper(const Engine::Ptr<Engine::Transform>& target, Engine::Vector3 punchVector)
        : PunchVector(punchVector), _target(target)
    {
    }
    virtual ~ABlendableTweenPositionHelper() = default;

    /// The parameter as last set (zero at first).
    Engine::Vector3 CurrentLerpParam() const { return _currentLerpParam; }
    /// Moves the object by the change from the last parameter to `value` along `PunchVector`, then keeps `value`.
    void SetCurrentLerpParam(Engine::Vector3 value);

    /// The direction and size of the movement at a parameter of 1.
    Engine::Vector3 PunchVector;

protected:
    /// Adds `offset` to the driven value of the target.
    virtual void AddPos(Engine::Transform& target, Engine::Vector3 offset) = 0;

private:
    Engine::Weak<Engine::Transform> _target;
    Engine::Vector3 _currentLerpParam;
};

/// Adds to the world position.
class BlendableTweenWorldPositionHelper final : public ABlendableTweenPositionHelper
{
public:
    using ABlendableTweenPositionHelper::ABlendableTweenPositionHelper;

protected:
    void AddPos(Engine::Transform& target, Engine::Vector3 offset) override;
};

/// Adds to the local position.
class BlendableTweenLocalPositionHelper final : public ABlendableTweenPositionHelper
{
public:
    using ABlendableTweenPositionHelper::ABlendableTweenPositionHelper;

protected:
    void AddPos(Engine::Transform& target, Engine::Vector3 offset) override;
};

/// Adds to the local scale.
class BlendablePunchScaleHelper final : public ABlendableTweenPositionHelper
{
public:
    using ABlendableTweenPositionHelper::ABlendableTweenPositionHelper;

protected:
    void AddPos(Engine::Transform& target, Engine::Vector3 offset) override;
};

/// Moves an object towards a target transform by progress 0 to 1: each step covers the share of the remaining
/// distance that it covers of the remaining progress, so the move ends on the target even while the target moves.
class MoveToTransformHelper
{
public:
    MoveToTransformHelper(const Engine::Ptr<Engine::Transform>& transform,
                          const Engine::Ptr<Engine::Transform>& target);
    virtual ~MoveToTransformHelper() = default;

    /// The progress as last set (0 at first).
    float CurrentPos() const { return _currentPos; }
    /// Moves the object for the progress `value`.
    virtual void SetCurrentPos(float value);

protected:
    /// The point to reach now: the target's world position (the last one seen once the target has gone).
    virtual Engine::Vector3 TargetPoint();
    /// The moved object, or null once it has gone.
    Engine::Ptr<Engine::Transform> MovedTransform() const;
    /// The target, or null once it has gone.
    Engine::Ptr<Engine::Transform> Target() const;

    float _currentPos = 0.0f;
    Engine::Vector3 _lastTargetPoint;

private:
    Engine::Weak<Engine::Transform> _transform;
    Engine::Weak<Engine::Transform> _target;
};

/// A move to a point computed from the target transform.
class MoveToTransformOffsetHelper : public MoveToTransformHelper
{
public:
    /// `targetMod` gives the point to reach from the target; without it, the target's position.
    MoveToTransformOffsetHelper(const Engine::Ptr<Engine::Transform>& transform,
                                const Engine::Ptr<Engine::Transform>& target,
                                std::function<Engine::Vector3(const Engine::Transform&)> targetMod);

protected:
    Engine::Vector3 TargetPoint() override;

private:
    std::function<Engine::Vector3(const Engine::Transform&)> _targetMod;
};

/// A flight along an arc from where the object stood when the helper was made to the target point.
class AMoveToTransformParabolaHelper : public MoveToTransformOffsetHelper
{
public:
    AMoveToTransformParabolaHelper(const Engine::Ptr<Engine::Transform>& transform,
                                   const Engine::Ptr<Engine::Transform>& target, float amplitude, bool rotate,
                                   std::function<Engine::Vector3(const Engine::Transform&)> targetMod);

    /// Places the object on the arc at progress `value`, turned along its movement when rotating.
    void SetCurrentPos(float value) override;

    /// The arc's height share at progress `p`: 0 at both ends, 1 in the middle.
    static float GetParabolaParam(float p) { return 1.0f - (2.0f * p - 1.0f) * (2.0f * p - 1.0f); }

    /// The arc's height at its middle.
    float Amplitude;
    /// Whether the object turns to look along its movement.
    bool Rotate;
    /// Where the object stood when the helper was made.
    Engine::Vector3 StartPosition;

protected:
    /// The direction the arc rises in, for the target point `target`.
    virtual Engine::Vector3 CalculateNormal(Engine::Vector3 target) const = 0;
};

/// An arc whose normal is perpendicular to the flight and to a forward vector.
class MoveToTransformParabolaHelper final : public AMoveToTransformParabolaHelper
{
public:
    MoveToTransformParabolaHelper(const Engine::Ptr<Engine::Transform>& transform,
                                  const Engine::Ptr<Engine::Transform>& target, Engine::Vector3 forwardVector,
                                  float amplitude, bool rotate,
                                  std::function<Engine::Vector3(const Engine::Transform&)> targetMod);

protected:
    /// The normalised cross product of the flight and the forward vector; zero when they are parallel.
    Engine::Vector3 CalculateNormal(Engine::Vector3 target) const override;

private:
    Engine::Vector3 _forwardVector;
};

/// An arc along a given normal.
class MoveToTransformParabolaWithNormalHelper final : public AMoveToTransformParabolaHelper
{
public:
    MoveToTransformParabolaWithNormalHelper(const Engine::Ptr<Engine::Transform>& transform,
                                            const Engine::Ptr<Engine::Transform>& target, Engine::Vector3 normalVector,
                                            float amplitude, bool rotate,
                                            std::function<Engine::Vector3(const Engine::Transform&)> targetMod);

protected:
    /// The normal as given.
    Engine::Vector3 CalculateNormal(Engine::Vector3 target) const override;

private:
    Engine::Vector3 _normalVector;
};

} // namespace Vesk::ExtensionMethods
