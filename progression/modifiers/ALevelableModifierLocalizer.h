#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "progression/modifiers/ILevelableModifierTemplate.h"

namespace Vesk::Modifiers
{

/// Text of a levelable modifier's value at a level: the localized text of the authored key, with "{0}" standing for
/// the value. Without a key, a registered `ILocalizedTextSource` or a text for the key, the value text alone.
class ALevelableModifierLocalizer : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The text for `modifierTemplate` at `level`; empty for a null template.
    std::string GetLocalizedValue(ILevelableModifierTemplate* modifierTemplate, int32_t level);

    /// The localization key (authored as "_LocalizationKey").
    const std::string& LocalizationKey() const { return m_LocalizationKey; }
    /// Sets the localization key.
    void SetLocalizationKey(std::string key) { m_LocalizationKey = std::move(key); }

    /// Reads "_LocalizationKey".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The value text put in place of "{0}".
    virtual std::string GetValueText(ILevelableModifierTemplate& modifierTemplate, int32_t level) = 0;

    /// Authored as "_LocalizationKey".
    std::string m_LocalizationKey;
};

} // namespace Vesk::Modifiers
