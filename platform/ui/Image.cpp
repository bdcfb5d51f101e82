/*
 * Draws one tinted quad whose area and uv follow from the sprite, the aspect option and the fill
 * settings. Setters ignore an unchanged value and otherwise mark the graphic dirty; the later
 * rebuild calls OnPopulateMesh, which fits the area with DrawingArea and then cuts it with
 * FillGeometry. The sprite's size is also the preferred layout size, so SetSprite marks the layout
 * too, while the other setters mark only the mesh.
 */
#include "platform/ui/Image.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Image::SetSprite(Ptr<Sprite> sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type)
{
    if (type == _type)
        return;
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method)
{
    if (method == _fillMethod)
        return;
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin)
{
    if (origin != 0 && origin != 1)
    {
        ENGINE_LOGF_ERROR("[Image] A fill origin is 0 or 1, not {}", origin);
        return;
    }
    if (origin == _fillOrigin)
        return;
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value)
{
    // NaN is caught first because std::clamp would let it through, and as NaN never equals itself
    // the check below would then never match.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (clamped == _fillAmount)
        return;
    _fillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value)
{
    if (value == _preserveAspect)
        return;
    _preserveAspect = value;
    SetVerticesDirty();
}

Ptr<Texture> Image::mainTexture() const { return _sprite ? _sprite->texture() : nullptr; }

float Image::preferredWidth() const { return _sprite ? _sprite->rect().width() : 0.0f; }

float Image::preferredHeight() const { return _sprite ? _sprite->rect().height() : 0.0f; }

Rect Image::DrawingArea() const
{
    Rect area = GetPixelAdjustedRect();
    // Both heights are divisors below, so an empty one falls back to the whole area, as does a
    // missing sprite.
    if (!_preserveAspect || !_sprite || _sprite->rect().height() <= 0.0f || area.height() <= 0.0f)
        return area;
    // The largest rectangle of the sprite's aspect inside the area, placed by the pivot like the rectangle.
    const float spriteAspect = _sprite->rect().width() / _sprite->rect().height();
    const float areaAspect = area.width() / area.height();
    const Vector2 pivot = rectTransformRaw() ? rectTransformRaw()->pivot() : Vector2(0.5f, 0.5f);
    // A wider sprite keeps the full width and loses height: 200 by 100 in a 100 by 100 area gives
    // height 50, raised by 25 with pivot.y 0.5. Otherwise the full height is kept and the width
    // shrinks the same way.
    if (spriteAspect > areaAspect)
    {
        const float height = area.width() / spriteAspect;
        return Rect(area.xMin(), area.yMin() + (area.height() - height) * pivot.y, area.width(), height);
    }
    const float width = area.height() * spriteAspect;
    return Rect(area.xMin() + (area.width() - width) * pivot.x, area.yMin(), width, area.height());
}

void Image::OnPopulateMesh(CanvasMeshBuilder& mesh)
{
    Rect area = DrawingArea();
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (_type == Type::Filled)
    {
        // The mesh arrives cleared, so returning here leaves it empty.
        if (_fillAmount <= 0.0f)
            return;
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Area and uv get the same cut, which crops the picture instead of squeezing it. With
        // amount 0.25 from the right, an area spanning 0 to 100 becomes 75 to 100 and its uv 0.75
        // to 1.
        area = FillGeometry::Cut(area, axis, _fillOrigin == 1, _fillAmount);
        uv = FillGeometry::Cut(uv, axis, _fillOrigin == 1, _fillAmount);
    }
    AddQuad(mesh, area, Color32(color()), uv);
}

void Image::ReadFields(const Json& fields, AssetLoadContext& context)
{
    MaskableGraphic::ReadFields(fields, context);
    context.Read(fields, "type", _type, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "fillMethod", _fillMethod, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    // Read into a local so that a refused origin leaves the current one in place.
    int origin = _fillOrigin;
    if (context.Read(fields, "fillOrigin", origin))
    {
        if (origin != 0 && origin != 1)
            context.Error("fillOrigin", "is not a fill origin (0 or 1)");
        else
            _fillOrigin = origin;
    }
    float fill = _fillAmount;
    if (context.Read(fields, "fillAmount", fill))
        _fillAmount = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
    context.Read(fields, "preserveAspect", _preserveAspect);
}

} // namespace Engine
