#include "ui/tweens/actions/TransformTweenActions.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TransformTweens.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "ui/tweens/actions/ActionFields.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> TransformMoveTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    Engine::Vector3 end;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndValue, m_Target, [](const Engine::Transform& other) { return other.position(); }, end,
            "TransformMoveTweenAction"))
        return nullptr;
    return Engine::Tweens::DOMove(target, end, Duration(), m_Snapping);
}

void TransformMoveTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformMoveXTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    float end = 0.0f;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndValue, m_Target, [](const Engine::Transform& other) { return other.position().x; }, end,
            "TransformMoveXTweenAction"))
        return nullptr;
    return Engine::Tweens::DOMoveX(target, end, Duration(), m_Snapping);
}

void TransformMoveXTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformMoveYTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    float end = 0.0f;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndValue, m_Target, [](const Engine::Transform& other) { return other.position().y; }, end,
            "TransformMoveYTweenAction"))
        return nullptr;
    return Engine::Tweens::DOMoveY(target, end, Duration(), m_Snapping);
}

void TransformMoveYTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformMoveZTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    float end = 0.0f;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndValue, m_Target, [](const Engine::Transform& other) { return other.position().z; }, end,
            "TransformMoveZTweenAction"))
        return nullptr;
    return Engine::Tweens::DOMoveZ(target, end, Duration(), m_Snapping);
}

void TransformMoveZTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformLocalMoveTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalMove(target, m_EndValue, Duration(), m_Snapping);
}

void TransformLocalMoveTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformLocalMoveXTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalMoveX(target, m_EndValue, Duration(), m_Snapping);
}

void TransformLocalMoveXTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformLocalMoveYTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalMoveY(target, m_EndValue, Duration(), m_Snapping);
}

void TransformLocalMoveYTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformLocalMoveZTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalMoveZ(target, m_EndValue, Duration(), m_Snapping);
}

void TransformLocalMoveZTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformRelativeMoveTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOMove(target, target->position() + m_EndValue, Duration(), m_Snapping);
}

void TransformRelativeMoveTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformRelativeMoveXTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOMoveX(target, target->position().x + m_EndValue, Duration(), m_Snapping);
}

void TransformRelativeMoveXTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformRelativeMoveYTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOMoveY(target, target->position().y + m_EndValue, Duration(), m_Snapping);
}

void TransformRelativeMoveYTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformRelativeMoveZTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOMoveZ(target, target->position().z + m_EndValue, Duration(), m_Snapping);
}

void TransformRelativeMoveZTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformScaleTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOScale(target, m_EndValue, Duration());
}

void TransformScaleTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TransformScaleXTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOScaleX(target, m_EndValue, Duration());
}

void TransformScaleXTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TransformScaleYTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOScaleY(target, m_EndValue, Duration());
}

void TransformScaleYTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TransformScaleZTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOScaleZ(target, m_EndValue, Duration());
}

void TransformScaleZTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TransformJumpTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    Engine::Vector3 end;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndValue, m_Target, [](const Engine::Transform& other) { return other.position(); }, end,
            "TransformJumpTweenAction"))
        return nullptr;
    return Engine::Tweens::DOJump(target, end, m_JumpPower, m_NumJumps, Duration(), m_Snapping);
}

void TransformJumpTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_JumpPower", m_JumpPower, context);
    StateControls::AuthoredValueReader::Read(fields, "_NumJumps", m_NumJumps, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformLocalJumpTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalJump(target, m_EndValue, m_JumpPower, m_NumJumps, Duration(), m_Snapping);
}

void TransformLocalJumpTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_JumpPower", m_JumpPower, context);
    StateControls::AuthoredValueReader::Read(fields, "_NumJumps", m_NumJumps, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformRotateTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DORotate(target, m_EndValue, Duration(), m_RotateMode);
}

void TransformRotateTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_RotateMode", m_RotateMode, context);
}

Engine::Ptr<Engine::Tween> TransformRotateQuaternionTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DORotateQuaternion(target, m_EndValue, Duration());
}

void TransformRotateQuaternionTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    ActionFields::ReadQuaternion(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TransformLocalRotateTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalRotate(target, m_EndValue, Duration(), m_RotateMode);
}

void TransformLocalRotateTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_RotateMode", m_RotateMode, context);
}

