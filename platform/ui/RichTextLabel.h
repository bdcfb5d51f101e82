#pragma once

#include "platform/math/Color32.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexGradient.h"

namespace Engine
{

class FontAsset;
class Material;

/// The rich-text label the framework uses: a `Text` (so also found by `GetComponent<Text>`) with face, outline
/// and glow colours, a four-corner vertex gradient, a limit of visible characters, a font asset and materials.
/// With the gradient switched on each character's corners are the gradient's corners times the label's colour.
class RichTextLabel : public Text
{
public:
    /// Opacity: the alpha of `color`.
    float alpha() const { return color().a; }
    /// Sets the alpha of `color`, keeping its other channels.
    void SetAlpha(float value);
    /// Colour of the characters' faces (default white).
    Color32 faceColor() const { return _faceColor; }
    /// Sets the face colour.
    void SetFaceColor(Color32 value);
    /// Colour of the characters' outlines (default black).
    Color32 outlineColor() const { return _outlineColor; }
    /// Sets the outline colour.
    void SetOutlineColor(Color32 value);
    /// Glow colour of this label's own material (its instance, not the shared one; default transparent).
    Color glowColor() const { return _glowColor; }
    /// Sets the glow colour on the label's own material.
    void SetGlowColor(Color value);

    /// How many characters, from the first, are drawn (default 99999; negative counts as 0).
    int maxVisibleCharacters() const { return _maxVisibleCharacters; }
    /// Sets how many characters are drawn.
    void SetMaxVisibleCharacters(int count);
    /// Characters the text shows (rich-text tags and line breaks not counted).
    int characterCount() const;

    /// Whether `colorGradient` colours the characters.
    bool enableVertexGradient() const { return _enableVertexGradient; }
    /// Switches the gradient.
    void SetEnableVertexGradient(bool value);
    /// The four-corner colours over each character.
    const VertexGradient& colorGradient() const { return _colorGradient; }
    /// Sets the four-corner colours (the switch is left as it is).
    void SetColorGradient(const VertexGradient& gradient);

    /// The font; null for the default one.
    const Ptr<FontAsset>& font() const { return _font; }
    /// Sets the font; its own material becomes the shared material when it has one.
    void SetFont(Ptr<FontAsset> font);
    /// The material shared with other labels of the font.
    const Ptr<Material>& fontSharedMaterial() const { return _fontSharedMaterial; }
    /// Sets the shared material; the label's own material is made again from it on next use.
    void SetFontSharedMaterial(Ptr<Material> material);
    /// The label's own material: a copy of the shared one made on first use (null while there is none to copy).
    Ptr<Material> fontMaterial();
    /// Gives the label its own material.
    void SetFontMaterial(Ptr<Material> material);

    /// Reads the text's fields, "maxVisibleCharacters" and "enableVertexGradient".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    int VisibleCharacterLimit() const override { return _maxVisibleCharacters; }
    void ColorCharacter(std::array<UIVertex, 4>& quad) const override;

private:
    Color32 _faceColor{255, 255, 255, 255};
    Color32 _outlineColor{0, 0, 0, 255};
    Color _glowColor{0.0f, 0.0f, 0.0f, 0.0f};
    int _maxVisibleCharacters = 99999;
    bool _enableVertexGradient = false;
    VertexGradient _colorGradient{Color(1.0f, 1.0f, 1.0f, 1.0f)};
    Ptr<FontAsset> _font;
    Ptr<Material> _fontSharedMaterial;
    Ptr<Material> _fontMaterial;
};

} // namespace Engine
