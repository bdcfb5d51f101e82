/*
 * Derives the drawn size and world box of a sprite renderer. The size follows the current sprite
 * until SetSize accepts a value, which then stays in force when the sprite changes.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/diagnostics/Log.h"
#include "platform/render/Sprite.h"

namespace Engine
{

SpriteRenderer::SpriteRenderer() = default;

SpriteRenderer::~SpriteRenderer() = default;

Vector2 SpriteRenderer::size() const
{
    if (_sizeSet || _sprite == nullptr)
        return _size;
    const Vector3 spriteSize = _sprite->bounds().size();
    return Vector2(spriteSize.x, spriteSize.y);
}

void SpriteRenderer::SetSize(Vector2 size)
{
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
    {
        ENGINE_LOG_ERROR("SpriteRenderer '" + Name() + "': a drawn size must be finite and not negative.");
        // A refused size leaves the earlier one, or the sprite's own, in force.
        return;
    }
    _size = size;
    _sizeSet = true;
}

Bounds SpriteRenderer::bounds() const
{
    if (_sprite == nullptr)
        return Renderer::bounds();
    Bounds local = _sprite->bounds();
    const Vector3 spriteSize = local.size();
    const Vector2 drawn = size();
    // The drawn size scales the sprite about its pivot.
    const float scaleX = spriteSize.x > 0.0f ? drawn.x / spriteSize.x : 0.0f;
    // A side without extent gets scale 0, which avoids a division by zero.
    const float scaleY = spriteSize.y > 0.0f ? drawn.y / spriteSize.y : 0.0f;
    // A sprite 2 wide with its centre at x 1, drawn 4 wide, has scale 2 and its centre at x 2.
    local.SetCenter(Vector3(local.center().x * scaleX, local.center().y * scaleY, 0.0f));
    local.SetSize(Vector3(drawn.x, drawn.y, 0.0f));
    return WorldBounds(local);
}

} // namespace Engine
