#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace Engine
{

class Sprite;

/// How a sprite renderer interacts with sprite masks.
enum class SpriteMaskInteraction
{
    None = 0,
    VisibleInsideMask = 1,
    VisibleOutsideMask = 2,
};

/// Draws a sprite in the world, tinted by a colour, at a drawn size.
class SpriteRenderer final : public Renderer
{
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    /// The sprite drawn (null when none).
    const Ptr<Sprite>& sprite() const { return _sprite; }
    /// Sets the sprite.
    void SetSprite(Ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// The tint (default white).
    Color color() const { return _color; }
    /// Sets the tint.
    void SetColor(Color color) { _color = color; }
    /// The drawn size in world units: the sprite's own size until set.
    Vector2 size() const;
    /// Sets the drawn size (non-finite or negative components are refused with a logged error).
    void SetSize(Vector2 size);
    /// How the renderer reacts to masks (default None).
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    /// Sets the mask interaction.
    void SetMaskInteraction(SpriteMaskInteraction value) { _maskInteraction = value; }

    /// The sprite's box at the drawn size, moved into the world; the base's empty box without sprite.
    Bounds bounds() const override;

private:
    Ptr<Sprite> _sprite;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector2 _size;
    bool _sizeSet = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

} // namespace Engine
