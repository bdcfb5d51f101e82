#pragma once

#include <set>
#include <string_view>

#include "platform/assets/ScriptableObject.h"

namespace Engine
{

class Material;

/// A font for rich-text labels, with the material it draws with unless a label is given another.
class FontAsset final : public ScriptableObject
{
public:
    /// The font's own material; null when it has none.
    const Ptr<Material>& material() const { return _material; }
    /// Sets the font's own material.
    void SetMaterial(Ptr<Material> material) { _material = std::move(material); }

    /// Whether the font has a glyph for every character of `text` (UTF-8). A font has every glyph unless some were
    /// removed.
    bool HasCharacters(std::string_view text) const;
    /// Takes the glyphs of the characters of `text` out of the font (a font without some scripts).
    void RemoveCharacters(std::string_view text);

private:
    Ptr<Material> _material;
    std::set<char32_t> _missingCharacters;
};

} // namespace Engine
