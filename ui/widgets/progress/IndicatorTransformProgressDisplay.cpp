/*
 * Poses target transforms from one progress value by blending between two authored ends.
 * ApplyProgress passes the same value to each preset, and each preset writes an absolute local
 * position, rotation or scale, so repeated calls do not add up.
 */
#include "ui/widgets/progress/IndicatorTransformProgressDisplay.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"

namespace Vesk::CustomUI
{

namespace
{
Engine::Vector3 Between(Engine::Vector3 min, Engine::Vector3 max, float progress)
{
    // With min 2 and max 6, progress 0.25 gives 3, and 1.5 is held at 6.
    return min + (max - min) * Engine::Mathf::Clamp01(progress);
}
} // namespace

void IndicatorTransformProgressDisplay::TranslationPreset::SetProgress(float progress)
{
    if (Engine::IsAlive(m_Target))
        m_Target->SetLocalPosition(Between(m_MinPosition, m_MaxPosition, progress));
}

IndicatorTransformProgressDisplay::RotationPreset
IndicatorTransformProgressDisplay::RotationPreset::CreateNew(Engine::Ptr<Engine::Transform> target)
{
    RotationPreset preset;
    // Both angles keep their identity default, so the target is turned to the identity until they
    // are set.
    preset.m_Target = std::move(target);
    return preset;
}

void IndicatorTransformProgressDisplay::RotationPreset::SetProgress(float progress)
{
    if (!Engine::IsAlive(m_Target))
        return;
    // Exact comparison on purpose: the quaternion's == treats nearly equal rotations as the same.
    const bool same = m_MinAngle.x == m_MaxAngle.x && m_MinAngle.y == m_MaxAngle.y && m_MinAngle.z == m_MaxAngle.z &&
                      m_MinAngle.w == m_MaxAngle.w;
    m_Target->SetLocalRotation(same ? Engine::Quaternion::identity()
                                    : Engine::Quaternion::Lerp(m_MinAngle, m_MaxAngle, progress));
}

void IndicatorTransformProgressDisplay::ScalePreset::SetProgress(float progress)
{
    if (Engine::IsAlive(m_Target))
        m_Target->SetLocalScale(Between(m_MinScale, m_MaxScale, progress));
}

void IndicatorTransformProgressDisplay::ApplyProgress(float progress)
{
    // When two presets of one kind share a target, the later one in the list wins.
    for (auto& preset : m_TranslationPresets)
        preset.SetProgress(progress);
    for (auto& preset : m_RotationPresets)
        preset.SetProgress(progress);
    for (auto& preset : m_ScalePresets)
        preset.SetProgress(progress);
}

} // namespace Vesk::CustomUI
