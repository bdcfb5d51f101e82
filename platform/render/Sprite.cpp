/*
 * Validates a sprite's texture rectangle and placement, and derives its box in world units. Both
 * constructors end in the longer one, which stores the values and then runs Check, so a bad
 * argument throws before a sprite exists.
 */
#include "platform/render/Sprite.h"

#include <cmath>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{
bool Finite(float value) { return std::isfinite(value); }

void Check(const Ptr<Texture2D>& texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
{
    // Finiteness is tested separately because NaN compares false with everything and would pass
    // the sign tests.
    if (!Finite(rect.x()) || !Finite(rect.y()) || !Finite(rect.width()) || !Finite(rect.height()) ||
        rect.width() < 0.0f || rect.height() < 0.0f)
        throw ArgumentException("Sprite: the rectangle must be finite with a size of 0 or more.");
    // Touching the edge is allowed: on a texture 64 wide, x 32 with width 32 gives xMax 64.
    // Without a texture there is no outer limit.
    if (texture != nullptr &&
        (rect.x() < 0.0f || rect.y() < 0.0f || rect.xMax() > static_cast<float>(texture->width()) ||
         rect.yMax() > static_cast<float>(texture->height())))
        throw ArgumentException("Sprite: the rectangle lies outside its " + std::to_string(texture->width()) + " x " +
                                std::to_string(texture->height()) + " texture.");
    if (!Finite(pivot.x) || !Finite(pivot.y))
        throw ArgumentException("Sprite: the pivot must be finite.");
    if (!Finite(pixelsPerUnit) || pixelsPerUnit <= 0.0f)
        throw ArgumentException("Sprite: pixels per unit must be above 0.");
}
} // namespace

Sprite::Sprite(Ptr<Texture2D> texture, Rect rect, bool packed)
    : Sprite(std::move(texture), rect, Vector2(0.5f, 0.5f), 100.0f, packed)
{
}

Sprite::Sprite(Ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, bool packed)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _packed(packed)
{
    // Uses the member because the parameter texture has already been moved from.
    Check(_texture, rect, pivot, pixelsPerUnit);
}

Sprite::~Sprite() = default;

Bounds Sprite::bounds() const
{
    const Vector3 size(_rect.width() / _pixelsPerUnit, _rect.height() / _pixelsPerUnit, 0.0f);
    // A 200 x 100 rectangle at 100 pixels per unit is 2 x 1 units; pivot (0, 0) puts its centre at
    // (1, 0.5).
    const Vector3 center((0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y, 0.0f);
    return Bounds(center, size);
}

} // namespace Engine
