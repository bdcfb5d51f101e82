#pragma once
// Rich-text modifiers: each wraps or changes a text for a rich-text label.

#include <cstdint>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"

namespace Vesk::Localization::Bridge::RichTextModifiers
{

/// Changes a text into rich text.
class ARichTextModifier : public Engine::IAssetFieldReader
{
public:
    /// Reads the modifier's own fields; none here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    virtual ~ARichTextModifier() = default;
    /// The label shown in the editor.
    virtual std::string Name() const = 0;
    /// The changed text.
    virtual std::string Apply(const std::string& text) const = 0;
};

/// Wraps the text in a colour tag.
class ColorRichTextModifier : public ARichTextModifier
{
public:
    explicit ColorRichTextModifier(Engine::Color color = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) : m_Color(color) {}
    std::string Name() const override { return "Color"; }
    std::string Apply(const std::string& text) const override;
    /// Reads "_Color" (r, g, b, a).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Color m_Color;
};

/// Puts a prefix before and a suffix after the text, no tags.
class PrefixSuffixRichTextModifier : public ARichTextModifier
{
public:
    PrefixSuffixRichTextModifier(std::string prefix = {}, std::string suffix = {})
        : m_Prefix(std::move(prefix)), m_Suffix(std::move(suffix))
    {
    }
    std::string Name() const override { return "Prefix and Suffix"; }
    std::string Apply(const std::string& text) const override { return m_Prefix + text + m_Suffix; }
    /// Reads "_Prefix" and "_Suffix".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::string m_Prefix;
    std::string m_Suffix;
};

/// Wraps the text in a size tag of a percentage (1.5 gives "150%").
class SizeRichTextModifier : public ARichTextModifier
{
public:
    explicit SizeRichTextModifier(float sizeMultiplier = 1.0f) : m_SizeMultiplier(sizeMultiplier) {}
    std::string Name() const override { return "Size"; }
    std::string Apply(const std::string& text) const override;
    /// Reads "_SizeMultiplier" (finite, not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_SizeMultiplier;
};

/// The font-style flags of a rich-text label.
enum class FontStyles : int32_t
{
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};

/// The flags of both.
constexpr FontStyles operator|(FontStyles a, FontStyles b)
{
    return static_cast<FontStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// Applies font-style flags, each step on the result of the one before: bold, italic, underline, lower case,
/// upper case (both of the whole text, tags included), strikethrough.
class StyleRichTextModifier : public ARichTextModifier
{
public:
    explicit StyleRichTextModifier(FontStyles fontStyle = FontStyles::Normal) : m_FontStyle(fontStyle) {}
    std::string Name() const override { return "Style"; }
    std::string Apply(const std::string& text) const override;
    /// Reads "_FontStyle", a sum of the flags above (0 to 127).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    FontStyles m_FontStyle;
};

} // namespace Vesk::Localization::Bridge::RichTextModifiers
