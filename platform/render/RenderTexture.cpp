#include "platform/render/RenderTexture.h"

namespace Engine
{

namespace
{
Ptr<RenderTexture>& ActiveTarget()
{
    static Ptr<RenderTexture> target;
    return target;
}
} // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height)
    : Texture(width, height),
      _pixels(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()), Color(0, 0, 0, 0))
{
}

RenderTexture::~RenderTexture() = default;

Ptr<RenderTexture> RenderTexture::active() { return ActiveTarget(); }

void RenderTexture::SetActive(Ptr<RenderTexture> target) { ActiveTarget() = std::move(target); }

Color RenderTexture::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return Color(0, 0, 0, 0);
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

void RenderTexture::SetPixel(int32_t x, int32_t y, Color color)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = color;
}

} // namespace Engine
