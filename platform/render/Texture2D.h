#pragma once

// Data-only stand-in of the engine's 2D texture: a pixel array on the CPU, uploaded by Apply.

#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"

namespace Engine
{

/// A readable 2D texture. Pixels are stored row by row from the bottom-left corner; new pixels are transparent
/// black. A side below 0 or above `kMaxSize` is refused with an ArgumentException before anything is allocated.
class Texture2D : public Texture
{
public:
    /// A texture with the default settings: RGBA32, with a mip chain, colour-space converted.
    Texture2D(int32_t width, int32_t height);
    /// A texture with the given format, mip-chain flag and linear flag.
    Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain, bool linear = false);
    ~Texture2D() override;

    /// The pixel format.
    TextureFormat format() const { return _format; }
    /// True when the texture has a mip chain.
    bool mipChain() const { return _mipChain; }
    /// True when the pixels are not colour-space converted.
    bool isLinear() const { return _linear; }

    /// A copy of the pixel array.
    std::vector<Color> GetPixels() const { return _pixels; }
    /// Replaces the whole pixel array; ArgumentException unless it holds width × height pixels.
    void SetPixels(const std::vector<Color>& pixels);
    /// The pixels as 32-bit colours (RGBA, 8 bits per channel).
    std::vector<Color32> GetPixels32() const;
    /// Replaces the whole pixel array from 32-bit colours; ArgumentException unless it holds width × height pixels.
    void SetPixels32(const std::vector<Color32>& pixels);
    /// One pixel; transparent black outside the texture.
    Color GetPixel(int32_t x, int32_t y) const;
    /// Writes one pixel; ignored outside the texture.
    void SetPixel(int32_t x, int32_t y, Color color);
    /// Copies the pixel rectangle `source` of the active render target to (destX, destY), clipped to both
    /// textures. Without an active render target it logs an error and reads nothing.
    void ReadPixels(Rect source, int32_t destX, int32_t destY);
    /// Uploads the written pixels.
    void Apply() { ++_applyCount; }
    /// How often Apply was called.
    int32_t applyCount() const { return _applyCount; }

private:
    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = true;
    bool _linear = false;
    int32_t _applyCount = 0;
    std::vector<Color> _pixels;
};

} // namespace Engine
