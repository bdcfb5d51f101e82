#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Engine
{

/// A text label. Data only.
class Text : public Graphic
{
public:
    /// The text shown (may hold rich-text tags).
    const std::string& text() const { return _text; }
    /// Sets the text shown.
    void SetText(std::string text) { _text = std::move(text); }
    /// Font size in points.
    float fontSize() const { return _fontSize; }
    /// Sets the font size.
    void SetFontSize(float size) { _fontSize = size; }
    /// Whether rich-text tags are read.
    bool richText() const { return _richText; }
    /// Sets whether rich-text tags are read.
    void SetRichText(bool value) { _richText = value; }

    /// Reads the graphic's fields, "text", "fontSize" and "richText".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    std::string _text;
    float _fontSize = 14.0f;
    bool _richText = true;
};

} // namespace Engine
