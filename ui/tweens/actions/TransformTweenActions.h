#pragma once

// Object actions on transforms.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenOptions.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/PositionTargetType.h"

namespace Vesk::Tweens
{

/// Moves the world position to the end value (or to the target object's position at build time).
class TransformMoveTweenAction final : public TweenObjectAction<TransformMoveTweenAction, Engine::Transform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    Engine::Vector3 m_EndValue{};
    Engine::Weak<Engine::Transform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// One axis of the world position.
class TransformMoveXTweenAction final : public TweenObjectAction<TransformMoveXTweenAction, Engine::Transform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    float m_EndValue = 0.0f;
    Engine::Weak<Engine::Transform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformMoveYTweenAction final : public TweenObjectAction<TransformMoveYTweenAction, Engine::Transform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    float m_EndValue = 0.0f;
    Engine::Weak<Engine::Transform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformMoveZTweenAction final : public TweenObjectAction<TransformMoveZTweenAction, Engine::Transform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    float m_EndValue = 0.0f;
    Engine::Weak<Engine::Transform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Moves the local position.
class TransformLocalMoveTweenAction final : public TweenObjectAction<TransformLocalMoveTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformLocalMoveXTweenAction final : public TweenObjectAction<TransformLocalMoveXTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformLocalMoveYTweenAction final : public TweenObjectAction<TransformLocalMoveYTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformLocalMoveZTweenAction final : public TweenObjectAction<TransformLocalMoveZTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Moves the world position by the offset from where it is when the tween is built.
class TransformRelativeMoveTweenAction final
    : public TweenObjectAction<TransformRelativeMoveTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformRelativeMoveXTweenAction final
    : public TweenObjectAction<TransformRelativeMoveXTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformRelativeMoveYTweenAction final
    : public TweenObjectAction<TransformRelativeMoveYTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformRelativeMoveZTweenAction final
    : public TweenObjectAction<TransformRelativeMoveZTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Scales the local scale.
class TransformScaleTweenAction final : public TweenObjectAction<TransformScaleTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformScaleXTweenAction final : public TweenObjectAction<TransformScaleXTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformScaleYTweenAction final : public TweenObjectAction<TransformScaleYTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformScaleZTweenAction final : public TweenObjectAction<TransformScaleZTweenAction, Engine::Transform>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Jumps the world position to the end value.
class TransformJumpTweenAction final : public TweenObjectAction<TransformJumpTweenAction, Engine::Transform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    Engine::Vector3 m_EndValue{};
    Engine::Weak<Engine::Transform> m_Target{};
    float m_JumpPower = 0.0f;
    int m_NumJumps = 0;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformLocalJumpTweenAction final : public TweenObjectAction<TransformLocalJumpTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    float m_JumpPower = 0.0f;
    int m_NumJumps = 0;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Turns the world rotation to the angles.
class TransformRotateTweenAction final : public TweenObjectAction<TransformRotateTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    Engine::RotateMode m_RotateMode = Engine::RotateMode::Fast;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformRotateQuaternionTweenAction final
    : public TweenObjectAction<TransformRotateQuaternionTweenAction, Engine::Transform>
{
public:
    Engine::Quaternion m_EndValue = Engine::Quaternion::identity();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformLocalRotateTweenAction final
    : public TweenObjectAction<TransformLocalRotateTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    Engine::RotateMode m_RotateMode = Engine::RotateMode::Fast;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformLocalRotateQuaternionTweenAction final
    : public TweenObjectAction<TransformLocalRotateQuaternionTweenAction, Engine::Transform>
{
public:
    Engine::Quaternion m_EndValue = Engine::Quaternion::identity();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Turns to look at the point (or at the target object).
class TransformLookAtTweenAction final : public TweenObjectAction<TransformLookAtTweenAction, Engine::Transform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    Engine::Vector3 m_Towards{};
    Engine::Weak<Engine::Transform> m_Target{};
    Engine::AxisConstraint m_AxisConstraint = Engine::AxisConstraint::None;
    Engine::Vector3 m_UpVector = Engine::Vector3::up();

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Punches the position and back.
class TransformPunchPositionTweenAction final
    : public TweenObjectAction<TransformPunchPositionTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_Punch{};
    int m_Vibrato = 10;
    float m_Elasticity = 1.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformPunchRotationTweenAction final
    : public TweenObjectAction<TransformPunchRotationTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_Punch{};
    int m_Vibrato = 10;
    float m_Elasticity = 1.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformPunchScaleTweenAction final : public TweenObjectAction<TransformPunchScaleTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_Punch{};
    int m_Vibrato = 10;
    float m_Elasticity = 1.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Shakes the position around where it is.
class TransformShakePositionTweenAction final
    : public TweenObjectAction<TransformShakePositionTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_Strength = Engine::Vector3(3.0f, 3.0f, 3.0f);
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformShakeRotationTweenAction final
    : public TweenObjectAction<TransformShakeRotationTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_Strength = Engine::Vector3(3.0f, 3.0f, 3.0f);
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformShakeScaleTweenAction final : public TweenObjectAction<TransformShakeScaleTweenAction, Engine::Transform>
{
public:
    float m_Strength = 3.0f;
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Moves the world position by the vector, adding up with other moves.
class TransformBlendableMoveByTweenAction final
    : public TweenObjectAction<TransformBlendableMoveByTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformBlendableLocalMoveByTweenAction final
    : public TweenObjectAction<TransformBlendableLocalMoveByTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// A blendable move of the local position by the vector (the same tween as the blendable local move).
class TransformPathTweenAction final : public TweenObjectAction<TransformPathTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformBlendableRotateByTweenAction final
    : public TweenObjectAction<TransformBlendableRotateByTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_ByValue{};
    Engine::RotateMode m_RotateMode = Engine::RotateMode::Fast;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class TransformBlendableLocalRotateByTweenAction final
    : public TweenObjectAction<TransformBlendableLocalRotateByTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_ByValue{};
    Engine::RotateMode m_RotateMode = Engine::RotateMode::Fast;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the local scale by the vector, adding up with other changes (scales never snap).
class TransformBlendableScaleByTweenAction final
    : public TweenObjectAction<TransformBlendableScaleByTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// A blendable change of the local scale by the vector.
class TransformLocalPathTweenAction final : public TweenObjectAction<TransformLocalPathTweenAction, Engine::Transform>
{
public:
    Engine::Vector3 m_EndValue{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
