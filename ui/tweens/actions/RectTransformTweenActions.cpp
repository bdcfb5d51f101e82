#include "ui/tweens/actions/RectTransformTweenActions.h"

#include "data/snapshots/RectTransformSnapshotExtensions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/RectTransformTweens.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> RectTransformAnchorPosTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    Engine::Vector2 end;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, Engine::Vector2(m_EndValue.x, m_EndValue.y), m_Target,
            [](const Engine::RectTransform& other) { return other.anchoredPosition(); }, end,
            "RectTransformAnchorPosTweenAction"))
        return nullptr;
    return Engine::Tweens::DOAnchorPos(target, end, Duration(), m_Snapping);
}

void RectTransformAnchorPosTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformAnchorPosXTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    float end = 0.0f;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndXValue, m_Target,
            [](const Engine::RectTransform& other) { return other.anchoredPosition().x; }, end,
            "RectTransformAnchorPosXTweenAction"))
        return nullptr;
    return Engine::Tweens::DOAnchorPosX(target, end, Duration(), m_Snapping);
}

void RectTransformAnchorPosXTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndXValue", m_EndXValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformAnchorPosYTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    float end = 0.0f;
    if (!PositionTargets::ResolveEndValue(
            m_TargetType, m_EndYValue, m_Target,
            [](const Engine::RectTransform& other) { return other.anchoredPosition().y; }, end,
            "RectTransformAnchorPosYTweenAction"))
        return nullptr;
    return Engine::Tweens::DOAnchorPosY(target, end, Duration(), m_Snapping);
}

void RectTransformAnchorPosYTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_TargetType", m_TargetType, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndYValue", m_EndYValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformRelativeMoveAnchorPosTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOAnchorPos(target, target->anchoredPosition() + m_EndValue, Duration(), m_Snapping);
}

void RectTransformRelativeMoveAnchorPosTweenAction::ReadFields(const Engine::Json& fields,
                                                               Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformRelativeMoveAnchorPosXTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOAnchorPosX(target, target->anchoredPosition().x + m_EndValue, Duration(), m_Snapping);
}

void RectTransformRelativeMoveAnchorPosXTweenAction::ReadFields(const Engine::Json& fields,
                                                                Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformRelativeMoveAnchorPosYTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOAnchorPosY(target, target->anchoredPosition().y + m_EndValue, Duration(), m_Snapping);
}

void RectTransformRelativeMoveAnchorPosYTweenAction::ReadFields(const Engine::Json& fields,
                                                                Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> RectTransformAnchorMinTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOAnchorMin(target, m_EndValue, Duration(), m_Snapping);
}

void RectTransformAnchorMinTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> RectTransformAnchorMaxTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOAnchorMax(target, m_EndValue, Duration(), m_Snapping);
}

void RectTransformAnchorMaxTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformJumpAnchorPosTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOJumpAnchorPos(target, m_EndValue, m_JumpPower, m_NumJumps, Duration(), m_Snapping);
}

void RectTransformJumpAnchorPosTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_JumpPower", m_JumpPower, context);
    StateControls::AuthoredValueReader::Read(fields, "_NumJumps", m_NumJumps, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> RectTransformPivotTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOPivot(target, m_EndValue, Duration());
}

void RectTransformPivotTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> RectTransformPivotXTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOPivotX(target, m_EndValue, Duration());
}

void RectTransformPivotXTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> RectTransformPivotYTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOPivotY(target, m_EndValue, Duration());
}

void RectTransformPivotYTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween>
RectTransformPunchAnchorPosTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOPunchAnchorPos(target, m_Punch, Duration(), m_Vibrato, m_Elasticity, m_Snapping);
}

void RectTransformPunchAnchorPosTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Punch", m_Punch, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Elasticity", m_Elasticity, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformShakeAnchorPosTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOShakeAnchorPos(target, Duration(), m_Strength, m_Vibrato, m_Randomness, m_Snapping,
                                            m_FadeOut);
}

void RectTransformShakeAnchorPosTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_Strength", m_Strength, context);
    StateControls::AuthoredValueReader::Read(fields, "_Vibrato", m_Vibrato, context);
    StateControls::AuthoredValueReader::Read(fields, "_Randomness", m_Randomness, context);
    StateControls::AuthoredValueReader::Read(fields, "_FadeOut", m_FadeOut, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> RectTransformSizeDeltaTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return Engine::Tweens::DOSizeDelta(target, m_EndValue, Duration(), m_Snapping);
}

void RectTransformSizeDeltaTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformSizeDeltaWidthTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RectTransform& rect) { return rect.sizeDelta().x; },
        [](Engine::RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.sizeDelta().y}); }, m_EndValue,
        Duration(), m_Snapping);
}

void RectTransformSizeDeltaWidthTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween>
RectTransformSizeDeltaHeightTweenAction::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RectTransform& rect) { return rect.sizeDelta().y; },
        [](Engine::RectTransform& rect, float height) { rect.SetSizeDelta({rect.sizeDelta().x, height}); }, m_EndValue,
        Duration(), m_Snapping);
}

void RectTransformSizeDeltaHeightTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
    StateControls::AuthoredValueReader::Read(fields, "_Snapping", m_Snapping, context);
}

Engine::Ptr<Engine::Tween> RectTransformSnapshotPreset::GetTween(const Engine::Ptr<Engine::RectTransform>& target)
{
    if (!m_Snapshot)
        return nullptr;
    return DataStructures::RectTransformSnapshotExtensions::DOMorph(target, m_Snapshot, Duration());
}

void RectTransformSnapshotPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    ActionFields::ReadOwned(fields, "_Snapshot", m_Snapshot, context);
}

} // namespace Vesk::Tweens
