#pragma once

// Object actions on transforms.

#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenOptions.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/MotionTweenActions.h"
#include "ui/tweens/actions/PositionTargetType.h"
#include "ui/tweens/actions/PropertyTweens.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"

namespace Vesk::Tweens
{

/// Moves the world position to the end value (or to the target object's position at build time).
class TransformMoveTweenAction final
    : public PositionTweenAction<TransformMoveTweenAction, Engine::Transform,
                                 ActionFields::EndValueField<Engine::Vector3>,
                                 PropertyTweens::Value<&Engine::Transform::position>{}, &Engine::Tweens::DOMove>
{
};

/// One axis of the world position.
class TransformMoveXTweenAction final
    : public PositionTweenAction<TransformMoveXTweenAction, Engine::Transform, ActionFields::EndValueField<float>,
                                 PropertyTweens::Value<&Engine::Transform::position, 0>{}, &Engine::Tweens::DOMoveX>
{
};

class TransformMoveYTweenAction final
    : public PositionTweenAction<TransformMoveYTweenAction, Engine::Transform, ActionFields::EndValueField<float>,
                                 PropertyTweens::Value<&Engine::Transform::position, 1>{}, &Engine::Tweens::DOMoveY>
{
};

class TransformMoveZTweenAction final
    : public PositionTweenAction<TransformMoveZTweenAction, Engine::Transform, ActionFields::EndValueField<float>,
                                 PropertyTweens::Value<&Engine::Transform::position, 2>{}, &Engine::Tweens::DOMoveZ>
{
};

/// Moves the local position.
class TransformLocalMoveTweenAction final
    : public SnappingTweenAction<TransformLocalMoveTweenAction, &Engine::Tweens::DOLocalMove>
{
};

class TransformLocalMoveXTweenAction final
    : public SnappingTweenAction<TransformLocalMoveXTweenAction, &Engine::Tweens::DOLocalMoveX>
{
};

class TransformLocalMoveYTweenAction final
    : public SnappingTweenAction<TransformLocalMoveYTweenAction, &Engine::Tweens::DOLocalMoveY>
{
};

class TransformLocalMoveZTweenAction final
    : public SnappingTweenAction<TransformLocalMoveZTweenAction, &Engine::Tweens::DOLocalMoveZ>
{
};

/// Moves the world position by the offset from where it is when the tween is built.
class TransformRelativeMoveTweenAction final
    : public RelativeMoveTweenAction<TransformRelativeMoveTweenAction, Engine::Transform, Engine::Vector3,
                                     PropertyTweens::Value<&Engine::Transform::position>{}, &Engine::Tweens::DOMove>
{
};

class TransformRelativeMoveXTweenAction final
    : public RelativeMoveTweenAction<TransformRelativeMoveXTweenAction, Engine::Transform, float,
                                     PropertyTweens::Value<&Engine::Transform::position, 0>{}, &Engine::Tweens::DOMoveX>
{
};

class TransformRelativeMoveYTweenAction final
    : public RelativeMoveTweenAction<TransformRelativeMoveYTweenAction, Engine::Transform, float,
                                     PropertyTweens::Value<&Engine::Transform::position, 1>{}, &Engine::Tweens::DOMoveY>
{
};

class TransformRelativeMoveZTweenAction final
    : public RelativeMoveTweenAction<TransformRelativeMoveZTweenAction, Engine::Transform, float,
                                     PropertyTweens::Value<&Engine::Transform::position, 2>{}, &Engine::Tweens::DOMoveZ>
{
};

/// Scales the local scale.
class TransformScaleTweenAction final
    : public EndValueTweenAction<TransformScaleTweenAction,
                                 Shortcut<Engine::Transform, Engine::Vector3>(&Engine::Tweens::DOScale)>
{
};

class TransformScaleXTweenAction final
    : public EndValueTweenAction<TransformScaleXTweenAction, &Engine::Tweens::DOScaleX>
{
};

class TransformScaleYTweenAction final
    : public EndValueTweenAction<TransformScaleYTweenAction, &Engine::Tweens::DOScaleY>
{
};

class TransformScaleZTweenAction final
    : public EndValueTweenAction<TransformScaleZTweenAction, &Engine::Tweens::DOScaleZ>
{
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

class TransformLocalJumpTweenAction final : public JumpTweenAction<TransformLocalJumpTweenAction, Engine::Transform,
                                                                   Engine::Vector3, &Engine::Tweens::DOLocalJump>
{
};

/// Turns the world rotation to the angles.
class TransformRotateTweenAction final
    : public ShortcutTweenAction<TransformRotateTweenAction, Engine::Transform, &Engine::Tweens::DORotate,
                                 ActionFields::EndValueField<Engine::Vector3>, ActionFields::RotateModeField>
{
};

class TransformRotateQuaternionTweenAction final
    : public ShortcutTweenAction<TransformRotateQuaternionTweenAction, Engine::Transform,
                                 &Engine::Tweens::DORotateQuaternion, ActionFields::EndRotationField>
{
};

class TransformLocalRotateTweenAction final
    : public ShortcutTweenAction<TransformLocalRotateTweenAction, Engine::Transform, &Engine::Tweens::DOLocalRotate,
                                 ActionFields::EndValueField<Engine::Vector3>, ActionFields::RotateModeField>
{
};

class TransformLocalRotateQuaternionTweenAction final
    : public ShortcutTweenAction<TransformLocalRotateQuaternionTweenAction, Engine::Transform,
                                 &Engine::Tweens::DOLocalRotateQuaternion, ActionFields::EndRotationField>
{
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
    : public PunchTweenAction<TransformPunchPositionTweenAction, Engine::Transform, Engine::Vector3,
                              &Engine::Tweens::DOPunchPosition, ActionFields::SnappingField>
{
};

class TransformPunchRotationTweenAction final
    : public PunchTweenAction<TransformPunchRotationTweenAction, Engine::Transform, Engine::Vector3,
                              &Engine::Tweens::DOPunchRotation>
{
};

class TransformPunchScaleTweenAction final : public PunchTweenAction<TransformPunchScaleTweenAction, Engine::Transform,
                                                                     Engine::Vector3, &Engine::Tweens::DOPunchScale>
{
};

/// Shakes the position around where it is.
class TransformShakePositionTweenAction final
    : public ShakeTweenAction<TransformShakePositionTweenAction, Engine::Transform, Engine::Vector3,
                              Shortcut<Engine::Transform>(&Engine::Tweens::DOShakePosition),
                              ActionFields::SnappingField>
{
};

class TransformShakeRotationTweenAction final
    : public ShakeTweenAction<TransformShakeRotationTweenAction, Engine::Transform, Engine::Vector3,
                              Shortcut<Engine::Transform>(&Engine::Tweens::DOShakeRotation)>
{
};

class TransformShakeScaleTweenAction final
    : public ShakeTweenAction<TransformShakeScaleTweenAction, Engine::Transform, float, &Engine::Tweens::DOShakeScale>
{
};

/// Moves the world position by the vector, adding up with other moves.
class TransformBlendableMoveByTweenAction final
    : public SnappingTweenAction<TransformBlendableMoveByTweenAction, &Engine::Tweens::DOBlendableMoveBy>
{
};

class TransformBlendableLocalMoveByTweenAction final
    : public SnappingTweenAction<TransformBlendableLocalMoveByTweenAction, &Engine::Tweens::DOBlendableLocalMoveBy>
{
};

/// A blendable move of the local position by the vector (the same tween as the blendable local move).
class TransformPathTweenAction final
    : public SnappingTweenAction<TransformPathTweenAction, &Engine::Tweens::DOBlendableLocalMoveBy>
{
};

class TransformBlendableRotateByTweenAction final
    : public ShortcutTweenAction<TransformBlendableRotateByTweenAction, Engine::Transform,
                                 &Engine::Tweens::DOBlendableRotateBy, ActionFields::ByValueField<Engine::Vector3>,
                                 ActionFields::RotateModeField>
{
};

class TransformBlendableLocalRotateByTweenAction final
    : public ShortcutTweenAction<TransformBlendableLocalRotateByTweenAction, Engine::Transform,
                                 &Engine::Tweens::DOBlendableLocalRotateBy, ActionFields::ByValueField<Engine::Vector3>,
                                 ActionFields::RotateModeField>
{
};

/// Changes the local scale by the vector, adding up with other changes (scales never snap).
class TransformBlendableScaleByTweenAction final
    : public FieldsTweenAction<TransformBlendableScaleByTweenAction, Engine::Transform,
                               ActionFields::EndValueField<Engine::Vector3>, ActionFields::SnappingField>
{
public:
    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Transform>& target) override;
};

/// A blendable change of the local scale by the vector.
class TransformLocalPathTweenAction final
    : public EndValueTweenAction<TransformLocalPathTweenAction, &Engine::Tweens::DOBlendableScaleBy>
{
};

} // namespace Vesk::Tweens
