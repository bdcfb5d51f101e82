#pragma once

#include "platform/json/JsonFwd.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/EnumRange.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::Tweens
{

/// Whether an ease bundle eases by an ease function or by a curve.
enum class EaseType
{
    Ease = 0,
    Curve = 1,
};
} // namespace Vesk::Tweens

template <> struct Engine::EnumRange<Vesk::Tweens::EaseType>
{
    static constexpr Vesk::Tweens::EaseType First = Vesk::Tweens::EaseType::Ease;
    static constexpr Vesk::Tweens::EaseType Last = Vesk::Tweens::EaseType::Curve;
};

namespace Vesk::Tweens
{

/// The authored ease of a tween: an ease function with its amplitude, period, overshoot or flash settings, or a
/// curve.
class EaseBundle
{
public:
    /// Linear (an unset ease function).
    EaseBundle() = default;
    /// Eases by `ease`.
    explicit EaseBundle(Engine::Ease ease) : m_Ease(ease) {}
    /// Eases by `curve`.
    explicit EaseBundle(Engine::AnimationCurve curve) : m_EaseType(EaseType::Curve), m_Curve(std::move(curve)) {}

    /// Function or curve ("_EaseType").
    EaseType GetEaseType() const { return m_EaseType; }
    /// The curve ("_Curve").
    const Engine::AnimationCurve& AnimationCurve() const { return m_Curve; }
    /// The ease function ("_Ease"); unset reads as linear.
    Engine::Ease EaseFunction() const { return m_Ease == Engine::Ease::Unset ? Engine::Ease::Linear : m_Ease; }
    /// An elastic ease function (false for a curve).
    bool IsElasticEase() const { return m_EaseType == EaseType::Ease && Engine::IsElasticEase(EaseFunction()); }
    /// A back ease function (false for a curve).
    bool IsBackEase() const { return m_EaseType == EaseType::Ease && Engine::IsBackEase(EaseFunction()); }
    /// A flash ease function (false for a curve).
    bool IsFlashEase() const { return m_EaseType == EaseType::Ease && Engine::IsFlashEase(EaseFunction()); }

    /// Sets the amplitude and period of elastic eases.
    void SetElastic(float amplitude, float period)
    {
        m_Amplitude = amplitude;
        m_Period = period;
    }
    /// Sets the overshoot of back eases.
    void SetOvershoot(float overshoot) { m_Overshoot = overshoot; }
    /// Sets the number and power of flashes.
    void SetFlash(int count, float power)
    {
        m_Count = count;
        m_Power = power;
    }

    /// Sets this ease on `tween`; the same tween. ArgumentOutOfRangeException for an unknown ease type.
    Engine::Tween& SetEase(Engine::Tween& tween) const;
    /// The ease inverted: a function by its mirror (in to out and back), a curve flipped in both axes.
    /// ArgumentOutOfRangeException for an unknown ease type.
    void Invert();

    /// Reads "_EaseType", "_Ease", "_Curve" ({"keys": [{"time", "value", "inTangent", "outTangent"}]}),
    /// "_Amplitude", "_Period", "_Overshoot", "_Count" and "_Power".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

private:
    EaseType m_EaseType = EaseType::Ease;
    Engine::Ease m_Ease = Engine::Ease::Unset;
    Engine::AnimationCurve m_Curve;
    float m_Amplitude = 1.70158f;
    float m_Period = 0.0f;
    float m_Overshoot = 1.70158f;
    int m_Count = 1;
    float m_Power = 0.0f;
};

} // namespace Vesk::Tweens
