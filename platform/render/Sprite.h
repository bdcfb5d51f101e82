#pragma once

// Data-only stand-in of the engine's sprite: a rectangle of a 2D texture, possibly packed into an atlas.

#include "platform/render/Texture2D.h"
#include "platform/math/Rect.h"
#include "platform/object/Object.h"

namespace Engine
{

/// Shows the rectangle `rect` (in pixels) of a 2D texture.
class Sprite : public Object
{
public:
    /// A sprite over `texture`'s pixel rectangle `rect`, packed into an atlas or not.
    Sprite(Ptr<Texture2D> texture, Rect rect, bool packed = false);
    ~Sprite() override;

    /// The texture shown (null when it has none).
    const Ptr<Texture2D>& texture() const { return _texture; }
    /// The shown rectangle in pixels of the texture.
    Rect rect() const { return _rect; }
    /// True when the engine placed the sprite into a shared atlas.
    bool packed() const { return _packed; }

private:
    Ptr<Texture2D> _texture;
    Rect _rect;
    bool _packed;
};

} // namespace Engine
