#pragma once

#include <atomic>
#include <string>

#include "currency/model/ICurrencySkin.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "integrations/api/AnalyticsID.h"
#include "integrations/api/IAnalyticsIdentifiable.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::Dirty
{
class ISaveObjectDirty;
}

namespace Vesk::CurrencySystem
{

template <class T> class ACurrencyPocket;
class ACurrencyPocketSO;
template <class T> class ICurrencyAmount;

/// A currency asset: its unique identifier (also its saved identifier, "_UniqueID"), its analytics identifier, its
/// skin, and the pockets it makes. Every currency should have a skin; one without logs a warning once and its texts,
/// sounds and pictures fall back to the skin defaults.
class ABaseCurrencyDefinition : public Saving::DefinitionTranslation::SavedDefinition,
                                public Analytics::UniqueID::IAnalyticsIdentifiable
{
public:
    using SaveObjectRef = Engine::Weak<Saving::Dirty::ISaveObjectDirty>;
    using ColorID = ICurrencySkin::ColorID;
    using SpriteID = ICurrencySkin::SpriteID;
    using SpriteNameID = ICurrencySkin::SpriteNameID;
    using SpriteSheetID = ICurrencySkin::SpriteSheetID;

    /// "_UniqueID"; final, so that a wallet's look-up by definition reads it inline.
    const std::string& UniqueID() const final { return SavedDefinition::UniqueID(); }
    /// The identifier sent with analytics events (the UniqueID unless authored).
    const std::string& AnalyticsID() const override { return m_AnalyticsID.ID(); }
    void SetAnalyticsID(std::string analyticsID) override { m_AnalyticsID.SetID(std::move(analyticsID)); }
    /// The asset's name.
    std::string AnalyticsName() const override { return Name(); }
    /// The skin (may be missing).
    const Engine::Ptr<ICurrencySkin>& CurrencySkin() const { return m_CurrencySkin; }
    void SetCurrencySkin(Engine::Ptr<ICurrencySkin> skin) { m_CurrencySkin = std::move(skin); }

    /// Skin pass-throughs.
    std::string CurrencyTitle() const;
    std::string CurrencyDescription() const;
    /// The skin's references; none without a skin.
    ICurrencySkin::LocalizedStringPtr CurrencyTitleLocalizedString() const;
    ICurrencySkin::LocalizedStringPtr CurrencyDescriptionLocalizedString() const;
    std::string IncreaseSound() const;
    std::string DecreasedSound() const;
    bool TryGetSprite(const SpriteID& spriteID, ICurrencySkin::SpritePtr& sprite) const;
    bool TryGetColor(const ColorID& colorID, Engine::Color& color) const;
    bool TryGetSpriteName(const SpriteNameID& spriteNameID, std::string& spriteName) const;
    bool TryGetSpriteSheet(const SpriteSheetID& spriteSheetID, ICurrencySkin::SpriteSheetPtr& spriteSheet) const;
    ICurrencySkin::SpritePtr GetSprite(const SpriteID& spriteID) const;
    Engine::Color GetColor(const ColorID& colorID) const;
    std::string GetSpriteName(const SpriteNameID& spriteNameID) const;
    ICurrencySkin::SpriteSheetPtr GetSpriteSheet(const SpriteSheetID& spriteSheetID) const;

    /// Whether a loaded pocket save object is of this currency's kind.
    virtual bool CanInitializeFrom(const ACurrencyPocketSO* pocketSO) const = 0;
    /// A pocket over a loaded save object of this currency's kind; none otherwise.
    virtual Engine::Ptr<ACurrencyPocket<void>> InitCurrencyPocket(const Engine::Ptr<ACurrencyPocketSO>& pocketSO,
                                                                  const SaveObjectRef& saveObject) = 0;
    /// A pocket with a new save object holding InitialAmount.
    virtual Engine::Ptr<ACurrencyPocket<void>> CreateNewCurrencyPocket(const SaveObjectRef& saveObject) = 0;
    /// An amount of this currency with value zero.
    virtual Engine::Ptr<ICurrencyAmount<void>> GetEmptyCurrencyAmount() = 0;

    /// The translator's definition of a saved identifier: listed, migrated, or an invalidated placeholder; none when
    /// there is no translator or the identifier is empty.
    static Engine::Ptr<ABaseCurrencyDefinition> FromSaveID(const std::string& saveID);
    /// FromSaveID when it is a T, else none.
    template <class T> static Engine::Ptr<T> FromSaveIDAs(const std::string& saveID)
    {
        return std::dynamic_pointer_cast<T>(FromSaveID(saveID));
    }

    /// Reads "_UniqueID", "_AnalyticsID" ({"_ID": text}) and "_CurrencySkin"; a blank analytics identifier becomes the
    /// UniqueID. A missing, null or empty UniqueID fails the asset; a skin reference to an asset that is no skin is
    /// reported and left empty. An override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The skin, or none after the one-time warning.
    const ICurrencySkin* Skin() const;

    Analytics::UniqueID::AnalyticsID m_AnalyticsID;
    Engine::Ptr<ICurrencySkin> m_CurrencySkin;

private:
    // The authored "_CurrencySkin" reference: the database clears the field a reference was read into when the
    // assets let go of their references, so that field must outlive the read.
    Engine::Ptr<Engine::ScriptableObject> _authoredSkin;
    mutable std::atomic<bool> _warnedMissingSkin{false};
};

} // namespace Vesk::CurrencySystem
