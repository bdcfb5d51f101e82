/*
 * Ties each kind of value to the id kind that names its slots, and gives it an editor label and a
 * place in the bundle order. The element list itself is left to the `AVisualPreset` base, and a
 * class overrides more only where its elements need it, as colours do. The orders run from 9 for
 * plain texts to 50 for templates, so a bundle given templates, colours and texts holds them as
 * texts, colours, templates.
 */
#pragma once
// The concrete visual presets, one per value kind.

#include <string>

#include "data/gradients/ColorGradient.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/visualpresets/AVisualPreset.h"

namespace Vesk::VisualPresets
{

/// Plain texts.
class StringVisualPreset : public AVisualPreset<StringVisualID, std::string>
{
public:
    // Each class passes itself to `CopyAs` so that the copy keeps its concrete kind. `Equals`
    // compares by `typeid` and `TryGetPreset` by cast, so a new preset class that named another
    // one here would be mistaken for it.
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<StringVisualPreset>(); }
    std::string TypeLabel() const override { return "Strings"; }
    // Plain and localized texts share `StringVisualID`. With 9 before 10, a bundle's `TrySet`
    // offers a value to the plain preset first, and a localized text is refused there by its kind
    // and passed on.
    int SortOrder() const override { return 9; }
};

/// Localized texts.
class LocalizedStringVisualPreset : public AVisualPreset<StringVisualID, Engine::Ptr<Localization::LocalizedString>>
{
public:
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<LocalizedStringVisualPreset>(); }
    std::string TypeLabel() const override { return "Localized Strings"; }
    int SortOrder() const override { return 10; }
};

/// Colours; a new element is white.
class ColorVisualPreset : public AVisualPreset<ColorVisualID, Engine::Color>
{
public:
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<ColorVisualPreset>(); }
    std::string TypeLabel() const override { return "Colors"; }
    int SortOrder() const override { return 20; }
    std::shared_ptr<ElementType> CreateElement(const Engine::Ptr<ColorVisualID>& visualID) const override
    {
        // All four channels are 1, so a new colour is also fully opaque.
        return std::make_shared<ElementType>(visualID, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
};

/// Four-corner gradients.
class GradientVisualPreset : public AVisualPreset<GradientVisualID, DataStructures::Gradients::ColorGradient>
{
public:
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<GradientVisualPreset>(); }
    std::string TypeLabel() const override { return "Gradients"; }
    // The same order as colours: `CompareTo` gives 0 between the two, and the stable sort leaves
    // them as they were added.
    int SortOrder() const override { return 20; }
};

/// The sprite kind's element.
class SpriteVisualPresetElement : public VisualPresetElement<SpriteVisualID, Engine::Ptr<Engine::Sprite>>
{
public:
    using VisualPresetElement::VisualPresetElement;
};

/// Sprites.
class SpriteVisualPreset : public AVisualPreset<SpriteVisualID, Engine::Ptr<Engine::Sprite>, SpriteVisualPresetElement>
{
public:
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<SpriteVisualPreset>(); }
    std::string TypeLabel() const override { return "Sprites"; }
    // Sprites come after colours and gradients (20) and before materials (40).
    int SortOrder() const override { return 30; }
};

/// Render materials.
class MaterialVisualPreset : public AVisualPreset<MaterialVisualID, Engine::Ptr<Engine::Material>>
{
public:
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<MaterialVisualPreset>(); }
    std::string TypeLabel() const override { return "Materials"; }
    int SortOrder() const override { return 40; }
};

/// Object templates.
class TemplateVisualPreset : public AVisualPreset<TemplateVisualID, Engine::Ptr<Engine::GameObject>>
{
public:
    std::shared_ptr<IVisualPreset<>> GetCopy() const override { return CopyAs<TemplateVisualPreset>(); }
    std::string TypeLabel() const override { return "Templates"; }
    int SortOrder() const override { return 50; }
};

} // namespace Vesk::VisualPresets
