/*
 * Drives the machine by turning a marker in quarter turns and passing a step to the connected
 * gears when it points at a transmission gear. EnableBehaviour resets the state and begins the
 * first quarter; from then on Update adds frame time and AdvanceQuarter moves the angle. At the
 * end of a quarter FinishQuarter tests the neighbour, triggers the hit, picks the next duration
 * and calls BeginQuarter. These methods share the quarter fields, so the duration must be set
 * before the quarter is advanced.
 */
#include "gameplay/gears/SourceGearController.h"

#include <algorithm>

#include "gameplay/gears/GearSpeedInfo.h"
#include "gameplay/gears/GearTiming.h"
#include "gameplay/grid/ASlotController.h"
#include "gameplay/grid/GridHelpers.h"
#include "gameplay/grid/GridSlotController.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/tweens/TweenAnimationController.h"
#include "utils/math/MathHelper.h"

namespace Cogfront
{

namespace
{
constexpr int32_t kSourceDirectionCount = static_cast<int32_t>(GridNeighbourUtils::GRID_NEIGHBOUR_OFFSET_COORDS.size());

// The signed shortest turn from `from` to `to`, in degrees (-180 to 180].
float ShortestAngleDifference(float from, float to)
{
    // Going from 270 to -180 gives PositiveModulo(-450) = 270, which becomes -90, so a clockwise
    // turn keeps its sense across the wrap at 360.
    float difference = Vesk::Utils::Helpers::MathHelper::PositiveModulo(to - from, 360.0f);
    if (difference > 180.0f)
        difference -= 360.0f;
    return difference;
}
} // namespace

SourceGearController::SourceGearController() { SetKind(nullptr, nullptr, this); }

void SourceGearController::SetViews(
    Engine::Ptr<Engine::Transform> visualRotatingTransform,
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> animationController,
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> rotationDirectionMultistate)
{
    m_VisualRotatingTransform = std::move(visualRotatingTransform);
    m_AnimationController = std::move(animationController);
    m_RotationDirectionMultistate = std::move(rotationDirectionMultistate);
}

void SourceGearController::InitializeInternal(const Engine::Ptr<SourceGearDefinition>& gearDefinition)
{
    ABaseGearController<SourceGearDefinition>::InitializeInternal(gearDefinition);
    // Replaces whatever the duration setters stored before, so a custom duration has to be set
    // after initialization.
    _baseRotationDuration = GearTiming::SourceRotationDuration();
    _baseRotationDurationIncreasePerHit = GearTiming::SourceDurationIncreasePerHit();
}

float SourceGearController::GetCurrentRotationDuration() const
{
    int32_t drivenNeighbours = 0;
    // A gear without a slot counts no neighbours and gets the plain base turn.
    if (const Engine::Ptr<ASlotController> slot = CurrentSlot())
        for (const GridSlotController* neighbour : slot->Neighbours())
            if (neighbour != nullptr && GridHelpers::CanTransmitRotation(slot.get(), neighbour))
                ++drivenNeighbours;
    return GetRotationDurationNeighbourCount(drivenNeighbours);
}

float SourceGearController::GetRotationDurationNeighbourCount(int32_t neighbourCount) const
{
    return (_baseRotationDuration + _baseRotationDurationIncreasePerHit * static_cast<float>(neighbourCount)) /
           _sourceGearSpeedMultiplier.CurrentValue();
}

float SourceGearController::GetQuadrantDuration(bool slowdown) const
{
    // With 1 s, 0.4 s and multiplier 1 a plain quarter takes 0.25 s and a slowed one 0.65 s; three
    // plain and one slowed make 1.4 s, the full turn for one driven neighbour.
    return (_baseRotationDuration * 0.25f + (slowdown ? _baseRotationDurationIncreasePerHit : 0.0f)) /
           _sourceGearSpeedMultiplier.CurrentValue();
}

void SourceGearController::EnableBehaviour()
{
    ABaseGearController<SourceGearDefinition>::EnableBehaviour();
    _isRotating = true;
    _nextQuadrant = 1;
    // Must be zeroed before BeginQuarter, which takes its start angle from here.
    _currentRotation = 0.0f;
    if (Engine::IsAlive(m_VisualRotatingTransform))
        m_VisualRotatingTransform->SetLocalRotation(Engine::Quaternion::identity());
    _animationTween = Engine::IsAlive(m_AnimationController) ? m_AnimationController->Play() : nullptr;
    _quarterDuration = GetQuadrantDuration(false);
    _slowdown = false;
    BeginQuarter();
    AdvanceQuarter();
    if (Engine::IsAlive(m_RotationDirectionMultistate))
        if (const Engine::Ptr<ASlotController> slot = CurrentSlot())
            m_RotationDirectionMultistate->ApplyState(
                std::string(GridNeighbourUtils::RotationDirectionName(slot->RotationDirection())));
}

void SourceGearController::DisableBehaviour()
{
    ABaseGearController<SourceGearDefinition>::DisableBehaviour();
    _isRotating = false;
}

void SourceGearController::OnDestroy()
{
    _isRotating = false;
    ABaseGearController<SourceGearDefinition>::OnDestroy();
}

void SourceGearController::Update()
{
    if (!_isRotating)
        return;
    _quarterElapsed += Engine::Time::deltaTime();
    AdvanceQuarter();
}

void SourceGearController::BeginQuarter()
{
    const Engine::Ptr<ASlotController> slot = CurrentSlot();
    const bool counterClockwise = slot != nullptr && slot->RotationDirection() == RotationDirection::CounterClockwise;
    _quarterStartAngle = _currentRotation;
    // Clockwise targets are 0, -90, -180 and -270, counter-clockwise ones the same without the
    // minus; ShortestAngleDifference reconciles them with the 0 to 360 range of _currentRotation.
    _quarterTargetAngle = static_cast<float>(_nextQuadrant) * (counterClockwise ? 90.0f : -90.0f);
    // Time past the end of the last quarter is dropped, not carried over: at 64 frames a second a
    // 0.65 s quarter lasts 42 frames, or 0.65625 s.
    _quarterElapsed = 0.0f;
}

void SourceGearController::AdvanceQuarter()
{
    // A quarter that ends at once (no duration) hands its successor to the next frame, so a frame never spins.
    for (int32_t quartersThisFrame = 0; _isRotating && quartersThisFrame < 2; ++quartersThisFrame)
    {
        const float t = _quarterDuration > 0.0f ? _quarterElapsed / _quarterDuration : 1.0f;
        // A slowed quarter follows t * t, so it starts gently and gathers speed; the clamp lands a
        // late frame exactly on the target.
        const float eased = std::clamp(_slowdown ? t * t : t, 0.0f, 1.0f);
        _currentRotation = Vesk::Utils::Helpers::MathHelper::PositiveModulo(
            _quarterStartAngle + ShortestAngleDifference(_quarterStartAngle, _quarterTargetAngle) * eased, 360.0f);
        if (Engine::IsAlive(m_VisualRotatingTransform))
            m_VisualRotatingTransform->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, _currentRotation));
        if (_quarterElapsed < _quarterDuration)
            return;
        // A hit in here may switch the gear off, and the loop then ends on _isRotating. Otherwise
        // the second pass applies the new quarter from its start angle.
        FinishQuarter();
    }
}

