#include "ui/widgets/progressbars/AnimatedProgressBarController.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "ui/widgets/progressbars/BarAnimation.h"

namespace Vesk::CustomUI
{

void AnimatedProgressBarController::DisplayedProgress(float progress)
{
    _displayedProgress = progress;
    // The bar cannot show anything without its display; the value is still kept and reported.
    if (Engine::IsAlive(ProgressBarDisplay()))
        ProgressBarDisplay()->SetFill(progress);
    else
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "No progress bar display set on " + Name());
    RaiseChanged();
}

void AnimatedProgressBarController::JumpToProgress(float progress)
{
    // A running animation would drag the shown value back towards its old target.
    if (_sequenceAction && _sequenceAction->Active())
        _sequenceAction->Kill(false);
    const float old = Progress();
    SetProgress(progress);
    DisplayedProgress(progress);
    BasicProgressBarController::ProgressChanged(progress - old);
}

void AnimatedProgressBarController::Awake()
{
    // Not the plain bar's first showing: the shown value starts at the authored value, not animated to it.
    AProgressBarController::Awake();
    JumpToProgress(Progress());
}

void AnimatedProgressBarController::ProgressChanged(float delta)
{
    if (DisplayedProgress() == Progress())
    {
        AProgressBarController::ProgressChanged(delta);
        return;
    }
    auto tween = BarAnimation::ShownValueTween(*this, m_Duration, m_Ease);
    if (_sequenceAction)
    {
        const bool wasActive = _sequenceAction->Active();
        _sequenceAction->Reset(std::move(tween), m_Delay, false, false);
        if (wasActive)
        {
            // Still held by the sequencer, it plays the new tween there.
            AProgressBarController::ProgressChanged(delta);
            return;
        }
    }
    else
    {
        _sequenceAction = Engine::MakeObject<SequenceActions::TweenSequenceAction>(std::move(tween), m_Delay);
        _sequenceAction->SetStringID("AnimProgress");
    }
    if (!BarAnimation::HandToSequencer(_sequenceAction))
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "ISequencer is not registered in GameManager!");
    AProgressBarController::ProgressChanged(delta);
}

void AnimatedProgressBarController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    BasicProgressBarController::ReadFields(fields, context);
    BarAnimation::ReadTiming(fields, context, "AnimatedProgressBarController '" + Name() + "'", m_Duration, m_Delay,
                             m_Ease);
}

} // namespace Vesk::CustomUI
