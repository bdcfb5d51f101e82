#pragma once

#include "platform/tween/Ease.h"
#include "progression/sequences/TweenSequenceAction.h"
#include "ui/widgets/progressbars/BasicProgressBarController.h"

namespace Vesk::CustomUI
{

/// A bar whose shown value runs towards each new value: a tween of the tween library, wrapped in one sequence
/// action that the global sequencer plays after `Delay` seconds.
class AnimatedProgressBarController : public BasicProgressBarController
{
public:
    float DisplayedProgress() const override { return _displayedProgress; }
    /// Shows `progress` as given (no clamping) and raises `OnChangeEvent`.
    void DisplayedProgress(float progress) override;
    /// Sets the value and shows it at once, without animation.
    virtual void JumpToProgress(float progress);

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    Engine::Ease GetEase() const { return m_Ease; }
    void SetEase(Engine::Ease ease) { m_Ease = ease; }
    /// The action that plays the animations (null before the first one).
    const Engine::Ptr<SequenceActions::TweenSequenceAction>& SequenceAction() const { return _sequenceAction; }

    /// The base's fields, "Duration", "Delay" and "Ease".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Shows the authored value at once.
    void Awake() override;
    /// Starts (or redirects) the animation of the shown value to `Progress`, then raises `OnChangeEvent`.
    void ProgressChanged(float delta) override;

private:
    float m_Duration = 1.0f;
    float m_Delay = 0.0f;
    Engine::Ease m_Ease = Engine::Ease::OutQuad;
    float _displayedProgress = 0.0f;
    Engine::Ptr<SequenceActions::TweenSequenceAction> _sequenceAction;
};

} // namespace Vesk::CustomUI
