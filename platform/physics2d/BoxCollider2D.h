#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Engine
{

/// A rectangle collider, `size` wide and high around its offset (scaled by its object's scale).
class BoxCollider2D final : public Collider2D
{
public:
    /// Width and height (default 1 × 1).
    Vector2 size() const { return _size; }
    /// Sets the width and height (negative values count as their size).
    void SetSize(Vector2 value);

protected:
    Detail::ColliderShape2D Shape() const override;

private:
    Vector2 _size{1.0f, 1.0f};
};

} // namespace Engine
