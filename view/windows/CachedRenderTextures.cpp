/*
 * Holds two global signals and dispatches them one after the other, with no drawing in between.
 */
#include "view/windows/CachedRenderTextures.h"

namespace Vesk::View
{

Engine::Signal<>& CachedRenderTextures::SignalWillRenderBlurredBackground()
{
    // Created on the first call and shared by all callers, so listeners stay until removed or
    // reset.
    static Engine::Signal<> signal;
    return signal;
}

Engine::Signal<>& CachedRenderTextures::SignalBlurredBackgroundRenderingFinished()
{
    static Engine::Signal<> signal;
    return signal;
}

void CachedRenderTextures::RenderBlurredBackground()
{
    SignalWillRenderBlurredBackground().Dispatch();
    SignalBlurredBackgroundRenderingFinished().Dispatch();
}

void CachedRenderTextures::ResetStaticState()
{
    SignalWillRenderBlurredBackground().RemoveAllListeners();
    SignalBlurredBackgroundRenderingFinished().RemoveAllListeners();
}

} // namespace Vesk::View
