#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/Task.h"

namespace Vesk::View::Window::Animation
{

/// The opening and closing animation a window carries on its root object. The window manager awaits AnimateOpen
/// and AnimateClose; implementations run them independent of the engine's time scale, so a window that pauses
/// the game still animates.
class AWindowAnimationController : public Engine::MonoBehaviour
{
public:
    /// Whether the open or the close animation is playing.
    virtual bool IsAnimating() const = 0;
    /// Jumps to the opened look.
    virtual void SetToOpenedState() = 0;
    /// Jumps to the closed look.
    virtual void SetToClosedState() = 0;
    /// Plays the open animation; completes when it has ended.
    virtual Engine::Task<bool> AnimateOpen() = 0;
    /// Plays the close animation; completes when it has ended.
    virtual Engine::Task<bool> AnimateClose() = 0;
    /// Brings a playing animation to its end at once (ending its await).
    virtual void FinishAnimation() = 0;
};

} // namespace Vesk::View::Window::Animation
