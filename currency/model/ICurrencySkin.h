#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/object/Object.h"
#include "presentation/visualpresets/VisualIDs.h"

namespace Engine
{
class Sprite;
}
namespace Vesk::DataStructures::SpriteSheets
{
class SpriteSheetDefinition;
}
namespace Vesk::Localization
{
class LocalizedString;
}

namespace Vesk::CurrencySystem
{

/// The look and texts of a currency: title, description, sounds, and its colour, sprite, sprite name and sprite sheet
/// for each visual-preset identifier of that kind (compared by asset identity; a destroyed one counts as none).
class ICurrencySkin
{
public:
    /// The visual identifiers of the four kinds.
    using ColorID = Engine::Ptr<VisualPresets::ColorVisualID>;
    using SpriteID = Engine::Ptr<VisualPresets::SpriteVisualID>;
    using SpriteNameID = Engine::Ptr<VisualPresets::SpriteNameVisualID>;
    using SpriteSheetID = Engine::Ptr<VisualPresets::SpriteSheetVisualID>;
    using SpritePtr = Engine::Ptr<Engine::Sprite>;
    using SpriteSheetPtr = Engine::Ptr<DataStructures::SpriteSheets::SpriteSheetDefinition>;
    using LocalizedStringPtr = Engine::Ptr<Localization::LocalizedString>;

    virtual ~ICurrencySkin() = default;

    /// The current text of the title reference.
    virtual std::string CurrencyTitle() const = 0;
    /// The current text of the description reference.
    virtual std::string CurrencyDescription() const = 0;
    /// The title reference itself (for views that follow locale changes).
    virtual LocalizedStringPtr CurrencyTitleLocalizedString() const = 0;
    /// The description reference itself.
    virtual LocalizedStringPtr CurrencyDescriptionLocalizedString() const = 0;
    /// The name of the sound played when the balance rises.
    virtual const std::string& IncreasedSound() const = 0;
    /// The name of the sound played when the balance falls.
    virtual const std::string& DecreasedSound() const = 0;

    /// True with the stored value when the identifier is mapped.
    virtual bool TryGetSprite(const SpriteID& spriteID, SpritePtr& sprite) const = 0;
    virtual bool TryGetColor(const ColorID& colorID, Engine::Color& color) const = 0;
    virtual bool TryGetSpriteName(const SpriteNameID& spriteNameID, std::string& spriteName) const = 0;
    virtual bool TryGetSpriteSheet(const SpriteSheetID& spriteSheetID, SpriteSheetPtr& spriteSheet) const = 0;
    /// The stored value, or (with a warning) the default.
    virtual SpritePtr GetSprite(const SpriteID& spriteID) const = 0;
    virtual Engine::Color GetColor(const ColorID& colorID) const = 0;
    virtual std::string GetSpriteName(const SpriteNameID& spriteNameID) const = 0;
    virtual SpriteSheetPtr GetSpriteSheet(const SpriteSheetID& spriteSheetID) const = 0;
};

} // namespace Vesk::CurrencySystem
