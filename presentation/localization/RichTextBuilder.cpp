/*
 * Assembles rich-text tags in one string buffer. The tag methods format a fragment and pass it to
 * AddText, the single place that appends; colours first become hex digits through HexRGBA. Text
 * and names go in unescaped, and closing each opened tag is left to the caller.
 */
#include "presentation/localization/RichTextBuilder.h"

#include "core/text/HT.h"

namespace Vesk::Localization
{

RichTextBuilder& RichTextBuilder::CachedBuilder()
{
    // Created on the first call and kept, so text that one user leaves in it is still there for
    // the next.
    static RichTextBuilder cached(40);
    return cached;
}

RichTextBuilder& RichTextBuilder::Reset()
{
    _stringBuilder.clear();
    return *this;
}

RichTextBuilder& RichTextBuilder::BeginColor(const std::string& colorHexCode)
{
    return AddText("<color=#" + colorHexCode + ">");
}

RichTextBuilder& RichTextBuilder::BeginColorRGB(Engine::Color color) { return BeginColor(HexRGB(color)); }

RichTextBuilder& RichTextBuilder::BeginColorRGBA(Engine::Color color) { return BeginColor(HexRGBA(color)); }

RichTextBuilder& RichTextBuilder::AddSprite(const std::string& spriteName)
{
    return AddText(" <sprite name=\"" + spriteName + "\">");
}

RichTextBuilder& RichTextBuilder::AddHexColoredSprite(const std::string& spriteName, const std::string& colorHexCode)
{
    return AddText(" <sprite name=\"" + spriteName + "\" color=#" + colorHexCode + ">");
}

RichTextBuilder& RichTextBuilder::AddColoredRGBSprite(const std::string& spriteName, Engine::Color color)
{
    return AddHexColoredSprite(spriteName, HexRGB(color));
}

RichTextBuilder& RichTextBuilder::AddColoredRGBASprite(const std::string& spriteName, Engine::Color color)
{
    return AddHexColoredSprite(spriteName, HexRGBA(color));
}

RichTextBuilder& RichTextBuilder::AddText(const std::string& text)
{
    _stringBuilder += text;
    return *this;
}

std::string RichTextBuilder::Export(bool clear)
{
    // Copied before the clear, so the caller's text outlives the buffer's content.
    std::string text = _stringBuilder;
    if (clear)
        _stringBuilder.clear();
    return text;
}

std::string RichTextBuilder::HexRGB(Engine::Color color) { return HexRGBA(color).substr(0, 6); }

std::string RichTextBuilder::HexRGBA(Engine::Color color)
{
    // Drops the leading character of ToHex's result, because the tag methods write their own "#".
    // White with alpha 0 gives "FFFFFF00".
    return Core::Debugging::HtmlBuilder::HT::ToHex(color).substr(1);
}

} // namespace Vesk::Localization
