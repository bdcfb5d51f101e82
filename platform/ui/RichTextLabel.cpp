/*
 * Stores the look of a rich-text label and marks what has to be rebuilt when it changes. Setters
 * for the colours and materials mark the material dirty, while the character limit and the
 * gradient mark the vertices, because they change the quads themselves. ColorCharacter replaces
 * the base text's colouring of a quad while the gradient is on, and fontMaterial makes the label's
 * own material from the shared one on demand.
 */
#include "platform/ui/RichTextLabel.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Material.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace Engine
{

namespace
{
bool SameBytes(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
} // namespace

void RichTextLabel::SetAlpha(float value)
{
    Color tint = color();
    tint.a = value;
    SetColor(tint);
}

void RichTextLabel::SetFaceColor(Color32 value)
{
    if (SameBytes(value, _faceColor))
        return;
    _faceColor = value;
    SetMaterialDirty();
}

void RichTextLabel::SetOutlineColor(Color32 value)
{
    if (SameBytes(value, _outlineColor))
        return;
    _outlineColor = value;
    SetMaterialDirty();
}

void RichTextLabel::SetGlowColor(Color value)
{
    _glowColor = value;
    SetMaterialDirty();
}

void RichTextLabel::SetMaxVisibleCharacters(int count)
{
    count = std::max(count, 0);
    if (count == _maxVisibleCharacters)
        return;
    _maxVisibleCharacters = count;
    SetVerticesDirty();
}

int RichTextLabel::characterCount() const { return TextMetrics::CharacterCount(text(), richText()); }

void RichTextLabel::SetEnableVertexGradient(bool value)
{
    if (value == _enableVertexGradient)
        return;
    _enableVertexGradient = value;
    SetVerticesDirty();
}

void RichTextLabel::SetColorGradient(const VertexGradient& gradient)
{
    _colorGradient = gradient;
    SetVerticesDirty();
}

void RichTextLabel::SetFont(Ptr<FontAsset> font)
{
    if (font == _font)
        return;
    _font = std::move(font);
    // A null font, or one without a material, leaves the shared material as it was.
    if (_font && _font->material())
        SetFontSharedMaterial(_font->material());
    SetAllDirty();
}

void RichTextLabel::SetFontSharedMaterial(Ptr<Material> material)
{
    if (material == _fontSharedMaterial)
        return;
    _fontSharedMaterial = std::move(material);
    // Dropping the own material makes fontMaterial copy the new shared one on its next call; kept,
    // it would still be the copy of the old one.
    _fontMaterial.reset();
    SetMaterialDirty();
}

Ptr<Material> RichTextLabel::fontMaterial()
{
    if (!_fontMaterial && _fontSharedMaterial)
        _fontMaterial = MakeObject<Material>(_fontSharedMaterial);
    return _fontMaterial;
}

void RichTextLabel::SetFontMaterial(Ptr<Material> material)
{
    _fontMaterial = std::move(material);
    SetMaterialDirty();
}

void RichTextLabel::ColorCharacter(std::array<UIVertex, 4>& quad) const
{
    if (!_enableVertexGradient)
    {
        Text::ColorCharacter(quad);
        return;
    }
    const Color tint = color();
    // The quad's vertices run bottom left, top left, top right, bottom right. A corner red of 0.5
    // under a label red of 0.5 gives 0.25 before the conversion to bytes.
    quad[0].color = Color32(_colorGradient.bottomLeft * tint);
    quad[1].color = Color32(_colorGradient.topLeft * tint);
    quad[2].color = Color32(_colorGradient.topRight * tint);
    quad[3].color = Color32(_colorGradient.bottomRight * tint);
}

void RichTextLabel::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Text::ReadFields(fields, context);
    int count = _maxVisibleCharacters;
    // This path bypasses the setter, so the floor of 0 is applied again here.
    if (context.Read(fields, "maxVisibleCharacters", count))
        _maxVisibleCharacters = std::max(count, 0);
    context.Read(fields, "enableVertexGradient", _enableVertexGradient);
}

} // namespace Engine
