#pragma once

#include <string>
#include <vector>

#include "gameplay/gears/ATransmissionGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearSpeedInfo.h"

namespace Engine
{
class TextMesh;
} // namespace Engine

namespace Vesk::CustomUI
{
class AProgressDisplay;
} // namespace Vesk::CustomUI

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

class AGearAction;

/// A gear that fills a bar by each step it receives in battle and fires its actions when the bar is full, then
/// rests for its cooldown. The fill of a step is shown within 0.2 s of it; at most one firing happens per frame.
/// In the build phase it only turns and shows its previewed rate ("0.2/s"). The fill runs once per frame in scaled
/// time while the behaviour is on.
class ActionGearController final : public ATransmissionGearController<ActionGearDefinition>
{
public:
    ActionGearController();

    /// "_FillMask" (scaled vertically with the fill), "_RadialFill", "_TimeToSpawnText" (each optional).
    void SetFillViews(Engine::Ptr<Engine::Transform> fillMask, Engine::Ptr<Vesk::CustomUI::AProgressDisplay> radialFill,
                      Engine::Ptr<Engine::TextMesh> timeToSpawnText);
    /// "_DisplaySpeedPreviewToggle", "_PositivePunchAnimation", "_NegativePunchAnimation" (each optional).
    void SetPreviewViews(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> displaySpeedPreviewToggle,
                         Engine::Ptr<Vesk::Tweens::TweenAnimationController> positivePunchAnimation,
                         Engine::Ptr<Vesk::Tweens::TweenAnimationController> negativePunchAnimation);

    /// The gear's own copies of its definition's actions.
    const std::vector<Engine::Ptr<AGearAction>>& Actions() const { return _actions; }
    /// Fill delivered by steps and not yet shown.
    float CurrentRemainingFill() const { return _currentRemainingFill; }
    /// The shown fill; 1 is full (more while a firing waits).
    float CurrentVisualFill() const { return _currentVisualFill; }
    bool IsOnCooldown() const { return _isOnCooldown; }
    /// The rate text shown in the build phase ("0/s" before the first preview).
    const std::string& PreviewText() const { return _previewText; }

    /// The speed last previewed for the gear's group.
    const GearSpeedInfo& PreviewSpeedInfo() const { return _previewSpeedInfo; }
    /// Keeps the new preview and shows it against the one it replaces.
    void SetPreviewSpeedInfo(const GearSpeedInfo& speedInfo);
    /// Shows the rate in actions per second and punches when it rose or fell.
    void UpdatePreviewGearInfo(const GearSpeedInfo& previousValue);

    /// Shows `amount` on the bar.
    void SetFill(float amount);
    /// Starts filling from empty.
    void EnableBehaviour() override;
    /// Stops filling; the bar keeps its look.
    void DisableBehaviour() override;
    /// The tooth turn, then (when filling and not resting) the actions' step and the step's fill.
    void PerformStep(SourceGearController* source, const GearSpeedInfo& speedInfo) override;
    /// `TryStep` of the actions in order, up to the first refusal; true when none refused.
    bool TryActionsStep();
    /// `TryTrigger` of the actions in order, up to the first refusal; true when none refused.
    bool TryActionsTrigger();
    /// The slot, a zero preview, and the preview look for any slot but a grid slot or while switched off.
    void SetCurrentSlot(const Engine::Ptr<ASlotController>& slot) override;
    /// Every sprite renderer of the gear and the rate text on the named sorting layer.
    void SetSortingLayer(const std::string& sortingLayer);
    /// The actions that receive modifiers.
    Engine::Seq<ReceiverPtr> GetChildModifierReceivers() override;

protected:
    /// Keeps the definition, copies its actions and empties the bar.
    void InitializeInternal(const Engine::Ptr<ActionGearDefinition>& gearDefinition) override;
    void Update() override;

private:
    enum class FillState
    {
        Idle,
        Filling,
        RetryWait,
        Cooldown,
    };

    // One pass of the fill loop; false when it waits (retry or cooldown) instead of ending the frame's pass.
    void FillPass();
    void CooldownFrame();

    Engine::Ptr<Engine::Transform> m_FillMask;
    Engine::Ptr<Vesk::CustomUI::AProgressDisplay> m_RadialFill;
    Engine::Ptr<Engine::TextMesh> m_TimeToSpawnText;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_DisplaySpeedPreviewToggle;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_PositivePunchAnimation;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_NegativePunchAnimation;
    float _currentRemainingFill = 0.0f;
    float _currentVisualFill = 0.0f;
    float _lastStepTriggeredTime = 0.0f;
    bool _isOnCooldown = false;
    std::vector<Engine::Ptr<AGearAction>> _actions;
    GearSpeedInfo _previewSpeedInfo;
    std::string _previewText;
    // The gameplay global data's base step rate, read when the gear is made (as the source reads its durations).
    float _baseSourceStepsPerSecond = 0.0f;

    FillState _fillState = FillState::Idle;
    float _retryAt = 0.0f;
    float _remainingCooldown = 0.0f;
};

} // namespace Cogfront
