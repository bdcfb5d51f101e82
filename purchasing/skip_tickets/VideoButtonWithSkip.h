#pragma once

#include "adverts/core/VideoButton.h"

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::Skipits::View
{

/// The rewarded-video button whose video a skip ticket can replace: spent at once, or after the player chose it in
/// the bubble over the button. A skipped video rewards like a watched one.
class VideoButtonWithSkip final : public Adverts::VideoButton
{
public:
    /// The visual of the skip option, applied when the button is shown; may be missing.
    Engine::Weak<StateControls::StateChange::AMultiStateBehaviour> m_SkipitState;

    /// Raised when a ticket replaced the video.
    Engine::Signal<>& SignalVideoSkipped() { return _signalVideoSkipped; }

    /// By the current skip option: the video, a ticket, or the player's choice; nothing without the service.
    void OnClick() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SkipVideo();
    Engine::Signal<>::Callback StateListener();

    Engine::Signal<> _signalVideoSkipped;
};

} // namespace Vesk::Skipits::View
