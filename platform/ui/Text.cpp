/*
 * Lays out a text label on a fixed character grid and emits one quad per visible character. The
 * setters mark the mesh dirty, and also the layout when the preferred size may change. Mesh
 * building walks the text twice through TextMetrics, first to count the characters of each line
 * and then to place them, while subclasses can adjust the character limit and the colouring
 * through two virtual hooks.
 */
#include "platform/ui/Text.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/ui/TextMetrics.h"

#include <climits>
#include <cmath>

namespace Engine
{

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontSize(float size)
{
    // An infinite size would give infinite glyph positions and poison every layout sum above the label.
    if (!std::isfinite(size))
    {
        ENGINE_LOG_ERROR("[Text] A font size must be a finite number");
        return;
    }
    // Clamped before the comparison, so a negative size on a label already at 0 changes nothing.
    size = std::max(size, 0.0f);
    if (size == _fontSize)
        return;
    _fontSize = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetRichText(bool value)
{
    if (value == _richText)
        return;
    _richText = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor alignment)
{
    if (alignment == _alignment)
        return;
    _alignment = alignment;
    // Only the vertices are marked: the preferred size does not depend on alignment.
    SetVerticesDirty();
}

float Text::preferredWidth() const { return TextMetrics::PreferredSize(_text, _fontSize, _richText).x; }

float Text::preferredHeight() const { return TextMetrics::PreferredSize(_text, _fontSize, _richText).y; }

// No limit here; an override that returns less hides the characters from that count onwards,
// without changing where the others sit.
int Text::VisibleCharacterLimit() const { return INT_MAX; }

void Text::ColorCharacter(std::array<UIVertex, 4>& quad) const
{
    const Color32 vertexColor(color());
    for (UIVertex& vertex : quad)
        vertex.color = vertexColor;
}

void Text::OnPopulateMesh(CanvasMeshBuilder& mesh)
{
    // Centred and right-aligned lines need their full length before their first character can be
    // placed, hence this counting pass.
    _lineLengths.clear();
    const int lines = TextMetrics::ForEachGlyph(_text, _richText, [&](int line, int, char32_t) {
        if (static_cast<size_t>(line) >= _lineLengths.size())
            _lineLengths.resize(static_cast<size_t>(line) + 1, 0);
        ++_lineLengths[static_cast<size_t>(line)];
    });
    // Adds trailing empty lines: "a\n" has two lines but only one was counted.
    _lineLengths.resize(static_cast<size_t>(lines), 0);

    const Rect area = GetPixelAdjustedRect();
    const float advance = TextMetrics::kAdvance * _fontSize;
    const float lineHeight = TextMetrics::kLineHeight * _fontSize;
    const int anchor = static_cast<int>(_alignment);
    // Relies on the row-by-row numbering of TextAnchor: the remainder is the column and the
    // quotient the row, halved to 0, 0.5 or 1. MiddleRight is 5, giving 1 across and 0.5 down.
    const float alignX = static_cast<float>(anchor % 3) * 0.5f;
    const float alignFromTop = static_cast<float>(anchor / 3) * 0.5f;
    // Y grows upwards, so the free height is taken off the top edge. With a top of 50, a height of
    // 100 and two lines of 14, the middle row starts at 50 - 72 * 0.5 = 14.
    const float blockTop = area.yMax() - (area.height() - static_cast<float>(lines) * lineHeight) * alignFromTop;
    const int limit = VisibleCharacterLimit();
    int shown = 0;
    TextMetrics::ForEachGlyph(_text, _richText, [&](int line, int column, char32_t codePoint) {
        // The counter comes first in the condition so that blanks use up the limit too: a limit of
        // 3 on "a bc" draws "a" and "b".
        if (shown++ >= limit || codePoint == U' ' || codePoint == U'\t')
            return;
        const float lineWidth = static_cast<float>(_lineLengths[static_cast<size_t>(line)]) * advance;
        const float left = area.xMin() + (area.width() - lineWidth) * alignX + static_cast<float>(column) * advance;
        const float top = blockTop - static_cast<float>(line) * lineHeight;
        std::array<UIVertex, 4> quad;
        quad[0].position = Vector3(left, top - lineHeight, 0.0f);
        quad[1].position = Vector3(left, top, 0.0f);
        quad[2].position = Vector3(left + advance, top, 0.0f);
        quad[3].position = Vector3(left + advance, top - lineHeight, 0.0f);
        quad[0].uv0 = Vector4(0.0f, 0.0f);
        quad[1].uv0 = Vector4(0.0f, 1.0f);
        quad[2].uv0 = Vector4(1.0f, 1.0f);
        quad[3].uv0 = Vector4(1.0f, 0.0f);
        ColorCharacter(quad);
        mesh.AddUIVertexQuad(quad);
    });
}

void Text::ReadFields(const Json& fields, AssetLoadContext& context)
{
    MaskableGraphic::ReadFields(fields, context);
    context.Read(fields, "text", _text);
    float size = _fontSize;
    // A non-finite size is skipped and the current one kept.
    if (context.Read(fields, "fontSize", size) && std::isfinite(size))
        _fontSize = std::max(size, 0.0f);
    context.Read(fields, "richText", _richText);
    context.Read(fields, "alignment", _alignment, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
}

} // namespace Engine