Engine::Ptr<Engine::Tween>
TransformLocalRotateQuaternionTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOLocalRotateQuaternion(target, m_EndValue, Duration());
}

void TransformLocalRotateQuaternionTweenAction::ReadFields(const Engine::Json& fields,
                                                           Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    ActionFields::ReadQuaternion(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> TransformLookAtTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    Engine::Vector3 towards;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_Towards, m_Target, [](const Engine::Transform& other) { return other.position(); }, towards,
            "TransformLookAtTweenAction"))
        return nullptr;
    return Engine::Tweens::DOLookAt(target, towards, Duration(), m_AxisConstraint, m_UpVector);
}

void TransformLookAtTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_Towards", m_Towards, context);
    StateControls::AuthoredValueReader::Read(fields, "_AxisConstraint", m_AxisConstraint, context);
    StateControls::AuthoredValueReader::Read(fields, "_UpVector", m_UpVector, context);
}

Engine::Ptr<Engine::Tween> TransformPunchPositionTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOPunchPosition(target, m_Punch, Duration(), m_Vibrato, m_Elasticity, m_Snapping);
}

void TransformPunchPositionTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Punch", m_Punch, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Elasticity", m_Elasticity, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformPunchRotationTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOPunchRotation(target, m_Punch, Duration(), m_Vibrato, m_Elasticity);
}

void TransformPunchRotationTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Punch", m_Punch, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Elasticity", m_Elasticity, context);
}

Engine::Ptr<Engine::Tween> TransformPunchScaleTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOPunchScale(target, m_Punch, Duration(), m_Vibrato, m_Elasticity);
}

void TransformPunchScaleTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Punch", m_Punch, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Elasticity", m_Elasticity, context);
}

Engine::Ptr<Engine::Tween> TransformShakePositionTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOShakePosition(target, Duration(), m_Strength, m_Vibrato, m_Randomness, m_Snapping,
                                           m_FadeOut);
}

void TransformShakePositionTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Strength", m_Strength, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Randomness", m_Randomness, context);
    StateControls::AuthoredValueReader::Read(fields, "_FadeOut", m_FadeOut, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformShakeRotationTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOShakeRotation(target, Duration(), m_Strength, m_Vibrato, m_Randomness, m_FadeOut);
}

void TransformShakeRotationTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Strength", m_Strength, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Randomness", m_Randomness, context);
    StateControls::AuthoredValueReader::Read(fields, "_FadeOut", m_FadeOut, context);
}

Engine::Ptr<Engine::Tween> TransformShakeScaleTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOShakeScale(target, Duration(), m_Strength, m_Vibrato, m_Randomness, m_FadeOut);
}

void TransformShakeScaleTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Strength", m_Strength, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Randomness", m_Randomness, context);
    StateControls::AuthoredValueReader::Read(fields, "_FadeOut", m_FadeOut, context);
}

Engine::Ptr<Engine::Tween> TransformBlendableMoveByTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableMoveBy(target, m_EndValue, Duration(), m_Snapping);
}

void TransformBlendableMoveByTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
TransformBlendableLocalMoveByTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableLocalMoveBy(target, m_EndValue, Duration(), m_Snapping);
}

void TransformBlendableLocalMoveByTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformPathTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableLocalMoveBy(target, m_EndValue, Duration(), m_Snapping);
}

void TransformPathTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformBlendableRotateByTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableRotateBy(target, m_ByValue, Duration(), m_RotateMode);
}

void TransformBlendableRotateByTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_ByValue", m_ByValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_RotateMode", m_RotateMode, context);
}

Engine::Ptr<Engine::Tween>
TransformBlendableLocalRotateByTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableLocalRotateBy(target, m_ByValue, Duration(), m_RotateMode);
}

void TransformBlendableLocalRotateByTweenAction::ReadFields(const Engine::Json& fields,
                                                            Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_ByValue", m_ByValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_RotateMode", m_RotateMode, context);
}

Engine::Ptr<Engine::Tween> TransformBlendableScaleByTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableScaleBy(target, m_EndValue, Duration());
}

void TransformBlendableScaleByTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> TransformLocalPathTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableScaleBy(target, m_EndValue, Duration());
}

void TransformLocalPathTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

} // namespace Vesk::Tweens
