#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Engine
{

/// A circle collider around its offset (its radius scaled by the larger of its object's x and y scale).
class CircleCollider2D final : public Collider2D
{
public:
    /// The radius (default 0.5).
    float radius() const { return _radius; }
    /// Sets the radius (a negative one counts as its size).
    void SetRadius(float value);

protected:
    Detail::ColliderShape2D Shape() const override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
