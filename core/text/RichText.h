#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Vesk::Core::Debugging::HtmlBuilder
{

/// Markup of the engine's text renderer and console as a tree: a leaf (a text), a tag (opening and
/// closing text) or a composite (content followed by the tags that wrap it). Copies share the item list,
/// so every copy sees what any copy appends. The default value renders empty and ignores appends.
class RichText
{
public:
    /// All three fields null.
    RichText() = default;
    /// A leaf holding the text.
    RichText(std::string text);
    /// A leaf holding the text.
    RichText(const char* text) : RichText(std::string(text)) {}
    /// A tag: opening and closing text, empty list.
    RichText(std::string prefix, std::string suffix);
    /// A tag: opening and closing text, empty list.
    RichText(const char* prefix, const char* suffix) : RichText(std::string(prefix), std::string(suffix)) {}
    /// A composite holding both items in order.
    RichText(const RichText& first, const RichText& second);
    /// A composite holding one item (a constructor would be the copy constructor).
    static RichText Composite(const RichText& item);

    /// Opening text, or null.
    const std::optional<std::string>& Prefix() const { return _prefix; }
    /// Closing text (a leaf's text), or null.
    const std::optional<std::string>& Suffix() const { return _suffix; }
    /// The nested values, or null.
    const std::shared_ptr<std::vector<RichText>>& Items() const { return _items; }

    /// Appends to the shared list (nothing without a list) and answers this value.
    RichText& Add(const RichText& item);

    /// Renders with the shared buffer.
    std::string ToString() const;
    /// Clears `buffer`, renders into it and answers its text (for renderings off the main thread).
    std::string ToString(std::string& buffer) const;
    /// The rendered text.
    operator std::string() const { return ToString(); }

    /// `Add` of tag on tags.
    friend RichText operator/(RichText tags, const RichText& tag) { return tags.Add(tag); }
    /// A new composite of the text's leaf and the tag.
    friend RichText operator/(const std::string& text, const RichText& tag) { return RichText(RichText(text), tag); }
    /// A new composite of the text's leaf and the tag.
    friend RichText operator/(const char* text, const RichText& tag) { return RichText(RichText(text), tag); }
    /// A new composite of a and b.
    friend RichText operator+(const RichText& a, const RichText& b) { return RichText(a, b); }
    /// A new composite of the text's leaf and the value.
    friend RichText operator+(const std::string& text, const RichText& value)
    {
        return RichText(RichText(text), value);
    }
    /// A new composite of the text's leaf and the value.
    friend RichText operator+(const char* text, const RichText& value) { return RichText(RichText(text), value); }
    /// `Add` of the text's leaf on the value.
    friend RichText operator+(RichText value, const std::string& text) { return value.Add(RichText(text)); }
    /// `Add` of the text's leaf on the value.
    friend RichText operator+(RichText value, const char* text) { return value.Add(RichText(text)); }

    /// Colour tag "<color=" + colour + ">" … "</color>".
    static RichText Color(const std::string& color);
    /// Size tag "<size=" + size + ">" … "</size>".
    static RichText Size(int32_t size = 25);
    /// Size tag "<size=" + size + ">" … "</size>".
    static RichText Size(const std::string& size);
    /// Inline sprite leaf "<sprite name="spriteName" color=colour>" (no closing text).
    static RichText TMPSprite(const std::string& spriteName, const std::string& color);

    /// Leaf with neither text.
    static const RichText EMPTY;
    /// "<b>" … "</b>".
    static const RichText BOLD;
    /// "<i>" … "</i>".
    static const RichText ITALIC;
    /// "<u>" … "</u>".
    static const RichText UNDERLINE;
    /// "<s>" … "</s>".
    static const RichText STRIKETHROUGH;
    /// Leaf " ".
    static const RichText SPACE;
    /// Leaf "/".
    static const RichText SLASH;
    /// Leaf "\".
    static const RichText BACKSLASH;
    /// Leaf line feed.
    static const RichText NEW_LINE;
    /// Leaf tab.
    static const RichText TAB;
    /// "(" … ")".
    static const RichText ROUND_BRACKET;
    /// "{" … "}".
    static const RichText CURLY_BRACKET;
    /// "[" … "]".
    static const RichText SQUARE_BRACKET;
    /// "<" … ">".
    static const RichText ANGLE_BRACKET;

    /// Colour tag "#00ffffff".
    static const RichText AQUA;
    /// Colour tag "#000000ff".
    static const RichText BLACK;
    /// Colour tag "#0000ffff".
    static const RichText BLUE;
    /// Colour tag "#a52a2aff".
    static const RichText BROWN;
    /// Colour tag "#00ffffff".
    static const RichText CYAN;
    /// Colour tag "#0000a0ff".
    static const RichText DARKBLUE;
    /// Colour tag "#ff00ffff".
    static const RichText FUCHSIA;
    /// Colour tag "#008000ff".
    static const RichText GREEN;
    /// Colour tag "#808080ff".
    static const RichText GREY;
    /// Colour tag "#add8e6ff".
    static const RichText LIGHTBLUE;
    /// Colour tag "#00ff00ff".
    static const RichText LIME;
    /// Colour tag "#ff00ffff".
    static const RichText MAGENTA;
    /// Colour tag "#800000ff".
    static const RichText MAROON;
    /// Colour tag "#000080ff".
    static const RichText NAVY;
    /// Colour tag "#808000ff".
    static const RichText OLIVE;
    /// Colour tag "#ffa500ff".
    static const RichText ORANGE;
    /// Colour tag "#800080ff".
    static const RichText PURPLE;
    /// Colour tag "#ff0000ff".
    static const RichText RED;
    /// Colour tag "#c0c0c0ff".
    static const RichText SILVER;
    /// Colour tag "#008080ff".
    static const RichText TEAL;
    /// Colour tag "#ffffffff".
    static const RichText WHITE;
    /// Colour tag "#ffff00ff".
    static const RichText YELLOW;

    /// Whether renderings reuse one cached buffer (default true); turning it off drops the cached buffer.
    static bool CacheStringBuilder();
    /// Turns the cached buffer on or off.
    static void SetCacheStringBuilder(bool cache);
    /// Capacity of a new cached buffer (default 512).
    static int32_t CachedStringBuilderMinCapacity();
    /// Stores the capacity; drops the cached buffer when it is smaller.
    static void SetCachedStringBuilderMinCapacity(int32_t capacity);
    /// Capacity of a one-off buffer when caching is off (default 256).
    static int32_t StringBuilderMinCapacity();
    /// Sets the one-off buffer capacity.
    static void SetStringBuilderMinCapacity(int32_t capacity);
    /// Whether a cached buffer exists right now.
    static bool HasCachedStringBuilder();
    /// Capacity of the cached buffer, 0 when there is none.
    static size_t CachedStringBuilderCapacity();

private:
    RichText(std::optional<std::string> prefix, std::optional<std::string> suffix,
             std::shared_ptr<std::vector<RichText>> items);
    static RichText Leaf(std::optional<std::string> text);

    void WriteBody(std::string& buffer) const;

    std::optional<std::string> _prefix;
    std::optional<std::string> _suffix;
    std::shared_ptr<std::vector<RichText>> _items;
};

} // namespace Vesk::Core::Debugging::HtmlBuilder

/// A rich text passed to fmt is written rendered.
template <> struct fmt::formatter<Vesk::Core::Debugging::HtmlBuilder::RichText> : fmt::formatter<std::string_view>
{
    template <class FormatContext>
    auto format(const Vesk::Core::Debugging::HtmlBuilder::RichText& value, FormatContext& context) const
    {
        const std::string text = value.ToString();
        return fmt::formatter<std::string_view>::format(text, context);
    }
};
