#pragma once

// Data-only stand-in of the engine's render target: the pixels the renderer drew, and the active target.

#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/math/Color.h"

namespace Engine
{

/// A texture the renderer draws into. One render target at a time is active: the source of pixel read-back.
class RenderTexture : public Texture
{
public:
    /// A render target of the given size, transparent black.
    RenderTexture(int32_t width, int32_t height);
    ~RenderTexture() override;

    /// The active render target, or null (the screen).
    static Ptr<RenderTexture> active();
    /// Makes `target` the active render target (null: the screen).
    static void SetActive(Ptr<RenderTexture> target);

    /// One drawn pixel (rows from the bottom); transparent black outside the target.
    Color GetPixel(int32_t x, int32_t y) const;
    /// Draws one pixel (what rendering would have written); ignored outside the target.
    void SetPixel(int32_t x, int32_t y, Color color);

private:
    std::vector<Color> _pixels;
};

} // namespace Engine
