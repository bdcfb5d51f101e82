#pragma once

// Data-only stand-in of the engine's render target: the pixels the renderer drew, and the active target.

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace Engine
{

/// Colour layouts of render targets.
enum class RenderTextureFormat
{
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGBFloat = 11,
    Default = 7,
};

/// A texture the renderer draws into: a size, a depth-buffer width and a colour format. Its pixels exist between
/// `Create` (or the first use, as the engine creates a target on demand) and `Release`. One render target at a time
/// is active: the source of pixel read-back.
class RenderTexture : public Texture
{
public:
    /// A render target of the given size without depth buffer, 8-bit ARGB.
    RenderTexture(int32_t width, int32_t height);
    /// A render target with a depth buffer of `depth` bits (0, 16, 24 or 32) and `format`. A side outside
    /// 0 … `kMaxSize` or another depth is refused with an ArgumentException.
    RenderTexture(int32_t width, int32_t height, int32_t depth,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    /// The active render target, or null (the screen).
    static Ptr<RenderTexture> active();
    /// Makes `target` the active render target (null: the screen).
    static void SetActive(Ptr<RenderTexture> target);

    /// Bits of the depth buffer.
    int32_t depth() const { return _depth; }
    /// The colour format.
    RenderTextureFormat format() const { return _format; }

    /// Allocates the pixels (transparent black); true, also when they exist already.
    bool Create();
    /// True between `Create` (or first use) and `Release`.
    bool IsCreated() const { return _created; }
    /// Frees the pixels; harmless when they are not there.
    void Release();

    /// One drawn pixel (rows from the bottom); transparent black outside the target or when released.
    Color GetPixel(int32_t x, int32_t y) const;
    /// Draws one pixel (what rendering would have written), creating the target when needed; ignored outside it.
    void SetPixel(int32_t x, int32_t y, Color color);
    /// Sets every pixel to `color` (a camera's clear), creating the target when needed.
    void Fill(Color color);

private:
    int32_t _depth = 0;
    RenderTextureFormat _format = RenderTextureFormat::ARGB32;
    bool _created = false;
    std::vector<Color> _pixels;
};

} // namespace Engine
