#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{
Ptr<RenderTexture>& ActiveTarget()
{
    static Ptr<RenderTexture> target;
    return target;
}

int32_t CheckedDepth(int32_t depth)
{
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw ArgumentException("RenderTexture: a depth buffer of " + std::to_string(depth) +
                                " bits is not one of 0, 16, 24 or 32.");
    return depth;
}
} // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height) : RenderTexture(width, height, 0) {}

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : Texture(width, height, "RenderTexture"), _depth(CheckedDepth(depth)), _format(format)
{
}

RenderTexture::~RenderTexture() = default;

Ptr<RenderTexture> RenderTexture::active() { return ActiveTarget(); }

void RenderTexture::SetActive(Ptr<RenderTexture> target) { ActiveTarget() = std::move(target); }

bool RenderTexture::Create()
{
    if (!_created)
    {
        _pixels.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), Color(0, 0, 0, 0));
        _created = true;
    }
    return true;
}

void RenderTexture::Release()
{
    _pixels.clear();
    _pixels.shrink_to_fit();
    _created = false;
}

Color RenderTexture::GetPixel(int32_t x, int32_t y) const
{
    if (!_created || x < 0 || y < 0 || x >= width() || y >= height())
        return Color(0, 0, 0, 0);
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

void RenderTexture::SetPixel(int32_t x, int32_t y, Color color)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    Create();
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = color;
}

void RenderTexture::Fill(Color color)
{
    Create();
    std::fill(_pixels.begin(), _pixels.end(), color);
}

} // namespace Engine
