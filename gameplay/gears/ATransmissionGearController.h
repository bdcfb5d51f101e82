#pragma once

#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/grid/ASlotController.h"
#include "platform/object/Object.h"

#include <string>

namespace Engine
{
class GameObject;
class TextMesh;
class Transform;
} // namespace Engine

namespace Cogfront
{

namespace TransmissionGearDetail
{
/// The resting turn of a gear in `slot`: 0 clockwise, half a tooth counter-clockwise (so neighbours mesh).
float RestingRotation(const ASlotController* slot, float toothCount);
/// Turns `rotationTransform` (when present) the shortest way to `fraction` of a full turn in the slot's sense over
/// `duration`; nothing when it is there already.
void TurnTo(const Engine::Ptr<Engine::Transform>& rotationTransform, const ASlotController* slot, float fraction,
            float duration, bool skipWhenThere);
/// Puts every sprite renderer under `root` (inactive ones included) and the renderer of `text` (when present) on the
/// named sorting layer.
void ApplySortingLayer(const Engine::Ptr<Engine::GameObject>& root, const Engine::Ptr<Engine::TextMesh>& text,
                       const std::string& sortingLayer);
} // namespace TransmissionGearDetail

/// A gear that a source drives: every step turns it by one tooth, in the sense of its slot.
template <class TGearDefinition>
class ATransmissionGearController : public ABaseGearController<TGearDefinition>, public virtual ITransmissionGear
{
public:
    /// "_RotationTransform" (the turning part) and "_ToothCount" (6).
    void SetRotationTransform(Engine::Ptr<Engine::Transform> rotationTransform)
    {
        m_RotationTransform = std::move(rotationTransform);
    }
    float ToothCount() const { return m_ToothCount; }
    void SetToothCount(float toothCount) { m_ToothCount = toothCount; }
    /// Half a tooth: the resting angle (a fraction of a turn) in a counter-clockwise slot.
    float InitialOffset() const { return 0.5f / m_ToothCount; }
    /// The current angle as a fraction of a full turn, 0 to 1.
    float CurrentRotation() const { return _currentRotation; }

    /// Keeps the slot and turns the gear to its resting angle there.
    void SetCurrentSlot(const Engine::Ptr<ASlotController>& slot) override
    {
        ABaseGearController<TGearDefinition>::SetCurrentSlot(slot);
        UpdateSlotPosition();
    }
    /// The resting angle of the slot: at once when already there, else over 0.1 s.
    void UpdateSlotPosition()
    {
        const Engine::Ptr<ASlotController> slot = this->CurrentSlot();
        _currentRotation = TransmissionGearDetail::RestingRotation(slot.get(), m_ToothCount);
        TransmissionGearDetail::TurnTo(m_RotationTransform, slot.get(), _currentRotation, 0.1f, true);
    }
    /// One tooth on, turned over 0.2 s.
    void PerformStep(SourceGearController* source, const GearSpeedInfo& speedInfo) override
    {
        static_cast<void>(source);
        static_cast<void>(speedInfo);
        _currentRotation += 1.0f / m_ToothCount;
        _currentRotation -= static_cast<float>(static_cast<int32_t>(_currentRotation));
        if (m_RotationTransform != nullptr)
            TransmissionGearDetail::TurnTo(m_RotationTransform, this->CurrentSlot().get(), _currentRotation, 0.2f,
                                           false);
    }

private:
    Engine::Ptr<Engine::Transform> m_RotationTransform;
    float m_ToothCount = 6.0f;
    float _currentRotation = 0.0f;
};

} // namespace Cogfront
