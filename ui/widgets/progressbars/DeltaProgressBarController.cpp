/*
 * Keeps two numbers, the value and the shown value that trails it, and moves the second towards
 * the first. A change arrives in ProgressChanged, which sets up both fills and then jumps,
 * retargets or starts an animation. The animation is one of two reusable sequence actions, chosen
 * by m_DoNotUseTweenLibrary, and it writes back through DisplayedProgress, which updates the view
 * and raises the change event for each new shown value.
 */
#include "ui/widgets/progressbars/DeltaProgressBarController.h"

#include <cmath>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "ui/widgets/progressbars/BarAnimation.h"

namespace Vesk::CustomUI
{

void DeltaProgressBarController::DisplayedProgress(float progress)
{
    if (progress == _displayedProgress)
        return;
    SetDisplayedProgress(progress);
    // The view gets the stored number, not the argument, so it sees the value after any clamping.
    if (Engine::IsAlive(m_ProgressBarView))
        m_ProgressBarView->SetDeltaProgress(_displayedProgress);
    RaiseChanged();
}

void DeltaProgressBarController::SetDisplayedProgress(float displayedProgress)
{
    _displayedProgress = Constrained(displayedProgress);
}

void DeltaProgressBarController::FIllColor(Engine::Color color)
{
    if (Engine::IsAlive(m_ProgressBarView))
        m_ProgressBarView->SetMainFillColor(color);
}

void DeltaProgressBarController::DeltaFIllColor(Engine::Color color)
{
    if (Engine::IsAlive(m_ProgressBarView))
        m_ProgressBarView->SetDeltaFillColor(color);
}

void DeltaProgressBarController::StaticProgress(float progress)
{
    // The flag is switched directly because SetAnimateBehaviour(true) would start an animation on
    // the way out and close the gap that is meant to stay visible.
    const bool animate = _animate;
    _animate = false;
    Progress(progress);
    _animate = animate;
}

void DeltaProgressBarController::SetAnimateBehaviour(bool state)
{
    if (state == _animate)
        return;
    _animate = state;
    if (state)
        StartAnimation();
    else
        EndAnimation();
}

void DeltaProgressBarController::JumpToProgress(float progress)
{
    SetProgress(progress);
    DisplayedProgress(progress);
    // DisplayedProgress returns early when the shown value already matches, so both fills are set
    // here regardless. A bar authored at 0 depends on this, since its shown value also starts at
    // 0.
    if (Engine::IsAlive(m_ProgressBarView))
        m_ProgressBarView->Setup(Progress(), DisplayedProgress());
    if (_sequenceAction)
        _sequenceAction->Dispose();
    if (_floatSequenceAction)
        _floatSequenceAction->Dispose();
}

void DeltaProgressBarController::SetProgressFromTo(float fromProgress, float toProgress)
{
    SetProgress(toProgress);
    // Stores the starting point silently, so listeners do not get an extra event for it. From 0.2
    // to 0.5, the view is then set up with 0.5 and 0.2, and the delta passed on is 0.3.
    SetDisplayedProgress(fromProgress);
    ProgressChanged(toProgress - fromProgress);
}

void DeltaProgressBarController::SetProgressFromToDelta(float fromProgress, float deltaProgress)
{
    SetProgressFromTo(fromProgress, fromProgress + deltaProgress);
}

void DeltaProgressBarController::Awake()
{
    AProgressBarController::Awake();
    if (!Engine::IsAlive(m_ProgressBarView))
        VDEBUG_LOG_ERROR(Core::LogHeader::For<DeltaProgressBarController>() + "No progress bar view set on " + Name());
    // Brings the shown value, initially 0, up to the authored one, so the bar does not open by
    // animating from empty.
    JumpToProgress(Progress());
}

void DeltaProgressBarController::ProgressChanged(float delta)
{
    // Both fills must be in place before the branches below, since a bar that does not animate
    // gets no later update for this change.
    if (Engine::IsAlive(m_ProgressBarView))
        m_ProgressBarView->Setup(Progress(), DisplayedProgress());
    if (!_animate)
    {
        EndAnimation();
    }
    else if (std::abs(delta) < m_MinimumDeltaAnimation)
    {
        // A small change joins a running animation rather than jumping under it: the float action moves its
        // target, a running tween is rebuilt towards the new value. Only a bar at rest jumps.
        if (_floatSequenceAction && _floatSequenceAction->Active())
            _floatSequenceAction->SetTargetValue(Progress());
        else if (_sequenceAction && _sequenceAction->Active())
            StartAnimation();
        else
            DisplayedProgress(Progress());
    }
    else
    {
        StartAnimation();
    }
    AProgressBarController::ProgressChanged(delta);
}

void DeltaProgressBarController::StartAnimation()
{
    if (m_DoNotUseTweenLibrary)
        StartFloatAnimation();
    else
        StartTweenAnimation();
}

void DeltaProgressBarController::StartFloatAnimation()
{
    // The action is kept between runs. An active one is restarted in place, while a finished one
    // is reset and must be handed to the sequencer again.
    if (_floatSequenceAction)
    {
        _floatSequenceAction->SetTargetValue(Progress());
        if (_floatSequenceAction->Active())
        {
            // Still held by the sequencer, it starts again there after the delay.
            _floatSequenceAction->Kill(false);
            _floatSequenceAction->Reset(m_Delay, false, false);
            return;
        }
        _floatSequenceAction->Reset(m_Delay, false, false);
    }
    else
    {
        // The bar owns the action and the action owns these callbacks, so a strong capture would
        // form a cycle that keeps both alive.
        Engine::Weak<DeltaProgressBarController> weakSelf = SharedAs<DeltaProgressBarController>();
        _floatSequenceAction = Engine::MakeObject<SequenceActions::FloatTweenSequenceAction>(
            [weakSelf](float value) {
                if (auto self = weakSelf.lock(); Engine::IsAlive(self))
                    self->DisplayedProgress(value);
            },
            [weakSelf] {
                auto self = weakSelf.lock();
                return self ? self->DisplayedProgress() : 0.0f;
            },
            Progress(), m_Duration, m_Ease);
        _floatSequenceAction->SetDelay(m_Delay);
    }
    BarAnimation::HandToSequencer(_floatSequenceAction);
}

void DeltaProgressBarController::StartTweenAnimation()
{
    // Measures the remaining gap rather than the last delta, because a start can also come from
    // SetAnimateBehaviour or from a small change during a running tween. With the default minimum
    // of 0.01, a gap of 0.004 is closed at once.
    if (std::abs(Progress() - DisplayedProgress()) < m_MinimumDeltaAnimation)
    {
        // A running animation would carry the shown value off again.
        EndAnimation();
        DisplayedProgress(Progress());
        return;
    }
    auto tween = BarAnimation::ShownValueTween(*this, m_Duration, m_Ease);
    if (_sequenceAction)
    {
        if (_sequenceAction->Active())
        {
            _sequenceAction->Kill(false);
            _sequenceAction->Reset(std::move(tween), m_Delay, false, false);
            return;
        }
        _sequenceAction->Reset(std::move(tween), m_Delay, false, false);
    }
    else
    {
        _sequenceAction = Engine::MakeObject<SequenceActions::TweenSequenceAction>(std::move(tween), m_Delay);
    }
    BarAnimation::HandToSequencer(_sequenceAction);
}

void DeltaProgressBarController::EndAnimation()
{
    if (_sequenceAction && _sequenceAction->Active())
        _sequenceAction->Dispose();
    if (_floatSequenceAction && _floatSequenceAction->Active())
        _floatSequenceAction->Dispose();
}

void DeltaProgressBarController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AProgressBarController::ReadFields(fields, context);
    const std::string owner = "DeltaProgressBarController '" + Name() + "'";
    context.Read(fields, "_animate", _animate);
    context.Read(fields, "_DoNotUseTweenLibrary", m_DoNotUseTweenLibrary);
    BarAnimation::ReadTiming(fields, context, owner, m_Duration, m_Delay, m_Ease);
    // Read into a copy so that a rejected number never reaches the member. Zero is accepted and
    // turns the small-change shortcut off, as no absolute delta is below 0.
    float minimum = m_MinimumDeltaAnimation;
    if (context.Read(fields, "MinimumDeltaAnimation", minimum))
    {
        if (std::isfinite(minimum) && minimum >= 0.0f)
            m_MinimumDeltaAnimation = minimum;
        else
            VDEBUG_LOG_ERROR("Invalid MinimumDeltaAnimation on " + owner + ", keeping " +
                             std::to_string(m_MinimumDeltaAnimation));
    }
}

} // namespace Vesk::CustomUI
