#pragma once

#include <string>

#include "core/text/RichText.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

/// One colour tag for the console's light skin and one for its dark skin.
struct EditorSkinColorHtmlTagPreset
{
    /// Colour tag of the light skin.
    RichText LightColor;
    /// Colour tag of the dark skin.
    RichText DarkColor;

    /// From two colour texts (light, dark), each made a colour tag.
    EditorSkinColorHtmlTagPreset(const std::string& light, const std::string& dark)
        : LightColor(RichText::Color(light)), DarkColor(RichText::Color(dark))
    {
    }
    /// From two colour texts (light, dark), each made a colour tag.
    EditorSkinColorHtmlTagPreset(const char* light, const char* dark)
        : EditorSkinColorHtmlTagPreset(std::string(light), std::string(dark))
    {
    }
    /// From two ready tags (light, dark).
    EditorSkinColorHtmlTagPreset(RichText light, RichText dark)
        : LightColor(std::move(light)), DarkColor(std::move(dark))
    {
    }

    /// The tag in use: the dark skin's.
    const RichText& Color() const { return DarkColor; }
};

} // namespace Vesk::Core::Debugging::HtmlBuilder
