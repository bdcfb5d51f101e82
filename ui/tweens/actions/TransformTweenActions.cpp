#include "ui/tweens/actions/TransformTweenActions.h"

#include "platform/assets/AssetLoadContext.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::Tweens
{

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
    Vesk::Utils::ReadAssetValue(fields, "_TargetType", m_TargetType, context);
    Vesk::Utils::ReadAssetValue(fields, "_EndValue", m_EndValue, context);
    Vesk::Utils::ReadAssetValue(fields, "_JumpPower", m_JumpPower, context);
    Vesk::Utils::ReadAssetValue(fields, "_NumJumps", m_NumJumps, context);
    Vesk::Utils::ReadAssetValue(fields, "_Snapping", m_Snapping, context);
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
    Vesk::Utils::ReadAssetValue(fields, "_TargetType", m_TargetType, context);
    Vesk::Utils::ReadAssetValue(fields, "_Towards", m_Towards, context);
    Vesk::Utils::ReadAssetValue(fields, "_AxisConstraint", m_AxisConstraint, context);
    Vesk::Utils::ReadAssetValue(fields, "_UpVector", m_UpVector, context);
}

Engine::Ptr<Engine::Tween> TransformBlendableScaleByTweenAction::GetTween(const Engine::Ptr<Engine::Transform>& target)
{
    return Engine::Tweens::DOBlendableScaleBy(target, m_EndValue, Duration());
}

} // namespace Vesk::Tweens
