#include "platform/render/Sprite.h"

namespace Engine
{

Sprite::Sprite(Ptr<Texture2D> texture, Rect rect, bool packed)
    : _texture(std::move(texture)), _rect(rect), _packed(packed)
{
}

Sprite::~Sprite() = default;

} // namespace Engine
