#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "ui/widgets/progress/AProgressDisplay.h"

namespace Engine
{
class Transform;
}

namespace Vesk::CustomUI
{

/// Moves, turns and scales indicator objects between two authored values by the progress.
class IndicatorTransformProgressDisplay : public AProgressDisplay
{
public:
    /// One indicator driven by the progress.
    class IProgressPreset
    {
    public:
        virtual ~IProgressPreset() = default;
        virtual void SetProgress(float progress) = 0;
    };

    struct TranslationPreset final : IProgressPreset
    {
        Engine::Vector3 m_MinPosition;
        Engine::Vector3 m_MaxPosition;
        Engine::Ptr<Engine::Transform> m_Target;
        /// Local position from min to max, progress clamped to 0..1; nothing without target.
        void SetProgress(float progress) override;
    };

    struct RotationPreset final : IProgressPreset
    {
        Engine::Quaternion m_MinAngle = Engine::Quaternion::identity();
        Engine::Quaternion m_MaxAngle = Engine::Quaternion::identity();
        Engine::Ptr<Engine::Transform> m_Target;
        static RotationPreset CreateNew() { return {}; }
        static RotationPreset CreateNew(Engine::Ptr<Engine::Transform> target);
        /// The normalized blend of the two rotations, or the identity when both are the same four numbers.
        void SetProgress(float progress) override;
    };

    struct ScalePreset final : IProgressPreset
    {
        Engine::Vector3 m_MinScale;
        Engine::Vector3 m_MaxScale;
        Engine::Ptr<Engine::Transform> m_Target;
        void SetProgress(float progress) override;
    };

    std::vector<TranslationPreset>& TranslationPresets() { return m_TranslationPresets; }
    std::vector<RotationPreset>& RotationPresets() { return m_RotationPresets; }
    std::vector<ScalePreset>& ScalePresets() { return m_ScalePresets; }

protected:
    /// Translations, then rotations, then scales, each in list order.
    void ApplyProgress(float progress) override;

private:
    std::vector<TranslationPreset> m_TranslationPresets;
    std::vector<RotationPreset> m_RotationPresets;
    std::vector<ScalePreset> m_ScalePresets;
};

} // namespace Vesk::CustomUI
