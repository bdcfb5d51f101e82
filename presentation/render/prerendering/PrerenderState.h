#pragma once

namespace Vesk::Render::Prerendering
{

/// Where one visual stands on its way from spawning to a cached texture and back.
enum class PrerenderState
{
    Instancing = 0,
    RenderQueued = 1,
    Ready = 2,
    Releasing = 3,
    Disposed = 4,
};

} // namespace Vesk::Render::Prerendering
