/*
 * Answers a currency's texts, sounds and visuals by asking its skin, and loads the definition's
 * own fields from an asset. Skin() is the gate for those calls: it hands out the skin or null, and
 * null becomes a fallback value in the Get methods and false in the TryGet methods. ReadFields
 * fills the skin reference and the analytics identifier once the base class has read its part.
 * FromSaveID goes from a saved identifier back to a definition through the translator instance.
 */
#include "currency/model/ABaseCurrencyDefinition.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyDefinitionsTranslator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/text/AsciiText.h"

namespace Vesk::CurrencySystem
{
namespace
{
const std::string DEFAULT_SPRITE_NAME = "missing";

// The skin's answer, or the fallback without a skin.
template <class R, class M, class... A> R FromSkin(const ICurrencySkin* skin, M member, R fallback, const A&... args)
{
    // R is deduced from the fallback, so the fallback's type decides what the skin's answer is
    // converted to. The caller has already built the fallback, even when a skin is there.
    return skin ? R((skin->*member)(args...)) : fallback;
}
} // namespace

const ICurrencySkin* ABaseCurrencyDefinition::Skin() const
{
    // The raw pointer is borrowed from m_CurrencySkin, so use it at once and do not keep it across
    // a SetCurrencySkin call.
    if (m_CurrencySkin)
        return m_CurrencySkin.get();
    // exchange returns the old flag in one atomic step, so when several threads ask at once, one
    // of them gets false and logs. The flag belongs to this definition and stays set, even if a
    // skin is assigned and later removed.
    if (!_warnedMissingSkin.exchange(true))
        VDEBUG_LOG_WARNING("[" + Engine::TypeName(typeid(*this)) + "](" + Name() + ") Currency '" + UniqueID() +
                           "' has no skin - using the skin defaults");
    return nullptr;
}

std::string ABaseCurrencyDefinition::CurrencyTitle() const
{
    return FromSkin(Skin(), &ICurrencySkin::CurrencyTitle, std::string());
}
std::string ABaseCurrencyDefinition::CurrencyDescription() const
{
    return FromSkin(Skin(), &ICurrencySkin::CurrencyDescription, std::string());
}
ICurrencySkin::LocalizedStringPtr ABaseCurrencyDefinition::CurrencyTitleLocalizedString() const
{
    return FromSkin(Skin(), &ICurrencySkin::CurrencyTitleLocalizedString, ICurrencySkin::LocalizedStringPtr());
}
ICurrencySkin::LocalizedStringPtr ABaseCurrencyDefinition::CurrencyDescriptionLocalizedString() const
{
    return FromSkin(Skin(), &ICurrencySkin::CurrencyDescriptionLocalizedString, ICurrencySkin::LocalizedStringPtr());
}
std::string ABaseCurrencyDefinition::IncreaseSound() const
{
    return FromSkin(Skin(), &ICurrencySkin::IncreasedSound, std::string());
}
std::string ABaseCurrencyDefinition::DecreasedSound() const
{
    return FromSkin(Skin(), &ICurrencySkin::DecreasedSound, std::string());
}
bool ABaseCurrencyDefinition::TryGetSprite(const SpriteID& spriteID, ICurrencySkin::SpritePtr& sprite) const
{
    // Cleared first because nothing else writes it when there is no skin; a reused variable would
    // otherwise keep its last sprite beside a false answer.
    sprite = nullptr;
    const ICurrencySkin* skin = Skin();
    return skin && skin->TryGetSprite(spriteID, sprite);
}
bool ABaseCurrencyDefinition::TryGetColor(const ColorID& colorID, Engine::Color& color) const
{
    color = Engine::Color();
    const ICurrencySkin* skin = Skin();
    return skin && skin->TryGetColor(colorID, color);
}
bool ABaseCurrencyDefinition::TryGetSpriteName(const SpriteNameID& spriteNameID, std::string& spriteName) const
{
    spriteName.clear();
    const ICurrencySkin* skin = Skin();
    return skin && skin->TryGetSpriteName(spriteNameID, spriteName);
}
bool ABaseCurrencyDefinition::TryGetSpriteSheet(const SpriteSheetID& spriteSheetID,
                                                ICurrencySkin::SpriteSheetPtr& spriteSheet) const
{
    spriteSheet = nullptr;
    const ICurrencySkin* skin = Skin();
    return skin && skin->TryGetSpriteSheet(spriteSheetID, spriteSheet);
}
ICurrencySkin::SpritePtr ABaseCurrencyDefinition::GetSprite(const SpriteID& spriteID) const
{
    return FromSkin(Skin(), &ICurrencySkin::GetSprite, ICurrencySkin::SpritePtr(), spriteID);
}
Engine::Color ABaseCurrencyDefinition::GetColor(const ColorID& colorID) const
{
    // Magenta stands in for a missing skin; a skin without this colour gives its own answer.
    // TryGetColor leaves a default-constructed colour when there is no skin.
    return FromSkin(Skin(), &ICurrencySkin::GetColor, Engine::Color::magenta(), colorID);
}
std::string ABaseCurrencyDefinition::GetSpriteName(const SpriteNameID& spriteNameID) const
{
    // Without a skin this answers "missing", while TryGetSpriteName answers false with an empty
    // name.
    return FromSkin(Skin(), &ICurrencySkin::GetSpriteName, DEFAULT_SPRITE_NAME, spriteNameID);
}
ICurrencySkin::SpriteSheetPtr ABaseCurrencyDefinition::GetSpriteSheet(const SpriteSheetID& spriteSheetID) const
{
    return FromSkin(Skin(), &ICurrencySkin::GetSpriteSheet, ICurrencySkin::SpriteSheetPtr(), spriteSheetID);
}

Engine::Ptr<ABaseCurrencyDefinition> ABaseCurrencyDefinition::FromSaveID(const std::string& saveID)
{
    const Engine::Ptr<CurrencyDefinitionsTranslator> translator = CurrencyDefinitionsTranslator::Instance();
    if (!translator)
    {
        // The log is what tells this case apart: the caller gets the same null as for an empty
        // identifier and must check for it.
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ABaseCurrencyDefinition>() +
                         "No CurrencyDefinitionsTranslator in global data - cannot find '" + saveID + "'");
        return nullptr;
    }
    return translator->GetDefinition(saveID);
}

void ABaseCurrencyDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base goes first because the analytics fallback at the end copies UniqueID(). With
    // "_UniqueID" "gold" and a blank "_AnalyticsID", the analytics identifier ends up as "gold".
    SavedDefinition::ReadFields(fields, context);
    // Pockets are found and saved by this identifier: a currency without one would vanish from play and the save.
    if (const auto uniqueID = fields.find("_UniqueID"); uniqueID == fields.end())
        context.Error("_UniqueID", "is missing; a currency needs an identifier, its balance is saved under it");
    else if (!context.RejectNull(fields, "_UniqueID", "a string") && uniqueID->is_string() &&
             uniqueID->get_ref<const std::string&>().empty())
        context.Error("_UniqueID", "is empty; a currency needs an identifier, its balance is saved under it");
    // Must be read before the blank check below, which trims first, so an identifier of spaces is
    // replaced as well.
    m_AnalyticsID.Read(fields, "_AnalyticsID", context);
    context.ReadReference(fields, "_CurrencySkin", _authoredSkin, m_CurrencySkin);
    // The after-load step: by default the analytics identifier is the unique one.
    if (Engine::TrimAsciiWhiteSpace(m_AnalyticsID.ID()).empty())
        m_AnalyticsID.SetID(UniqueID());
}

} // namespace Vesk::CurrencySystem
