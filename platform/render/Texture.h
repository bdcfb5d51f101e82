#pragma once

// Data-only stand-in of the engine's texture base (no GPU here): a size, a wrap mode and a filter mode.

#include <cstdint>

#include "platform/object/Object.h"

namespace Engine
{

/// Pixel layouts of textures.
enum class TextureFormat
{
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGBAHalf = 17,
    RGBAFloat = 20,
};

/// How a texture repeats outside its 0..1 coordinates.
enum class TextureWrapMode
{
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
    MirrorOnce = 3,
};

/// How a texture is sampled between its pixels.
enum class FilterMode
{
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

/// Base of every texture: width and height in pixels, wrap mode and filter mode.
class Texture : public Object
{
public:
    /// Largest width or height a texture takes; sizes come from authored data and are checked before allocating.
    static constexpr int32_t kMaxSize = 16384;

    ~Texture() override;

    /// Width in pixels.
    int32_t width() const { return _width; }
    /// Height in pixels.
    int32_t height() const { return _height; }
    /// How the texture repeats.
    TextureWrapMode wrapMode() const { return _wrapMode; }
    /// Sets how the texture repeats.
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    /// How the texture is sampled.
    FilterMode filterMode() const { return _filterMode; }
    /// Sets how the texture is sampled.
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }

protected:
    /// A texture of the given size: ArgumentException naming `kind` for a side below 0 or above `kMaxSize`.
    Texture(int32_t width, int32_t height, const char* kind);

private:
    int32_t _width;
    int32_t _height;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    FilterMode _filterMode = FilterMode::Bilinear;
};

} // namespace Engine
