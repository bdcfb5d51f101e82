#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "currency/model/ABaseCurrencySkin.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::CurrencySystem
{

/// The usual skin asset. Title and description are localized-text references ("_currencyTitle",
/// "_currencyDescription"); an unauthored one has the empty text. The colour, sprite-name and sprite-sheet
/// dictionaries are authored as {"_List": [{"_Key": {"$ref": <visual id>}, "_Value": ...}]}; sprites are set in code.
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
    const ColorMap& Colors() const override { return colors; }
    const SpriteMap& Sprites() const override { return sprites; }
    const SpriteNameMap& SpriteNames() const override { return _spriteNames; }
    const SpriteSheetMap& SpriteSheets() const override { return _spriteSheets; }

    /// Reads the text references (a term "Table/Entry" or {"Table": .., "Entry": ..}), the sound names, the default
    /// colour (r, g, b, a), the default sprite name and sheet, and the dictionaries "colors" (colour values),
    /// "_spriteNames" (texts) and "_spriteSheets" (references). A pair without a usable key or value, or one whose
    /// key came before, is reported and left out; a dictionary that is no list keeps what it held.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    LocalizedStringPtr _currencyTitle = Localization::LocalizedString::EMPTY();
    LocalizedStringPtr _currencyDescription = Localization::LocalizedString::EMPTY();
    std::string _increasedSound;
    std::string _decreasedSound;
    Engine::Color _defaultColor = Engine::Color::magenta();
    SpritePtr _defaultSprite;
    std::string _defaultSpriteName = "missing";
    SpriteSheetPtr _defaultSpriteSheet;
    ColorMap colors;
    SpriteMap sprites;
    SpriteNameMap _spriteNames;
    SpriteSheetMap _spriteSheets;

    /// Makes the dictionaries again from the pairs read, without those whose reference the database emptied because
    /// its asset failed to load.
    void OnAfterDeserialize() override;

private:
    // The pairs read from authored data, kept where the database's reset of each reference can find it; the
    // dictionaries are made from them.
    template <class TVisualID, class V> struct ReadPairs
    {
        struct Pair
        {
            Engine::Ptr<TVisualID> Key;
            V Value{};
            // Read whole and first with its key.
            bool Kept = false;
        };
        std::deque<Pair> Pairs;
        // Where the pairs of the last dictionary read as a list begin; none was when not `Listed`.
        size_t First = 0;
        bool Listed = false;
    };
    struct ReadReferences
    {
        ReadPairs<VisualPresets::ColorVisualID, Engine::Color> Colors;
        ReadPairs<VisualPresets::SpriteNameVisualID, std::string> SpriteNames;
        ReadPairs<VisualPresets::SpriteSheetVisualID, SpriteSheetPtr> SpriteSheets;
    };
    ReadReferences _readReferences;

    static std::string TextOf(const LocalizedStringPtr& text) { return text ? text->ToString() : std::string(); }
};

} // namespace Vesk::CurrencySystem
