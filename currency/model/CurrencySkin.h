#pragma once

#include <string>

#include "currency/model/ABaseCurrencySkin.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::CurrencySystem
{

/// The usual skin asset. Title and description are localized-text references ("_currencyTitle",
/// "_currencyDescription"); an unauthored one has the empty text. The dictionaries are filled in code or by the tools.
class CurrencySkin : public ABaseCurrencySkin
{
public:
    std::string CurrencyTitle() const override { return TextOf(_currencyTitle); }
    std::string CurrencyDescription() const override { return TextOf(_currencyDescription); }
    LocalizedStringPtr CurrencyTitleLocalizedString() const override { return _currencyTitle; }
    LocalizedStringPtr CurrencyDescriptionLocalizedString() const override { return _currencyDescription; }
    const std::string& IncreasedSound() const override { return _increasedSound; }
    const std::string& DecreasedSound() const override { return _decreasedSound; }
    Engine::Color DefaultColor() const override { return _defaultColor; }
    SpritePtr DefaultSprite() const override { return _defaultSprite; }
    std::string DefaultSpriteName() const override { return _defaultSpriteName; }
    SpriteSheetPtr DefaultSpriteSheet() const override { return _defaultSpriteSheet; }
    const VisualMap<Engine::Color>& Colors() const override { return colors; }
    const VisualMap<SpritePtr>& Sprites() const override { return sprites; }
    const VisualMap<std::string>& SpriteNames() const override { return _spriteNames; }
    const VisualMap<SpriteSheetPtr>& SpriteSheets() const override { return _spriteSheets; }

    /// Reads the text references (a term "Table/Entry" or {"Table": .., "Entry": ..}), the sound names, the default
    /// colour (r, g, b, a) and the default sprite name.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    LocalizedStringPtr _currencyTitle = Localization::LocalizedString::EMPTY();
    LocalizedStringPtr _currencyDescription = Localization::LocalizedString::EMPTY();
    std::string _increasedSound;
    std::string _decreasedSound;
    Engine::Color _defaultColor = Engine::Color::magenta();
    SpritePtr _defaultSprite;
    std::string _defaultSpriteName = "missing";
    SpriteSheetPtr _defaultSpriteSheet;
    VisualMap<Engine::Color> colors;
    VisualMap<SpritePtr> sprites;
    VisualMap<std::string> _spriteNames;
    VisualMap<SpriteSheetPtr> _spriteSheets;

private:
    static std::string TextOf(const LocalizedStringPtr& text) { return text ? text->ToString() : std::string(); }
};

} // namespace Vesk::CurrencySystem
