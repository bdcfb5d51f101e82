#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/EnumRange.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Ease.h"

namespace Engine
{
class Component;
class RectTransform;
class Tween;
} // namespace Engine

namespace Vesk::CustomUI
{

class EnhancedRadialLayout;
class RadialLayoutElement;

/// Spins the rotating part of a radial layout (a wheel) several turns and stops it on a segment.
class RadialLayoutRotator : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// How the spin eases.
    enum class RotationEaseType : int32_t
    {
        /// One of the tween library's eases.
        Ease = 0,
        /// An authored curve.
        AnimationCurve = 1,
    };

    /// The rect that turns.
    Engine::Ptr<Engine::RectTransform> RotatingPart() const { return m_RotatingPart.lock(); }
    void SetRotatingPart(const Engine::Ptr<Engine::RectTransform>& part) { m_RotatingPart = part; }
    /// The layout whose elements are the segments.
    Engine::Ptr<EnhancedRadialLayout> RadialLayout() const { return m_RadialLayout.lock(); }
    void SetRadialLayout(const Engine::Ptr<EnhancedRadialLayout>& layout) { m_RadialLayout = layout; }
    RotationEaseType GetRotationEaseType() const { return m_RotationEaseType; }
    void SetRotationEaseType(RotationEaseType value) { m_RotationEaseType = value; }
    Engine::Ease RotationEase() const { return m_RotationEase; }
    void SetRotationEase(Engine::Ease value) { m_RotationEase = value; }
    const Engine::AnimationCurve& RotationCurve() const { return m_RotationCurve; }
    void SetRotationCurve(Engine::AnimationCurve curve) { m_RotationCurve = std::move(curve); }
    /// True to spin clockwise.
    bool Clockwise() const { return m_Clockwise; }
    void SetClockwise(bool value) { m_Clockwise = value; }
    /// Seconds a spin takes (default 2).
    float SpinDuration() const { return m_SpinDuration; }
    void SetSpinDuration(float value) { m_SpinDuration = value; }
    /// Whole turns before the stop (default 3).
    float SpinRotations() const { return m_SpinRotations; }
    void SetSpinRotations(float value) { m_SpinRotations = value; }
    /// Degrees kept clear of a segment's edges when picking where it stops (default 2).
    float AngleSafeZone() const { return m_AngleSafeZone; }
    void SetAngleSafeZone(float value) { m_AngleSafeZone = value; }
    /// True to spin on unscaled time (default).
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { m_IgnoreTimeScale = value; }

    /// Spins to a random angle inside the segment of the layout's element `index` (clear of its edges).
    void RotateToSegment(int32_t index);
    /// Spins to the segment of `element`.
    void RotateToSegment(const Engine::Ptr<RadialLayoutElement>& element);
    /// Spins to the segment of the element on `component`'s object.
    void RotateToSegment(const Engine::Ptr<Engine::Component>& component);
    /// Spins the rotating part the set number of turns and stops it at `angle` degrees.
    void RotateToAngle(float angle);
    /// Puts the rotating part back to no rotation.
    void ResetRotation();
    /// Reads "_RotationEaseType", "_RotationEase", "_Clockwise", "_SpinDuration", "_SpinRotations",
    /// "_AngleSafeZone" and "_IgnoreTimeScale"; a negative duration is refused.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// The running spin, or null.
    const Engine::Ptr<Engine::Tween>& SpinTween() const { return _spin; }

protected:
    void OnDestroy() override;

private:
    void RotateToElement(const RadialLayoutElement& element);

    Engine::Weak<Engine::RectTransform> m_RotatingPart;
    Engine::Weak<EnhancedRadialLayout> m_RadialLayout;
    RotationEaseType m_RotationEaseType = RotationEaseType::Ease;
    Engine::Ease m_RotationEase = Engine::Ease::Unset;
    Engine::AnimationCurve m_RotationCurve;
    bool m_Clockwise = false;
    float m_SpinDuration = 2.0f;
    float m_SpinRotations = 3.0f;
    float m_AngleSafeZone = 2.0f;
    bool m_IgnoreTimeScale = true;
    Engine::Ptr<Engine::Tween> _spin;
};

} // namespace Vesk::CustomUI

template <> struct Engine::EnumRange<Vesk::CustomUI::RadialLayoutRotator::RotationEaseType>
{
    static constexpr Vesk::CustomUI::RadialLayoutRotator::RotationEaseType First =
        Vesk::CustomUI::RadialLayoutRotator::RotationEaseType::Ease;
    static constexpr Vesk::CustomUI::RadialLayoutRotator::RotationEaseType Last =
        Vesk::CustomUI::RadialLayoutRotator::RotationEaseType::AnimationCurve;
};
