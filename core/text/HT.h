#pragma once

#include <cstdint>
#include <string>

#include "core/text/RichText.h"
#include "platform/math/Color.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

// Three overloads per wrapper: a text becomes a new composite wrapped by the preset; a rich text gets the
// preset appended to its own list, wrapping everything already in it.
#define VESK_HT_WRAPPER(Name, Preset)                                                                                  \
    static RichText Name(const std::string& text) { return text / RichText::Preset; }                                  \
    static RichText Name(const char* text) { return text / RichText::Preset; }                                         \
    static RichText Name(RichText richText) { return richText / RichText::Preset; }

/// One wrapper per rich-text tag.
class HT
{
public:
    /// Bold.
    VESK_HT_WRAPPER(Bold, BOLD)
    /// Italic.
    VESK_HT_WRAPPER(Italic, ITALIC)
    /// Underlined.
    VESK_HT_WRAPPER(Underline, UNDERLINE)
    /// Struck through.
    VESK_HT_WRAPPER(Strikethrough, STRIKETHROUGH)
    /// Between round brackets.
    VESK_HT_WRAPPER(BctRound, ROUND_BRACKET)
    /// Between curly brackets.
    VESK_HT_WRAPPER(BctCurly, CURLY_BRACKET)
    /// Between square brackets.
    VESK_HT_WRAPPER(BctSquare, SQUARE_BRACKET)
    /// Between angle brackets.
    VESK_HT_WRAPPER(BctAngle, ANGLE_BRACKET)
    /// Followed by a space.
    VESK_HT_WRAPPER(Space, SPACE)
    /// Followed by a slash.
    VESK_HT_WRAPPER(Slash, SLASH)
    /// Followed by a backslash.
    VESK_HT_WRAPPER(Backslash, BACKSLASH)
    /// Followed by a line feed.
    VESK_HT_WRAPPER(NewLine, NEW_LINE)
    /// Aqua.
    VESK_HT_WRAPPER(Aqua, AQUA)
    /// Black.
    VESK_HT_WRAPPER(Black, BLACK)
    /// Blue.
    VESK_HT_WRAPPER(Blue, BLUE)
    /// Brown.
    VESK_HT_WRAPPER(Brown, BROWN)
    /// Cyan.
    VESK_HT_WRAPPER(Cyan, CYAN)
    /// Dark blue.
    VESK_HT_WRAPPER(Darkblue, DARKBLUE)
    /// Fuchsia.
    VESK_HT_WRAPPER(Fuchsia, FUCHSIA)
    /// Green.
    VESK_HT_WRAPPER(Green, GREEN)
    /// Grey.
    VESK_HT_WRAPPER(Grey, GREY)
    /// Light blue.
    VESK_HT_WRAPPER(Lightblue, LIGHTBLUE)
    /// Lime.
    VESK_HT_WRAPPER(Lime, LIME)
    /// Magenta.
    VESK_HT_WRAPPER(Magenta, MAGENTA)
    /// Maroon.
    VESK_HT_WRAPPER(Maroon, MAROON)
    /// Navy.
    VESK_HT_WRAPPER(Navy, NAVY)
    /// Olive.
    VESK_HT_WRAPPER(Olive, OLIVE)
    /// Orange.
    VESK_HT_WRAPPER(Orange, ORANGE)
    /// Purple.
    VESK_HT_WRAPPER(Purple, PURPLE)
    /// Red.
    VESK_HT_WRAPPER(Red, RED)
    /// Silver.
    VESK_HT_WRAPPER(Silver, SILVER)
    /// Teal.
    VESK_HT_WRAPPER(Teal, TEAL)
    /// White.
    VESK_HT_WRAPPER(White, WHITE)
    /// Yellow.
    VESK_HT_WRAPPER(Yellow, YELLOW)

    /// Coloured by a colour text ("#ff0000ff", "red").
    static RichText Color(const std::string& text, const std::string& hexColor)
    {
        return text / RichText::Color(hexColor);
    }
    /// Coloured by a colour text.
    static RichText Color(const char* text, const std::string& hexColor) { return text / RichText::Color(hexColor); }
    /// Coloured by a colour text.
    static RichText Color(RichText richText, const std::string& hexColor)
    {
        return richText / RichText::Color(hexColor);
    }
    /// Coloured by an engine colour, written "#RRGGBBAA".
    static RichText Color(const std::string& text, Engine::Color color) { return Color(text, ToHex(color)); }
    /// Coloured by an engine colour, written "#RRGGBBAA".
    static RichText Color(const char* text, Engine::Color color) { return Color(text, ToHex(color)); }
    /// Coloured by an engine colour, written "#RRGGBBAA".
    static RichText Color(RichText richText, Engine::Color color) { return Color(std::move(richText), ToHex(color)); }

    /// In a font size.
    static RichText Size(const std::string& text, int32_t size = 12) { return text / RichText::Size(size); }
    /// In a font size.
    static RichText Size(const char* text, int32_t size = 12) { return text / RichText::Size(size); }
    /// In a font size.
    static RichText Size(RichText richText, int32_t size = 12) { return richText / RichText::Size(size); }
    /// In a font size given as text ("150%", "20").
    static RichText Size(const std::string& text, const std::string& size) { return text / RichText::Size(size); }
    /// In a font size given as text.
    static RichText Size(const char* text, const std::string& size) { return text / RichText::Size(size); }
    /// In a font size given as text.
    static RichText Size(RichText richText, const std::string& size) { return richText / RichText::Size(size); }

    /// Followed by an inline sprite tinted by a colour text.
    static RichText TMPSprite(const std::string& text, const std::string& spriteName, const std::string& hexColor)
    {
        return text / RichText::TMPSprite(spriteName, hexColor);
    }
    /// Followed by an inline sprite tinted by a colour text.
    static RichText TMPSprite(const char* text, const std::string& spriteName, const std::string& hexColor)
    {
        return text / RichText::TMPSprite(spriteName, hexColor);
    }
    /// Followed by an inline sprite tinted by a colour text.
    static RichText TMPSprite(RichText richText, const std::string& spriteName, const std::string& hexColor)
    {
        return richText / RichText::TMPSprite(spriteName, hexColor);
    }
    /// Followed by an inline sprite tinted by an engine colour ("#RRGGBBAA").
    static RichText TMPSprite(const std::string& text, const std::string& spriteName, Engine::Color color)
    {
        return TMPSprite(text, spriteName, ToHex(color));
    }
    /// Followed by an inline sprite tinted by an engine colour ("#RRGGBBAA").
    static RichText TMPSprite(const char* text, const std::string& spriteName, Engine::Color color)
    {
        return TMPSprite(text, spriteName, ToHex(color));
    }
    /// Followed by an inline sprite tinted by an engine colour ("#RRGGBBAA").
    static RichText TMPSprite(RichText richText, const std::string& spriteName, Engine::Color color)
    {
        return TMPSprite(std::move(richText), spriteName, ToHex(color));
    }

    /// "#" + the colour's bytes as eight upper-case hexadecimal digits RRGGBBAA, as the engine's colour
    /// to byte conversion rounds them.
    static std::string ToHex(Engine::Color color);
};

#undef VESK_HT_WRAPPER

} // namespace Vesk::Core::Debugging::HtmlBuilder
