#pragma once

// Data-only stand-in of the engine's sprite: a rectangle of a 2D texture, possibly packed into an atlas.

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/render/Texture2D.h"

namespace Engine
{

/// Shows the rectangle `rect` (in pixels) of a 2D texture, placed around its pivot at `pixelsPerUnit` pixels per
/// world unit. A rectangle that is not finite, has a negative size or leaves its texture is refused with an
/// ArgumentException, as the engine refuses to make such a sprite.
class Sprite : public Object
{
public:
    /// A sprite over `texture`'s pixel rectangle `rect`, pivot in the middle, 100 pixels per unit.
    Sprite(Ptr<Texture2D> texture, Rect rect, bool packed = false);
    /// A sprite with its pivot (0..1 over the rectangle) and pixels per unit (above 0).
    Sprite(Ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f, bool packed = false);
    ~Sprite() override;

    /// The texture shown (null when it has none).
    const Ptr<Texture2D>& texture() const { return _texture; }
    /// The shown rectangle in pixels of the texture.
    Rect rect() const { return _rect; }
    /// True when the engine placed the sprite into a shared atlas.
    bool packed() const { return _packed; }
    /// The point the sprite is placed by, 0..1 over its rectangle ((0.5, 0.5): the middle).
    Vector2 pivot() const { return _pivot; }
    /// Pixels per world unit.
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The sprite's box in its own space (world units, z of no extent): the rectangle around the pivot.
    Bounds bounds() const;

private:
    Ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    bool _packed;
};

} // namespace Engine
