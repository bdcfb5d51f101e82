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
    /// Dictionaries keyed by identifier object (ordered by address: only identity matters).
    template <class V> using VisualMap = std::map<VisualID, V>;

    bool TryGetSprite(const VisualID& spriteID, SpritePtr& sprite) const override;
    bool TryGetColor(const VisualID& colorID, Engine::Color& color) const override;
    bool TryGetSpriteName(const VisualID& spriteNameID, std::string& spriteName) const override;
    bool TryGetSpriteSheet(const VisualID& spriteSheetID, SpriteSheetPtr& spriteSheet) const override;
    SpritePtr GetSprite(const VisualID& spriteID) const override;
    Engine::Color GetColor(const VisualID& colorID) const override;
    std::string GetSpriteName(const VisualID& spriteNameID) const override;
    SpriteSheetPtr GetSpriteSheet(const VisualID& spriteSheetID) const override;

    virtual Engine::Color DefaultColor() const = 0;
    virtual SpritePtr DefaultSprite() const = 0;
    virtual std::string DefaultSpriteName() const = 0;
    virtual SpriteSheetPtr DefaultSpriteSheet() const = 0;
    virtual const VisualMap<Engine::Color>& Colors() const = 0;
    virtual const VisualMap<SpritePtr>& Sprites() const = 0;
    virtual const VisualMap<std::string>& SpriteNames() const = 0;
    virtual const VisualMap<SpriteSheetPtr>& SpriteSheets() const = 0;

private:
    std::string LogHeader() const;
};

} // namespace Vesk::CurrencySystem
