/*
 * Turns the steps a gear receives into fill on a bar, fires the gear's actions when the bar is
 * full, and shows a previewed rate. PerformStep only adds to the pending fill; Update, driven by a
 * small state machine, moves that fill to the bar frame by frame and does the firing, the retry
 * wait and the cooldown. The definition must be initialised first, since that copies the actions
 * and reads the base step rate. EnableBehaviour starts the machine and DisableBehaviour idles it.
 * The preview runs apart from this and never touches the fill.
 */
#include "gameplay/gears/ActionGearController.h"

#include <algorithm>

#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/GearTiming.h"
#include "gameplay/grid/GridSlotController.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/NumberFormat.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/widgets/progress/AProgressDisplay.h"
#include "utils/math/MathHelper.h"

namespace Cogfront
{

namespace
{
// Seconds within which the fill of a step is shown.
constexpr float kActionGearStepWindow = 0.2f;
// Seconds between attempts to fire while an action refuses.
constexpr float kActionGearTriggerRetry = 0.25f;
// Rates closer than this count as unchanged.
constexpr float kActionGearRateSignificance = 1e-6f;

void PlayPunch(const Engine::Ptr<Vesk::Tweens::TweenAnimationController>& animation)
{
    if (Engine::IsAlive(animation))
        animation->Play();
}
} // namespace

ActionGearController::ActionGearController() : _previewText("0/s") { SetKind(this, nullptr, nullptr); }

void ActionGearController::SetFillViews(Engine::Ptr<Engine::Transform> fillMask,
                                        Engine::Ptr<Vesk::CustomUI::AProgressDisplay> radialFill,
                                        Engine::Ptr<Engine::TextMesh> timeToSpawnText)
{
    m_FillMask = std::move(fillMask);
    m_RadialFill = std::move(radialFill);
    m_TimeToSpawnText = std::move(timeToSpawnText);
}

void ActionGearController::SetPreviewViews(
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> displaySpeedPreviewToggle,
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> positivePunchAnimation,
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> negativePunchAnimation)
{
    m_DisplaySpeedPreviewToggle = std::move(displaySpeedPreviewToggle);
    m_PositivePunchAnimation = std::move(positivePunchAnimation);
    m_NegativePunchAnimation = std::move(negativePunchAnimation);
}

void ActionGearController::InitializeInternal(const Engine::Ptr<ActionGearDefinition>& gearDefinition)
{
    ATransmissionGearController<ActionGearDefinition>::InitializeInternal(gearDefinition);
    _baseSourceStepsPerSecond = GearTiming::BaseSourceStepsPerSecond();
    _actions.clear();
    // Null entries are dropped here, which is why the loops over _actions call through each
    // pointer without a check. Clearing the list first keeps a second initialisation from doubling
    // the actions.
    for (const Engine::Ptr<AGearAction>& action : gearDefinition->Actions())
        if (action != nullptr)
            _actions.push_back(action->GetCopy());
    SetFill(0.0f);
}

void ActionGearController::SetFill(float amount)
{
    if (Engine::IsAlive(m_FillMask))
        m_FillMask->SetLocalScale(Engine::Vector3(1.0f, amount, 1.0f));
    // The radial display gets progress only while it is active and enabled, so a hidden one keeps
    // its old value until the next SetFill after it is shown.
    if (Engine::IsAlive(m_RadialFill) && m_RadialFill->isActiveAndEnabled())
        m_RadialFill->SetProgress(amount);
}

// Fill, cooldown and a pending retry from an earlier run are all dropped, so the gear starts empty
// whatever state it was switched off in.
void ActionGearController::EnableBehaviour()
{
    ATransmissionGearController<ActionGearDefinition>::EnableBehaviour();
    _isOnCooldown = false;
    _currentRemainingFill = 0.0f;
    _currentVisualFill = 0.0f;
    SetFill(0.0f);
    _fillState = FillState::Filling;
}

void ActionGearController::DisableBehaviour()
{
    ATransmissionGearController<ActionGearDefinition>::DisableBehaviour();
    _fillState = FillState::Idle;
}

void ActionGearController::PerformStep(SourceGearController* source, const GearSpeedInfo& speedInfo)
{
    ATransmissionGearController<ActionGearDefinition>::PerformStep(source, speedInfo);
    // The turn above happens even while the gear is off or resting. Steps that arrive then add no
    // fill, so they are lost rather than saved up for later.
    if (!IsBehaviourEnabled() || _isOnCooldown)
        return;
    // The result is not used: a refusal keeps the later actions from stepping, but the step's fill
    // is still added below.
    TryActionsStep();
    _lastStepTriggeredTime = Engine::Time::time();
    // Fill adds up, so a step that arrives before the last one is fully shown joins what is left
    // of it, and the 0.2 s window starts again for the sum.
    if (GearDefinition() != nullptr)
        _currentRemainingFill +=
            speedInfo.GetFillPerStep(GearDefinition()->BaseDurationToSpawn(), _baseSourceStepsPerSecond);
}

bool ActionGearController::TryActionsStep()
{
    for (const Engine::Ptr<AGearAction>& action : _actions)
        if (!action->TryStep(*this))
            return false;
    return true;
}

// Every attempt begins at the first action, so actions ahead of one that refuses are asked again
// on the next attempt. With no actions the result is true, and the gear counts as having fired.
bool ActionGearController::TryActionsTrigger()
{
    for (const Engine::Ptr<AGearAction>& action : _actions)
        if (!action->TryTrigger(*this))
            return false;
    return true;
}

void ActionGearController::Update()
{
    switch (_fillState)
    {
    case FillState::Idle:
        return;
    case FillState::RetryWait:
        if (Engine::Time::time() < _retryAt)
            return;
        // The state must change before the pass, because FillPass may itself set RetryWait or
        // Cooldown; changing it afterwards would overwrite that choice.
        _fillState = FillState::Filling;
        FillPass();
        return;
    case FillState::Cooldown:
        CooldownFrame();
        return;
    case FillState::Filling:
        FillPass();
        return;
    }
}

void ActionGearController::FillPass()
{
    // The second test lets a bar that is already full through with nothing pending; without it a
    // refused firing would not be tried again until another step came.
    if (_currentRemainingFill <= 0.0f && _currentVisualFill < 1.0f)
        return;
    const float now = Engine::Time::time();
    const float timeLeft = std::max(0.0f, kActionGearStepWindow - (now - _lastStepTriggeredTime));
    // The pending fill is spread over what is left of the window: 0.2 pending with 0.2 s left
    // gives a rate of 1 per second, so a 0.02 s frame moves 0.02. The test also avoids a division
    // by zero.
    const float rate = timeLeft > 0.0f ? _currentRemainingFill / timeLeft : _currentRemainingFill;
    // The cap matters near the window's end: 0.2 pending with 0.01 s left gives a rate of 20, and
    // a 0.02 s frame would move 0.4, so it is held to 0.2. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    const float delta = std::clamp(Engine::Time::deltaTime() * rate, 0.0f, std::max(0.0f, _currentRemainingFill));
    _currentRemainingFill -= delta;
    _currentVisualFill += delta;
    if (_currentVisualFill >= 1.0f)
    {
        if (!TryActionsTrigger())
        {
            // The bar stays full and the firing is tried again later; pending fill keeps flowing meanwhile.
            _fillState = FillState::RetryWait;
            _retryAt = now + kActionGearTriggerRetry;
            return;
        }
        // Only one bar is taken off, so surplus carries over: 1.05 leaves 0.05 towards the next
        // firing. When a cooldown follows, its end clears the surplus too.
        _currentVisualFill -= 1.0f;
        if (GearDefinition() != nullptr && GearDefinition()->CooldownAfterTrigger() > 0.0f)
        {
            _isOnCooldown = true;
            _remainingCooldown = GearDefinition()->CooldownAfterTrigger();
            _fillState = FillState::Cooldown;
            // Running the first cooldown frame now shows the bar full at once, as the remaining
            // time still equals the whole cooldown.
            CooldownFrame();
            return;
        }
    }
    // A large delta can leave more than a full bar, such as 2.3 becoming 1.3. It is shown as 1,
    // and the next frame's pass fires again.
    SetFill(std::min(_currentVisualFill, 1.0f));
}

void ActionGearController::CooldownFrame()
{
    if (_remainingCooldown < 0.0f)
    {
        _isOnCooldown = false;
        _currentRemainingFill = 0.0f;
        _currentVisualFill = 0.0f;
        SetFill(0.0f);
        _fillState = FillState::Filling;
        return;
    }
    // The bar drains as the rest runs out: 0.5 s left of 2 s shows 0.25. The division relies on
    // FillPass entering this state only for a cooldown above 0.
    SetFill(_remainingCooldown / GearDefinition()->CooldownAfterTrigger());
    _remainingCooldown -= Engine::Time::deltaTime();
}

void ActionGearController::SetPreviewSpeedInfo(const GearSpeedInfo& speedInfo)
{
    const GearSpeedInfo previous = _previewSpeedInfo;
    // The new value is stored before the update, which reads it from the member and takes the old
    // one as its argument.
    _previewSpeedInfo = speedInfo;
    // The same value shows the same text and no punch: the many groups a move leaves alone cost no formatting.
    if (previous.StepsPerSecond == speedInfo.StepsPerSecond && previous.PercentageBonus == speedInfo.PercentageBonus &&
        previous.SpeedBonusMultiplier == speedInfo.SpeedBonusMultiplier)
        return;
    UpdatePreviewGearInfo(previous);
}

void ActionGearController::UpdatePreviewGearInfo(const GearSpeedInfo& previousValue)
{
    using Vesk::Utils::Helpers::MathHelper::IsSignificantlyLarger;
    using Vesk::Utils::Helpers::MathHelper::IsSignificantlySmaller;
    if (_previewSpeedInfo.StepsPerSecond == 0.0f)
    {
        // Going from one zero rate to another gives no punch; only a drop from a running rate
        // does.
        if (IsSignificantlyLarger(previousValue.StepsPerSecond, 0.0f, kActionGearRateSignificance))
            PlayPunch(m_NegativePunchAnimation);
        _previewText = "0/s";
    }
    else
    {
        const float baseDuration = GearDefinition() != nullptr ? GearDefinition()->BaseDurationToSpawn() : 0.0f;
        // Fill per step times steps per second is full bars per second: 0.1 a step at 2 steps per
        // second shows "0.2/s". The cooldown is not counted in.
        const float rate = _previewSpeedInfo.GetFillPerStep(baseDuration, _baseSourceStepsPerSecond) *
                           _previewSpeedInfo.StepsPerSecond;
        _previewText = Engine::FormatCustom(rate, "0.##") + "/s";
        const float previousRate =
            previousValue.StepsPerSecond * previousValue.GetFillPerStep(baseDuration, _baseSourceStepsPerSecond);
        // The unrounded rates are compared, so a change too small to alter the two shown decimals
        // can still punch.
        if (IsSignificantlyLarger(rate, previousRate, kActionGearRateSignificance))
            PlayPunch(m_PositivePunchAnimation);
        else if (IsSignificantlySmaller(rate, previousRate, kActionGearRateSignificance))
            PlayPunch(m_NegativePunchAnimation);
    }
    if (Engine::IsAlive(m_TimeToSpawnText))
        m_TimeToSpawnText->SetText(_previewText);
}

void ActionGearController::SetCurrentSlot(const Engine::Ptr<ASlotController>& slot)
{
    ATransmissionGearController<ActionGearDefinition>::SetCurrentSlot(slot);
    // Zeroing the preview stops the rate of the former slot from staying on show until a new
    // preview arrives.
    SetPreviewSpeedInfo(GearSpeedInfo(0.0f, 0.0f, 0.0f));
    // The cast gives null for a null slot as well, so a gear taken out of its slot counts as
    // outside the grid.
    const bool inGrid = dynamic_cast<const GridSlotController*>(slot.get()) != nullptr;
    TogglePreview(!inGrid || !IsBehaviourEnabled());
    if (Engine::IsAlive(m_DisplaySpeedPreviewToggle))
        m_DisplaySpeedPreviewToggle->SetState(inGrid, false);
}

void ActionGearController::SetSortingLayer(const std::string& sortingLayer)
{
    TransmissionGearDetail::ApplySortingLayer(gameObject(), m_TimeToSpawnText, sortingLayer);
}

// The receivers come from the gear's own action copies, so the list is empty before
// initialisation. GearFactory asks for it both to register and to remove, and relies on getting
// the same receivers each time.
Engine::Seq<ActionGearController::ReceiverPtr> ActionGearController::GetChildModifierReceivers()
{
    std::vector<ReceiverPtr> receivers;
    for (const Engine::Ptr<AGearAction>& action : _actions)
        if (auto receiver = std::dynamic_pointer_cast<Vesk::Modifiers::IModifierReceiver>(action))
            receivers.push_back(std::move(receiver));
    return Engine::Seq<ReceiverPtr>::FromVector(std::move(receivers));
}

} // namespace Cogfront
