/*
 * Holds a texture's pixels in one CPU array and copies them in and out, whole, singly or as a
 * rectangle of the active render target. The array gets its length in the constructor and the bulk
 * setters insist on that length, so the index formula shared by GetPixel and SetPixel stays valid.
 * Writing pixels does not count as an upload; Apply is a separate call.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderTexture.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/text/NumericConversion.h"

namespace Engine
{

Texture2D::Texture2D(int32_t width, int32_t height) : Texture2D(width, height, TextureFormat::RGBA32, true, false) {}

// The base is constructed first, so its size check has passed before the pixel array is allocated.
// The sides are widened before multiplying, so the product is not computed in 32 bits.
Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain, bool linear)
    : Texture(width, height, "Texture2D"), _format(format), _mipChain(mipChain), _linear(linear),
      _pixels(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()), Color(0, 0, 0, 0))
{
}

Texture2D::~Texture2D() = default;

void Texture2D::SetPixels(const std::vector<Color>& pixels)
{
    // Tested before anything is written, so a refused array leaves the old pixels intact.
    if (pixels.size() != _pixels.size())
        throw ArgumentException("Texture2D.SetPixels: the array holds " + std::to_string(pixels.size()) +
                                " pixels, the texture " + std::to_string(_pixels.size()) + ".");
    _pixels = pixels;
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    std::vector<Color32> pixels;
    pixels.reserve(_pixels.size());
    for (const Color& pixel : _pixels)
        pixels.emplace_back(pixel);
    return pixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels)
{
    if (pixels.size() != _pixels.size())
        throw ArgumentException("Texture2D.SetPixels32: the array holds " + std::to_string(pixels.size()) +
                                " pixels, the texture " + std::to_string(_pixels.size()) + ".");
    for (size_t index = 0; index < pixels.size(); ++index)
        _pixels[index] = Color(pixels[index]);
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return Color(0, 0, 0, 0);
    // Rows lie one after another: in a texture 4 wide, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = color;
}

void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY)
{
    const Ptr<RenderTexture> target = RenderTexture::active();
    if (!Engine::IsAlive(target))
    {
        ENGINE_LOG_ERROR("Texture2D.ReadPixels: no active render target to read from.");
        return;
    }
    // Rounds down and not towards zero, so a start of -0.5 becomes -1, while a width of 2.7 covers
    // 2 columns.
    const auto left = SaturatingCast<int32_t>(std::floor(source.x()));
    const auto bottom = SaturatingCast<int32_t>(std::floor(source.y()));
    const auto columns = SaturatingCast<int32_t>(std::floor(source.width()));
    const auto rows = SaturatingCast<int32_t>(std::floor(source.height()));
    // The counters are 64-bit so that sums such as left + column cannot overflow near the int32_t
    // limit. A zero or negative size runs no pass.
    for (int64_t row = 0; row < rows; ++row)
    {
        for (int64_t column = 0; column < columns; ++column)
        {
            const int64_t sourceX = left + column;
            const int64_t sourceY = bottom + row;
            const int64_t targetX = destX + column;
            const int64_t targetY = destY + row;
            // Pixels outside are skipped one by one, so the remaining ones keep their place: with
            // source x -1 and destX 0, column 0 is skipped and column 1 still lands at x 1.
            if (sourceX < 0 || sourceY < 0 || sourceX >= target->width() || sourceY >= target->height())
                continue;
            if (targetX < 0 || targetY < 0 || targetX >= width() || targetY >= height())
                continue;
            // Both positions have passed the range tests, so narrowing them to int32_t loses
            // nothing.
            SetPixel(static_cast<int32_t>(targetX), static_cast<int32_t>(targetY),
                     target->GetPixel(static_cast<int32_t>(sourceX), static_cast<int32_t>(sourceY)));
        }
    }
}

} // namespace Engine
