/*
 * Draws a sprite or a plain tint as one quad cut to a fill share along one axis. The setters drop
 * unchanged values and mark the graphic dirty; the mesh step then cuts the pixel-adjusted
 * rectangle and the unit texture square with the same arguments, so the picture is cropped instead
 * of squeezed.
 */
#include "platform/ui/SlicedFilledImage.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Sprite.h"
#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void SlicedFilledImage::SetSprite(Ptr<Sprite> sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

Ptr<Texture> SlicedFilledImage::mainTexture() const { return _sprite ? _sprite->texture() : nullptr; }

void SlicedFilledImage::SetFillDirection(FillDirection direction)
{
    if (direction == _fillDirection)
        return;
    _fillDirection = direction;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillAmount(float value)
{
    // NaN is caught before the clamp because it compares false with everything: it would pass
    // through the clamp and then differ from the stored amount on every call.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (clamped == _fillAmount)
        return;
    _fillAmount = clamped;
    SetVerticesDirty();
}

void SlicedFilledImage::OnPopulateMesh(CanvasMeshBuilder& mesh)
{
    if (_fillAmount <= 0.0f)
        return;
    // Axis 0 is horizontal and 1 vertical. Left and Down grow from the high edge, so Left at 0.25
    // keeps the right quarter.
    const int axis = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Left ? 0 : 1;
    const bool fromHighEdge = _fillDirection == FillDirection::Left || _fillDirection == FillDirection::Down;
    AddQuad(mesh, FillGeometry::Cut(GetPixelAdjustedRect(), axis, fromHighEdge, _fillAmount), Color32(color()),
            FillGeometry::Cut(Rect(0.0f, 0.0f, 1.0f, 1.0f), axis, fromHighEdge, _fillAmount));
}

void SlicedFilledImage::ReadFields(const Json& fields, AssetLoadContext& context)
{
    MaskableGraphic::ReadFields(fields, context);
    context.Read(fields, "fillDirection", _fillDirection, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    float fill = _fillAmount;
    if (context.Read(fields, "fillAmount", fill))
        _fillAmount = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

} // namespace Engine
