#pragma once

#include "core/text/EditorSkinColorHtmlTagPreset.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

/// Colour presets of log categories, one colour per console skin.
class LogCP
{
public:
    /// Light "#948200", dark "#FFFA5C".
    static const EditorSkinColorHtmlTagPreset& Yellow();
    /// Light "#820003", dark "#FF5947".
    static const EditorSkinColorHtmlTagPreset& Red();
    /// Light "#001C82", dark "#757AF0".
    static const EditorSkinColorHtmlTagPreset& Blue();
    /// Light "#057800", dark "#00CC05".
    static const EditorSkinColorHtmlTagPreset& Green();
    /// Light "#008C91", dark "#00DBDB".
    static const EditorSkinColorHtmlTagPreset& Cyan();
    /// Light "#8C0096", dark "#E04FE0".
    static const EditorSkinColorHtmlTagPreset& Magenta();
    /// "#FAA320" in both skins.
    static const EditorSkinColorHtmlTagPreset& Orange();
    /// "#7A22F5" in both skins.
    static const EditorSkinColorHtmlTagPreset& Purple();
};

} // namespace Vesk::Core::Debugging::HtmlBuilder
