/*
 * Looks up a skin's colours, sprites, sprite names and sprite sheets by identifier in maps that a
 * subclass supplies. The TryGet methods go through TryFind, which fails silently with a blank
 * value; the Get methods go through FindOrDefault, which logs a warning and answers the subclass's
 * default. No result is kept here: each lookup asks the subclass for its map again.
 */
#include "currency/model/ABaseCurrencySkin.h"

#include "core/logging/Debug.h"
#include "data/definitiontranslation/ASavedDefinition.h"
#include "platform/object/TypeName.h"

namespace Vesk::CurrencySystem
{
namespace
{
template <class K, class V> bool TryFind(const std::map<K, V>& map, const K& id, V& value)
{
    // An identifier that is not alive is refused before the search, even if the map still holds it
    // as a key.
    if (Engine::IsAlive(id))
        if (auto found = map.find(id); found != map.end())
        {
            value = found->second;
            return true;
        }
    // Overwrites the caller's value on failure: an unmapped colour comes back as Engine::Color(),
    // not as DefaultColor().
    value = V{};
    return false;
}

// The stored value, or the default after the warning: a missing identifier, or one that is not mapped.
template <class K, class V>
V FindOrDefault(const std::map<K, V>& map, const K& id, V fallback, const std::string& header, const char* missingText,
                const std::string& unmappedText)
{
    if (!Engine::IsAlive(id))
    {
        VDEBUG_LOG_WARNING(header + missingText);
        return fallback;
    }
    if (auto found = map.find(id); found != map.end())
        return found->second;
    VDEBUG_LOG_WARNING(header + unmappedText);
    return fallback;
}
} // namespace

// typeid of the object gives its concrete class, so the warning names the subclass and the asset.
std::string ABaseCurrencySkin::LogHeader() const { return "[" + Engine::TypeName(typeid(*this)) + "](" + Name() + ")"; }

bool ABaseCurrencySkin::TryGetSprite(const SpriteID& spriteID, SpritePtr& sprite) const
{
    return TryFind(Sprites(), spriteID, sprite);
}
bool ABaseCurrencySkin::TryGetColor(const ColorID& colorID, Engine::Color& color) const
{
    return TryFind(Colors(), colorID, color);
}
bool ABaseCurrencySkin::TryGetSpriteName(const SpriteNameID& spriteNameID, std::string& spriteName) const
{
    return TryFind(SpriteNames(), spriteNameID, spriteName);
}
bool ABaseCurrencySkin::TryGetSpriteSheet(const SpriteSheetID& spriteSheetID, SpriteSheetPtr& spriteSheet) const
{
    return TryFind(SpriteSheets(), spriteSheetID, spriteSheet);
}

ICurrencySkin::SpritePtr ABaseCurrencySkin::GetSprite(const SpriteID& spriteID) const
{
    // The default, the header and the warning text are built before the search, even on a hit, so
    // an override of DefaultSprite() should be cheap. The conditional keeps Name() from being
    // called on a null identifier; the empty text it yields is not logged, as the null case uses
    // the other message.
    return FindOrDefault(Sprites(), spriteID, DefaultSprite(), LogHeader(),
                         " spriteID is null - returning default value",
                         spriteID ? " Sprite is not defined for " + spriteID->Name() + " returning default value" : "");
}

Engine::Color ABaseCurrencySkin::GetColor(const ColorID& colorID) const
{
    return FindOrDefault(Colors(), colorID, DefaultColor(), LogHeader(), " colorID is null - returning default value",
                         colorID ? " Color is not defined for " + colorID->Name() + " - returning default value" : "");
}

std::string ABaseCurrencySkin::GetSpriteName(const SpriteNameID& spriteNameID) const
{
    return FindOrDefault(
        SpriteNames(), spriteNameID, DefaultSpriteName(), LogHeader(),
        " spriteNameID is null - returning default value",
        spriteNameID ? " SpriteName is not defined for " + spriteNameID->Name() + " returning default value" : "");
}

ICurrencySkin::SpriteSheetPtr ABaseCurrencySkin::GetSpriteSheet(const SpriteSheetID& spriteSheetID) const
{
    return FindOrDefault(
        SpriteSheets(), spriteSheetID, DefaultSpriteSheet(), LogHeader(),
        " spriteSheetID is null - returning default value",
        spriteSheetID ? " SpriteSheet is not defined for " + spriteSheetID->Name() + " returning default value" : "");
}

} // namespace Vesk::CurrencySystem
