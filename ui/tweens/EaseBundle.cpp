/*
 * Turns an authored ease into a setting on a tween, choosing between a curve and an ease function
 * by m_EaseType. ReadFields fills the values, Invert changes them in place, and SetEase only reads
 * them, so an inversion affects just the tweens eased afterwards.
 */
#include "ui/tweens/EaseBundle.h"

#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "ui/EnumArguments.h"
#include "utils/curves/AnimationCurveExtensions.h"
#include "utils/eases/EaseExtensions.h"

namespace Vesk::Tweens
{

Engine::Tween& EaseBundle::SetEase(Engine::Tween& tween) const
{
    if (m_EaseType == EaseType::Curve)
        return tween.SetEase(m_Curve);
    // Curves have already returned, so whatever is not Ease here is an unknown value and throws
    // before the tween is touched.
    if (m_EaseType != EaseType::Ease)
        UI::EnumArguments::ThrowOutOfRange("easeType", static_cast<int>(m_EaseType));
    if (IsElasticEase())
        tween.SetEase(EaseFunction(), m_Amplitude, m_Period);
    if (IsBackEase())
        tween.SetEase(EaseFunction(), m_Overshoot);
    // The count goes in as a float in the position where the elastic call passes its amplitude: 3
    // flashes become 3.0.
    if (IsFlashEase())
        tween.SetEase(EaseFunction(), static_cast<float>(m_Count), m_Power);
    else
        tween.SetEase(EaseFunction());
    return tween;
}

void EaseBundle::Invert()
{
    // Works on the stored m_Ease, not on EaseFunction(), so an unset ease reaches GetInverse as
    // Unset and not as Linear.
    if (m_EaseType == EaseType::Ease)
        m_Ease = Utils::EaseExtensions::GetInverse(m_Ease);
    else if (m_EaseType == EaseType::Curve)
        Utils::AnimationCurveExtensions::FlipXY(m_Curve);
    else
        UI::EnumArguments::ThrowOutOfRange("easeType", static_cast<int>(m_EaseType));
}

void EaseBundle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_EaseType", m_EaseType);
    context.Read(fields, "_Ease", m_Ease);
    context.ReadObject(fields, "_Curve", [this, &context](const Engine::Json& curve) {
        std::vector<Engine::Keyframe> keys;
        context.ReadArray(curve, "keys", [&keys, &context](const Engine::Json& key, int) {
            Engine::Keyframe keyframe;
            context.Read(key, "time", keyframe.time);
            context.Read(key, "value", keyframe.value);
            context.Read(key, "inTangent", keyframe.inTangent);
            context.Read(key, "outTangent", keyframe.outTangent);
            keys.push_back(keyframe);
        });
        m_Curve.SetKeys(std::move(keys));
    });
    context.Read(fields, "_Amplitude", m_Amplitude);
    context.Read(fields, "_Period", m_Period);
    context.Read(fields, "_Overshoot", m_Overshoot);
    context.Read(fields, "_Count", m_Count);
    context.Read(fields, "_Power", m_Power);
}

} // namespace Vesk::Tweens
