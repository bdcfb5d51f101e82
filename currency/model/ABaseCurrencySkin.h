#pragma once

#include <map>
#include <string>

#include "currency/model/ICurrencySkin.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::CurrencySystem
{

/// An authored skin: the eight lookups over a dictionary and a default per kind. A missing or unmapped identifier
/// gives the default with a warning naming the skin.
class ABaseCurrencySkin : public Engine::ScriptableObject, public ICurrencySkin
{
public:
    /// Dictionaries keyed by identifier asset of one kind (ordered by address: only identity matters).
    template <class TVisualID, class V> using VisualMap = std::map<Engine::Ptr<TVisualID>, V>;
    using ColorMap = VisualMap<VisualPresets::ColorVisualID, Engine::Color>;
    using SpriteMap = VisualMap<VisualPresets::SpriteVisualID, SpritePtr>;
    using SpriteNameMap = VisualMap<VisualPresets::SpriteNameVisualID, std::string>;
    using SpriteSheetMap = VisualMap<VisualPresets::SpriteSheetVisualID, SpriteSheetPtr>;

    bool TryGetSprite(const SpriteID& spriteID, SpritePtr& sprite) const override;
    bool TryGetColor(const ColorID& colorID, Engine::Color& color) const override;
    bool TryGetSpriteName(const SpriteNameID& spriteNameID, std::string& spriteName) const override;
    bool TryGetSpriteSheet(const SpriteSheetID& spriteSheetID, SpriteSheetPtr& spriteSheet) const override;
    SpritePtr GetSprite(const SpriteID& spriteID) const override;
    Engine::Color GetColor(const ColorID& colorID) const override;
    std::string GetSpriteName(const SpriteNameID& spriteNameID) const override;
    SpriteSheetPtr GetSpriteSheet(const SpriteSheetID& spriteSheetID) const override;

    virtual Engine::Color DefaultColor() const = 0;
    virtual SpritePtr DefaultSprite() const = 0;
    virtual std::string DefaultSpriteName() const = 0;
    virtual SpriteSheetPtr DefaultSpriteSheet() const = 0;
    virtual const ColorMap& Colors() const = 0;
    virtual const SpriteMap& Sprites() const = 0;
    virtual const SpriteNameMap& SpriteNames() const = 0;
    virtual const SpriteSheetMap& SpriteSheets() const = 0;

private:
    std::string LogHeader() const;
};

} // namespace Vesk::CurrencySystem
