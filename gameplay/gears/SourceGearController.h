#pragma once

#include <vector>

#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/grid/GridNeighbourUtils.h"
#include "gameplay/modifiers/ISourceGearSpeedMultiplierVariableOwner.h"
#include "progression/modifiers/FloatModifiableVariable.h"

namespace Engine
{
class Tween;
class Transform;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

/// The motor of the machine. It turns in quarter turns, its marker starting at the top neighbour; at the end of
/// each quarter, when the cell it points at holds a transmission gear, it hits it: one step goes to every gear
/// connected to that neighbour. Each hit makes the next quarter slower. Switched on once at level start, it turns
/// through build and battle alike; the turn advances once per frame in scaled time.
class SourceGearController final : public ABaseGearController<SourceGearDefinition>,
                                   public ISourceGearSpeedMultiplierVariableOwner
{
public:
    SourceGearController();

    /// "_VisualRotatingTransform", "_AnimationController" and "_RotationDirectionMultistate" (each optional).
    void SetViews(Engine::Ptr<Engine::Transform> visualRotatingTransform,
                  Engine::Ptr<Vesk::Tweens::TweenAnimationController> animationController,
                  Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> rotationDirectionMultistate);
    /// "_AnimationSlowdownCoeffOnHit": the looping animation's time scale in a slowed quarter (0.7).
    float AnimationSlowdownCoeffOnHit() const { return m_AnimationSlowdownCoeffOnHit; }
    void SetAnimationSlowdownCoeffOnHit(float value) { m_AnimationSlowdownCoeffOnHit = value; }

    /// Seconds of a full turn without hits.
    float BaseRotationDuration() const { return _baseRotationDuration; }
    void SetBaseRotationDuration(float seconds) { _baseRotationDuration = seconds; }
    /// Seconds each hit adds.
    float BaseRotationDurationIncreasePerHit() const { return _baseRotationDurationIncreasePerHit; }
    void SetBaseRotationDurationIncreasePerHit(float seconds) { _baseRotationDurationIncreasePerHit = seconds; }
    /// The visual angle in degrees, 0 to 360.
    float CurrentRotation() const { return _currentRotation; }
    /// M: every duration is divided by its current value.
    Vesk::Modifiers::FloatModifiableVariable& SourceGearSpeedMultiplier() override
    {
        return _sourceGearSpeedMultiplier;
    }
    /// True while the gear turns.
    bool IsRotating() const { return _isRotating; }

    /// One full turn with the current neighbours: (base + increase × driven neighbours) / M.
    float GetCurrentRotationDuration() const;
    /// The same with `neighbourCount` driven neighbours.
    float GetRotationDurationNeighbourCount(int32_t neighbourCount) const;
    /// One quarter: (base / 4, plus the increase when `slowdown`) / M.
    float GetQuadrantDuration(bool slowdown) const;

    /// Starts turning from angle 0 with the marker up.
    void EnableBehaviour() override;
    /// Stops turning where it is.
    void DisableBehaviour() override;
    /// True when the slot has a neighbour in `direction` holding a transmission gear.
    bool WillTransmitInDirection(GridNeighbourDirection direction) const;
    /// One hit: one step, with the group's speed, to every gear connected to the neighbour in `direction`.
    void TriggerInDirection(GridNeighbourDirection direction);

    /// The base gear's variables (none), then the speed multiplier.
    Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GetAllModifiableVariables() override;

protected:
    /// Keeps the definition and reads the two durations from the gameplay global data.
    void InitializeInternal(const Engine::Ptr<SourceGearDefinition>& gearDefinition) override;
    void Update() override;
    void OnDestroy() override;

private:
    // Starts the turn to the next quadrant from the current angle.
    void BeginQuarter();
    // One frame of the turn; at its end the hit test and the next quarter, which takes its first frame at once.
    void AdvanceQuarter();
    void FinishQuarter();
    void SetTweenTimeScale(float scale) const;

    Engine::Ptr<Engine::Transform> m_VisualRotatingTransform;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_AnimationController;
    float m_AnimationSlowdownCoeffOnHit = 0.7f;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_RotationDirectionMultistate;
    float _baseRotationDuration = 1.0f;
    float _baseRotationDurationIncreasePerHit = 0.4f;
    float _currentRotation = 0.0f;
    Vesk::Modifiers::FloatModifiableVariable _sourceGearSpeedMultiplier{1.0f};

    bool _isRotating = false;
    int32_t _nextQuadrant = 1;
    float _quarterDuration = 0.0f;
    bool _slowdown = false;
    float _quarterStartAngle = 0.0f;
    float _quarterTargetAngle = 0.0f;
    float _quarterElapsed = 0.0f;
    Engine::Ptr<Engine::Tween> _animationTween;
    // The slots a hit reaches, kept between hits so a hit allocates nothing.
    std::vector<ASlotController*> _connectedSlots;
};

} // namespace Cogfront
