#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace Engine
{

/// A plain UI text label. Its mesh is one quad per shown character that is not a space, laid out by the
/// fixed-advance metric of `TextMetrics` and placed in the rectangle by `alignment`; as a layout element it asks
/// for the metric's size of the whole text (no wrapping).
class Text : public MaskableGraphic, public PreferredSizeLayoutElement
{
public:
    /// The text shown (may hold rich-text tags).
    const std::string& text() const { return _text; }
    /// Sets the text shown; the mesh and the layout around it are rebuilt when it changed.
    void SetText(std::string text);
    /// Font size in points.
    float fontSize() const { return _fontSize; }
    /// Sets the font size (negative sizes count as 0; NaN and infinities are refused with an error).
    void SetFontSize(float size);
    /// Whether rich-text tags are read (and take no room).
    bool richText() const { return _richText; }
    /// Sets whether rich-text tags are read.
    void SetRichText(bool value);
    /// Where the text sits in the rectangle (default upper left).
    TextAnchor alignment() const { return _alignment; }
    /// Sets where the text sits.
    void SetAlignment(TextAnchor alignment);

    /// The metric's width of the longest line.
    float preferredWidth() const override;
    /// The metric's height of all lines.
    float preferredHeight() const override;

    /// Reads the graphic's fields, "text", "fontSize", "richText" and "alignment".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void OnPopulateMesh(CanvasMeshBuilder& mesh) override;
    /// How many characters, counted from the first, are drawn.
    virtual int VisibleCharacterLimit() const;
    /// Colours the four vertices (bottom left, top left, top right, bottom right) of one character.
    virtual void ColorCharacter(std::array<UIVertex, 4>& quad) const;

private:
    std::string _text;
    float _fontSize = 14.0f;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    std::vector<int> _lineLengths;
};

} // namespace Engine
