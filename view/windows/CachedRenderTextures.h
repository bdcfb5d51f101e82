#pragma once

#include "platform/signals/Signal.h"

namespace Vesk::View
{

/// The render textures the window system keeps, and the global notifications around rendering its blurred
/// background (views that must not show in it, such as a tutorial spotlight, hide meanwhile).
class CachedRenderTextures
{
public:
    /// Dispatched before the blurred background is rendered.
    static Engine::Signal<>& SignalWillRenderBlurredBackground();
    /// Dispatched once the blurred background has been rendered.
    static Engine::Signal<>& SignalBlurredBackgroundRenderingFinished();

    /// Renders the blurred background (headless: nothing to draw), raising both signals around it.
    static void RenderBlurredBackground();

    /// Empties both signals (start of a test, soft reboot).
    static void ResetStaticState();
};

} // namespace Vesk::View
