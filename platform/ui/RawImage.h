#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/MaskableGraphic.h"

namespace Engine
{

class Texture;

/// A UI picture of a whole texture (a render target, a downloaded picture), with a rectangle of it in texture
/// coordinates.
class RawImage final : public MaskableGraphic
{
public:
    /// The texture shown; null for a plain tinted quad.
    const Ptr<Texture>& texture() const { return _texture; }
    /// Sets the texture.
    void SetTexture(Ptr<Texture> texture);
    /// The texture shown.
    Ptr<Texture> mainTexture() const override { return _texture; }
    /// The part of the texture shown, in texture coordinates (default 0, 0, 1, 1).
    Rect uvRect() const { return _uvRect; }
    /// Sets the part of the texture shown.
    void SetUvRect(Rect uvRect);

protected:
    /// One quad over the rectangle with `uvRect` as its texture coordinates.
    void OnPopulateMesh(CanvasMeshBuilder& mesh) override;

private:
    Ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
