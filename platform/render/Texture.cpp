#include "platform/render/Texture.h"

#include <algorithm>

namespace Engine
{

Texture::Texture(int32_t width, int32_t height) : _width(std::max(width, 0)), _height(std::max(height, 0)) {}

Texture::~Texture() = default;

} // namespace Engine
