#pragma once

// Object actions on UI rectangles.

#include "data/snapshots/RectTransformSnapshot.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/RectTransform.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/PositionTargetType.h"

namespace Vesk::Tweens
{

/// Moves the anchored position (x and y of the end value, or the target rectangle's).
class RectTransformAnchorPosTweenAction final
    : public TweenObjectAction<RectTransformAnchorPosTweenAction, Engine::RectTransform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    Engine::Vector3 m_EndValue{};
    Engine::Weak<Engine::RectTransform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformAnchorPosXTweenAction final
    : public TweenObjectAction<RectTransformAnchorPosXTweenAction, Engine::RectTransform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    float m_EndXValue = 0.0f;
    Engine::Weak<Engine::RectTransform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformAnchorPosYTweenAction final
    : public TweenObjectAction<RectTransformAnchorPosYTweenAction, Engine::RectTransform>
{
public:
    PositionTargetType m_TargetType = PositionTargetType::Value;
    float m_EndYValue = 0.0f;
    Engine::Weak<Engine::RectTransform> m_Target{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Moves the anchored position by the offset from where it is when the tween is built.
class RectTransformRelativeMoveAnchorPosTweenAction final
    : public TweenObjectAction<RectTransformRelativeMoveAnchorPosTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformRelativeMoveAnchorPosXTweenAction final
    : public TweenObjectAction<RectTransformRelativeMoveAnchorPosXTweenAction, Engine::RectTransform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformRelativeMoveAnchorPosYTweenAction final
    : public TweenObjectAction<RectTransformRelativeMoveAnchorPosYTweenAction, Engine::RectTransform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformAnchorMinTweenAction final
    : public TweenObjectAction<RectTransformAnchorMinTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformAnchorMaxTweenAction final
    : public TweenObjectAction<RectTransformAnchorMaxTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformJumpAnchorPosTweenAction final
    : public TweenObjectAction<RectTransformJumpAnchorPosTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_EndValue{};
    float m_JumpPower = 0.0f;
    int m_NumJumps = 0;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformPivotTweenAction final
    : public TweenObjectAction<RectTransformPivotTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_EndValue{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformPivotXTweenAction final
    : public TweenObjectAction<RectTransformPivotXTweenAction, Engine::RectTransform>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformPivotYTweenAction final
    : public TweenObjectAction<RectTransformPivotYTweenAction, Engine::RectTransform>
{
public:
    float m_EndValue = 0.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformPunchAnchorPosTweenAction final
    : public TweenObjectAction<RectTransformPunchAnchorPosTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_Punch{};
    int m_Vibrato = 10;
    float m_Elasticity = 1.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformShakeAnchorPosTweenAction final
    : public TweenObjectAction<RectTransformShakeAnchorPosTweenAction, Engine::RectTransform>
{
public:
    float m_Strength = 3.0f;
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformSizeDeltaTweenAction final
    : public TweenObjectAction<RectTransformSizeDeltaTweenAction, Engine::RectTransform>
{
public:
    Engine::Vector2 m_EndValue{};
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Changes the x of the size delta, the y left as it is.
class RectTransformSizeDeltaWidthTweenAction final
    : public TweenObjectAction<RectTransformSizeDeltaWidthTweenAction, Engine::RectTransform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

class RectTransformSizeDeltaHeightTweenAction final
    : public TweenObjectAction<RectTransformSizeDeltaHeightTweenAction, Engine::RectTransform>
{
public:
    float m_EndValue = 0.0f;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Morphs the rectangle to the snapshot (no tween without one).
class RectTransformSnapshotPreset final : public TweenObjectAction<RectTransformSnapshotPreset, Engine::RectTransform>
{
public:
    Engine::Ptr<DataStructures::RectTransformSnapshot> m_Snapshot{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RectTransform>& target) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Tweens
