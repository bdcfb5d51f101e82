#pragma once

#include "platform/tasks/Task.h"

namespace Vesk::View::Utils
{

/// A full-screen overlay that is shown and hidden with a fade (the tween-driven overlays implement it).
class ILoadingOverlay
{
public:
    virtual ~ILoadingOverlay() = default;
    /// The requested state: true when shown.
    virtual bool CurrentState() const = 0;
    /// Whether the overlay can be seen (shown, or fading).
    virtual bool IsVisible() const = 0;
    /// Whether a fade is playing.
    virtual bool IsFading() const = 0;
    /// Completes when the running fade has ended (at once without one).
    virtual Engine::Task<> WaitForEndOfFade() = 0;
    /// Shows or hides the overlay; completes when the fade has ended.
    virtual Engine::Task<> SetStateAsync(bool newState, bool immediate = false, bool force = false) = 0;
    /// Shows or hides the overlay without waiting for the fade.
    virtual void SetState(bool newState, bool immediate = false, bool force = false) = 0;
};

} // namespace Vesk::View::Utils
