#pragma once

#include "platform/tween/Ease.h"
#include "progression/sequences/FloatTweenSequenceAction.h"
#include "progression/sequences/TweenSequenceAction.h"
#include "ui/widgets/progressbars/ABaseDeltaProgressBarView.h"
#include "ui/widgets/progressbars/AProgressBarController.h"

namespace Vesk::CustomUI
{

/// A bar that shows a change as two fills: the part gained or lost stays visible in its own colour while the shown
/// value runs after the new value (after `Delay`, over `Duration`). The animation is a sequence action that the
/// global sequencer plays: a tween of the tween library, or the framework's float action when
/// `DoNotUseTweenLibrary` is on.
class DeltaProgressBarController : public AProgressBarController
{
public:
    float DisplayedProgress() const override { return _displayedProgress; }
    /// Shows `progress` (clamped when constrained) on the animating fill and raises `OnChangeEvent`; nothing when it
    /// is the value shown already.
    void DisplayedProgress(float progress) override;
    /// Colours the main fill.
    void FIllColor(Engine::Color color) override;
    /// Colours the delta fill.
    void DeltaFIllColor(Engine::Color color);

    /// The value.
    virtual float StaticProgress() const { return Progress(); }
    /// Sets the value without animation: the gained or lost part stays shown.
    virtual void StaticProgress(float progress);

    bool Animate() const { return _animate; }
    void Animate(bool state) { SetAnimateBehaviour(state); }
    /// Switches animation on (starting one) or off (ending a running one); nothing when unchanged.
    void SetAnimateBehaviour(bool state);

    /// Sets the value and shows it at once; a running animation is stopped.
    void JumpToProgress(float progress);
    /// Shows a change from `fromProgress` to `toProgress`.
    void SetProgressFromTo(float fromProgress, float toProgress);
    /// Shows a change from `fromProgress` by `deltaProgress`.
    void SetProgressFromToDelta(float fromProgress, float deltaProgress);
    /// The same as `SetProgressFromTo`.
    void SetProgressChange(float currentProgress, float newProgress)
    {
        SetProgressFromTo(currentProgress, newProgress);
    }
    /// The same as `SetProgressFromToDelta`.
    void SetProgressDelta(float currentProgress, float deltaProgress)
    {
        SetProgressFromToDelta(currentProgress, deltaProgress);
    }
    /// Runs the shown value to `Progress`.
    void StartAnimation();
    /// Stops a running animation where it is.
    void EndAnimation();

    const Engine::Ptr<ABaseDeltaProgressBarView>& ProgressBarView() const { return m_ProgressBarView; }
    void SetProgressBarView(Engine::Ptr<ABaseDeltaProgressBarView> view) { m_ProgressBarView = std::move(view); }
    bool DoNotUseTweenLibrary() const { return m_DoNotUseTweenLibrary; }
    void SetDoNotUseTweenLibrary(bool value) { m_DoNotUseTweenLibrary = value; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    float MinimumDeltaAnimation() const { return m_MinimumDeltaAnimation; }
    void SetMinimumDeltaAnimation(float delta) { m_MinimumDeltaAnimation = delta; }
    Engine::Ease GetEase() const { return m_Ease; }
    void SetEase(Engine::Ease ease) { m_Ease = ease; }
    /// The action of the tween-library mode (null before its first animation).
    const Engine::Ptr<SequenceActions::TweenSequenceAction>& SequenceAction() const { return _sequenceAction; }
    /// The action of the float mode (null before its first animation).
    const Engine::Ptr<SequenceActions::FloatTweenSequenceAction>& FloatSequenceAction() const
    {
        return _floatSequenceAction;
    }

    /// The base's fields, "_animate", "_DoNotUseTweenLibrary", "Duration", "Delay", "MinimumDeltaAnimation", "Ease".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Stores the shown value (clamped when constrained) without telling the view or the listeners.
    virtual void SetDisplayedProgress(float displayedProgress);
    /// Shows the authored value at once.
    void Awake() override;
    /// Readies the two fills for the change and animates it (or not), then raises `OnChangeEvent`.
    void ProgressChanged(float delta) override;

private:
    void StartFloatAnimation();
    void StartTweenAnimation();

    float _displayedProgress = 0.0f;
    bool _animate = true;
    bool m_DoNotUseTweenLibrary = false;
    Engine::Ptr<ABaseDeltaProgressBarView> m_ProgressBarView;
    float m_Duration = 1.0f;
    float m_Delay = 0.2f;
    float m_MinimumDeltaAnimation = 0.01f;
    Engine::Ease m_Ease = Engine::Ease::OutQuad;
    Engine::Ptr<SequenceActions::TweenSequenceAction> _sequenceAction;
    Engine::Ptr<SequenceActions::FloatTweenSequenceAction> _floatSequenceAction;
};

} // namespace Vesk::CustomUI
