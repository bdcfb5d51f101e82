#pragma once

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

private:
    Ptr<Material> _material;
};

} // namespace Engine
