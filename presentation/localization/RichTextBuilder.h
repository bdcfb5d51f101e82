#pragma once

#include <string>

#include "platform/math/Color.h"

namespace Vesk::Localization
{

/// Builds rich-text markup into a buffer; every operation appends and answers the builder for chaining.
class RichTextBuilder
{
public:
    RichTextBuilder() = default;
    /// A builder over a buffer whose capacity is reserved up front.
    explicit RichTextBuilder(size_t initialCapacity) { _stringBuilder.reserve(initialCapacity); }

    /// One shared builder for the whole process (initial capacity 40): export with `clear` or reset before use.
    static RichTextBuilder& CachedBuilder();

    RichTextBuilder& Reset();
    RichTextBuilder& BeginBold() { return AddText("<b>"); }
    RichTextBuilder& EndBold() { return AddText("</b>"); }
    /// "<color=#" + code + ">".
    RichTextBuilder& BeginColor(const std::string& colorHexCode);
    /// The colour's six-digit form.
    RichTextBuilder& BeginColorRGB(Engine::Color color);
    /// The colour's eight-digit form.
    RichTextBuilder& BeginColorRGBA(Engine::Color color);
    RichTextBuilder& EndColor() { return AddText("</color>"); }
    /// " <sprite name=\"name\">", with a leading blank.
    RichTextBuilder& AddSprite(const std::string& spriteName);
    /// " <sprite name=\"name\" color=#code>".
    RichTextBuilder& AddHexColoredSprite(const std::string& spriteName, const std::string& colorHexCode);
    RichTextBuilder& AddColoredRGBSprite(const std::string& spriteName, Engine::Color color);
    RichTextBuilder& AddColoredRGBASprite(const std::string& spriteName, Engine::Color color);
    RichTextBuilder& AddText(const std::string& text);
    /// The text built; the buffer is cleared when `clear` is true.
    std::string Export(bool clear = true);

    /// The colour's "RRGGBB" digits.
    static std::string HexRGB(Engine::Color color);
    /// The colour's "RRGGBBAA" digits.
    static std::string HexRGBA(Engine::Color color);

private:
    std::string _stringBuilder;
};

} // namespace Vesk::Localization