void SourceGearController::FinishQuarter()
{
    const Engine::Ptr<ASlotController> slot = CurrentSlot();
    const bool counterClockwise = slot != nullptr && slot->RotationDirection() == RotationDirection::CounterClockwise;
    // With four directions counted clockwise from the top, a counter-clockwise turn meets
    // direction 3 in quadrant 1 and direction 1 in quadrant 3. The remainder turns the 4 of
    // quadrant 0 back into 0.
    const auto direction = static_cast<GridNeighbourDirection>(
        counterClockwise ? (kSourceDirectionCount - _nextQuadrant) % kSourceDirectionCount : _nextQuadrant);
    // The outcome sets the pace of the quarter that follows, not of the one just ended.
    if (WillTransmitInDirection(direction))
    {
        TriggerInDirection(direction);
        SetTweenTimeScale(m_AnimationSlowdownCoeffOnHit);
        _slowdown = true;
        _quarterDuration = GetQuadrantDuration(true);
    }
    else
    {
        _quarterDuration = GetQuadrantDuration(false);
        SetTweenTimeScale(1.0f);
        _slowdown = false;
    }
    _nextQuadrant = (_nextQuadrant + 1) % kSourceDirectionCount;
    BeginQuarter();
}

void SourceGearController::SetTweenTimeScale(float scale) const
{
    if (_animationTween != nullptr)
        _animationTween->SetTimeScale(scale);
}

bool SourceGearController::WillTransmitInDirection(GridNeighbourDirection direction) const
{
    const Engine::Ptr<ASlotController> slot = CurrentSlot();
    GridSlotController* neighbour = nullptr;
    return slot != nullptr && slot->TryGetNeighbour(direction, neighbour) &&
           GridHelpers::CanTransmitRotation(slot.get(), neighbour);
}

void SourceGearController::TriggerInDirection(GridNeighbourDirection direction)
{
    const Engine::Ptr<ASlotController> slot = CurrentSlot();
    GridSlotController* neighbour = nullptr;
    // Repeats the test of WillTransmitInDirection, because this method can be called on its own
    // and needs the neighbour itself.
    if (slot == nullptr || !slot->TryGetNeighbour(direction, neighbour) ||
        !GridHelpers::CanTransmitRotation(slot.get(), neighbour))
        return;
    // A step may change the grid; the hit works on its own copy of the reached slots.
    std::vector<ASlotController*> connectedSlots = std::move(_connectedSlots);
    GridHelpers::GetConnectedSlots(neighbour, &GridHelpers::CanTransmitRotation, connectedSlots);
    // Modifiers are gathered from the whole group before the first gear steps, so each gear
    // receives the same finished speed.
    GearSpeedInfo speed(0.0f, 0.0f, 1.0f);
    for (const ASlotController* connected : connectedSlots)
        if (const IModifyGearSpeed* modifying = connected->CurrentGear()->AsSpeedModifier();
            modifying != nullptr && modifying->SpeedModifier() != nullptr)
            modifying->SpeedModifier()->ModifySpeed(speed);
    // The rate is full turns per second: with two driven neighbours, default durations and
    // multiplier 1 it is 1 / (1 + 0.8), about 0.56.
    speed.AddStepsPerSecond(1.0f / GetCurrentRotationDuration());
    for (const ASlotController* connected : connectedSlots)
        if (const auto& gear = connected->CurrentGear(); gear != nullptr)
            if (ITransmissionGear* transmission = gear->AsTransmissionGear())
                transmission->PerformStep(this, speed);
    _connectedSlots = std::move(connectedSlots);
}

Engine::Seq<Vesk::Modifiers::AModifiableVariable*> SourceGearController::GetAllModifiableVariables()
{
    // The sequence holds a pointer to a member, so it must not be used after the gear is gone.
    return Engine::Seq<Vesk::Modifiers::AModifiableVariable*>::Of({&_sourceGearSpeedMultiplier});
}

} // namespace Cogfront
