/*
 * Binds rectangle properties to tweens, mostly through template arguments. An action built on
 * ShortcutTweenAction names its target type, its field holders and a tween callable, and the
 * inherited GetTween calls that with the target, the main field, the duration and then the extra
 * fields, in that order. The position actions are also given a reader of the current anchored
 * position. The snapshot preset has no such callable and overrides GetTween and ReadFields itself.
 */
#pragma once

// Object actions on UI rectangles.

#include "data/snapshots/RectTransformSnapshot.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/RectTransformTweens.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/MotionTweenActions.h"
#include "ui/tweens/actions/PropertyTweens.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"

namespace Vesk::Tweens
{

/// Moves the anchored position (x and y of the end value, or the target rectangle's).
class RectTransformAnchorPosTweenAction final
    : public PositionTweenAction<
          RectTransformAnchorPosTweenAction, Engine::RectTransform, ActionFields::EndValueField<Engine::Vector3>,
          PropertyTweens::Value<&Engine::RectTransform::anchoredPosition>{}, &Engine::Tweens::DOAnchorPos>
{
};

// Moves the anchored x alone. Axis 0 makes the reader return one component, so a rectangle at (30,
// 40) reads as 30.
class RectTransformAnchorPosXTweenAction final
    : public PositionTweenAction<
          RectTransformAnchorPosXTweenAction, Engine::RectTransform, ActionFields::EndXValueField,
          PropertyTweens::Value<&Engine::RectTransform::anchoredPosition, 0>{}, &Engine::Tweens::DOAnchorPosX>
{
};

// Moves the anchored y alone, through axis 1: a rectangle at (30, 40) reads as 40.
class RectTransformAnchorPosYTweenAction final
    : public PositionTweenAction<
          RectTransformAnchorPosYTweenAction, Engine::RectTransform, ActionFields::EndYValueField,
          PropertyTweens::Value<&Engine::RectTransform::anchoredPosition, 1>{}, &Engine::Tweens::DOAnchorPosY>
{
};

/// Moves the anchored position by the offset from where it is when the tween is built.
class RectTransformRelativeMoveAnchorPosTweenAction final
    : public RelativeMoveTweenAction<RectTransformRelativeMoveAnchorPosTweenAction, Engine::RectTransform,
                                     Engine::Vector2, PropertyTweens::Value<&Engine::RectTransform::anchoredPosition>{},
                                     &Engine::Tweens::DOAnchorPos>
{
};

// Offsets the anchored x. The value type is float and not Vector2 because the axis reader yields a
// single component; the two have to change together.
class RectTransformRelativeMoveAnchorPosXTweenAction final
    : public RelativeMoveTweenAction<RectTransformRelativeMoveAnchorPosXTweenAction, Engine::RectTransform, float,
                                     PropertyTweens::Value<&Engine::RectTransform::anchoredPosition, 0>{},
                                     &Engine::Tweens::DOAnchorPosX>
{
};

// Offsets the anchored y, with axis 1 in the reader matching the Y shortcut. A mismatch would
// still compile, as both axes are floats.
class RectTransformRelativeMoveAnchorPosYTweenAction final
    : public RelativeMoveTweenAction<RectTransformRelativeMoveAnchorPosYTweenAction, Engine::RectTransform, float,
                                     PropertyTweens::Value<&Engine::RectTransform::anchoredPosition, 1>{},
                                     &Engine::Tweens::DOAnchorPosY>
{
};

// Tweens the minimum anchor. The type of m_EndValue is deduced from the second parameter of
// DOAnchorMin, and the snapping flag is passed after the duration.
class RectTransformAnchorMinTweenAction final
    : public SnappingTweenAction<RectTransformAnchorMinTweenAction, &Engine::Tweens::DOAnchorMin>
{
};

// Tweens the maximum anchor and leaves the minimum to its own action, so moving both takes two
// actions.
class RectTransformAnchorMaxTweenAction final
    : public SnappingTweenAction<RectTransformAnchorMaxTweenAction, &Engine::Tweens::DOAnchorMax>
{
};

// Makes the anchored position jump, with Vector2 as the value type because an anchored position
// has no z.
class RectTransformJumpAnchorPosTweenAction final
    : public JumpTweenAction<RectTransformJumpAnchorPosTweenAction, Engine::RectTransform, Engine::Vector2,
                             &Engine::Tweens::DOJumpAnchorPos>
{
};

// Tweens the whole pivot. DOPivot is called through a function pointer with the target, end value
// and duration, so this action has no snapping field.
class RectTransformPivotTweenAction final
    : public EndValueTweenAction<RectTransformPivotTweenAction, &Engine::Tweens::DOPivot>
{
};

// Tweens the pivot's x; the end value takes its type from the DOPivotX signature.
class RectTransformPivotXTweenAction final
    : public EndValueTweenAction<RectTransformPivotXTweenAction, &Engine::Tweens::DOPivotX>
{
};

// Tweens the pivot's y, the counterpart of the x action.
class RectTransformPivotYTweenAction final
    : public EndValueTweenAction<RectTransformPivotYTweenAction, &Engine::Tweens::DOPivotY>
{
};

// Punches the anchored position by a Vector2, with the snapping flag as an extra field.
class RectTransformPunchAnchorPosTweenAction final
    : public PunchTweenAction<RectTransformPunchAnchorPosTweenAction, Engine::RectTransform, Engine::Vector2,
                              &Engine::Tweens::DOPunchAnchorPos, ActionFields::SnappingField>
{
};

// Shakes the anchored position. The value type is one float where the punch has a Vector2, so x
// and y get no separate amounts.
class RectTransformShakeAnchorPosTweenAction final
    : public ShakeTweenAction<RectTransformShakeAnchorPosTweenAction, Engine::RectTransform, float,
                              &Engine::Tweens::DOShakeAnchorPos, ActionFields::SnappingField>
{
};

// Tweens both components of the size delta at once, towards one end value.
class RectTransformSizeDeltaTweenAction final
    : public SnappingTweenAction<RectTransformSizeDeltaTweenAction, &Engine::Tweens::DOSizeDelta>
{
};

/// Changes the x of the size delta, the y left as it is.
class RectTransformSizeDeltaWidthTweenAction final
    : public ShortcutTweenAction<
          RectTransformSizeDeltaWidthTweenAction, Engine::RectTransform,
          PropertyTweens::Component<&Engine::RectTransform::sizeDelta, &Engine::RectTransform::SetSizeDelta, 0>{},
          ActionFields::EndValueField<float>, ActionFields::SnappingField>
{
};

// Changes the y of the size delta. Component reads the whole vector again at each write, so this
// can run beside the width action: from (100, 50), a width write of 120 and then a height write of
// 60 leave (120, 60).
class RectTransformSizeDeltaHeightTweenAction final
    : public ShortcutTweenAction<
          RectTransformSizeDeltaHeightTweenAction, Engine::RectTransform,
          PropertyTweens::Component<&Engine::RectTransform::sizeDelta, &Engine::RectTransform::SetSizeDelta, 1>{},
          ActionFields::EndValueField<float>, ActionFields::SnappingField>
{
};

/// Morphs the rectangle to the snapshot (no tween without one).
class RectTransformSnapshotPreset final : public TweenObjectAction<RectTransformSnapshotPreset, Engine::RectTransform>
{
public:
    // Read from "_Snapshot"; null until it is read or assigned.
    Engine::Ptr<DataStructures::RectTransformSnapshot> m_Snapshot{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
