/*
 * Picks an angle at which a chosen segment stops and tweens the rotating part to it over several
 * turns. The segment can be given as a component, an element or an index; each form passes on to
 * the next, and the index form starts the spin. The angle comes from the arc and rotation the
 * radial layout last gave the child, so the layout must have run, with its elements turned, before
 * a spin is asked for.
 */
#include "ui/widgets/layouts/RadialLayoutRotator.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiFieldReading.h"
#include "ui/widgets/layouts/EnhancedRadialLayout.h"
#include "ui/widgets/layouts/RadialLayoutElement.h"

namespace Vesk::CustomUI
{

namespace
{
constexpr const char* kIndexOutOfRange = "Element index out of range!";
}

void RadialLayoutRotator::RotateToSegment(int32_t index)
{
    Engine::Ptr<EnhancedRadialLayout> layout = RadialLayout();
    if (layout == nullptr || index < 0 || static_cast<size_t>(index) >= layout->Elements().size())
    {
        VDEBUG_LOG_ERROR(kIndexOutOfRange);
        return;
    }
    RotateToElement(*layout->Elements()[static_cast<size_t>(index)]);
}

void RadialLayoutRotator::RotateToSegment(const Engine::Ptr<RadialLayoutElement>& element)
{
    Engine::Ptr<EnhancedRadialLayout> layout = RadialLayout();
    if (layout == nullptr || element == nullptr)
    {
        VDEBUG_LOG_ERROR(kIndexOutOfRange);
        return;
    }
    const auto& elements = layout->Elements();
    const auto found = std::find(elements.begin(), elements.end(), element);
    // An element the layout does not hold becomes index -1, which the index form reports as out of
    // range.
    RotateToSegment(found == elements.end() ? -1 : static_cast<int32_t>(found - elements.begin()));
}

void RadialLayoutRotator::RotateToSegment(const Engine::Ptr<Engine::Component>& component)
{
    RotateToSegment(component ? component->GetComponent<RadialLayoutElement>() : nullptr);
}

void RadialLayoutRotator::RotateToElement(const RadialLayoutElement& element)
{
    const float z = element.transform()->localEulerAngles().z;
    // Turning the part by the opposite of the child's own rotation brings that child upright: 315
    // gives 45, and 0 gives 0 rather than 360.
    float stop = std::fmod(360.0f - z, 360.0f);
    if (stop < 0.0f)
        stop += 360.0f;
    // With an arc of 90 around 45 and a safe zone of 2, the stop is picked between 2 and 88.
    const float halfArc = element.CurrentArc() / 2.0f;
    const float from = stop - halfArc + m_AngleSafeZone;
    const float to = stop + halfArc - m_AngleSafeZone;
    // A safe zone wider than half the segment leaves only its middle.
    RotateToAngle(from <= to ? Engine::Random::Range(from, to) : stop);
}

void RadialLayoutRotator::RotateToAngle(float angle)
{
    Engine::Ptr<Engine::RectTransform> part = RotatingPart();
    if (part == nullptr)
        return;
    // The old spin would otherwise go on turning the same part beside the new one.
    if (_spin)
        _spin->Kill();
    const float turns = m_SpinRotations * 360.0f;
    // The turns only lengthen the path, so the part ends at `angle` as long as their number is
    // whole: 3 turns to 45 make 1125, or -1035 clockwise.
    const float z = (m_Clockwise ? -turns : turns) + angle;
    // `FastBeyond360` keeps the full turns, which a shortest-way rotation would drop.
    auto spin = Engine::Tweens::DOLocalRotate(part, Engine::Vector3(0.0f, 0.0f, z), m_SpinDuration,
                                              Engine::RotateMode::FastBeyond360);
    spin->SetUpdate(m_IgnoreTimeScale);
    if (m_RotationEaseType == RotationEaseType::AnimationCurve)
        spin->SetEase(m_RotationCurve);
    else
        spin->SetEase(m_RotationEase);
    _spin = spin;
}

void RadialLayoutRotator::ResetRotation()
{
    if (Engine::Ptr<Engine::RectTransform> part = RotatingPart())
        part->SetLocalRotation(Engine::Quaternion::identity());
}

void RadialLayoutRotator::OnDestroy()
{
    // Keeps the tween from turning the part after this component is gone.
    if (_spin)
        _spin->Kill();
    _spin = nullptr;
}

void RadialLayoutRotator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RotationEaseType", m_RotationEaseType,
                 Engine::AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "_RotationEase", m_RotationEase, Engine::AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "_Clockwise", m_Clockwise);
    Engine::UiFieldReading::ReadNonNegative(context, fields, "_SpinDuration", m_SpinDuration);
    context.Read(fields, "_SpinRotations", m_SpinRotations);
    context.Read(fields, "_AngleSafeZone", m_AngleSafeZone);
    context.Read(fields, "_IgnoreTimeScale", m_IgnoreTimeScale);
}

} // namespace Vesk::CustomUI
