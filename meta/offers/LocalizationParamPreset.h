#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"

namespace Cogfront
{

/// A named value inserted into an offer's texts: a plain text, or a localized one when "_Localize" is set. Two
/// presets are equal when they are of the same class and have the same key.
class LocalizationParamPreset : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    LocalizationParamPreset() = default;
    LocalizationParamPreset(std::string key, std::string value) : m_Key(std::move(key)), m_Value(std::move(value)) {}

    const std::string& Key() const { return m_Key; }
    /// The localized text when "_Localize" is set, else "_Value".
    std::string Value() const;

    bool Equals(const LocalizationParamPreset& other) const;
    /// The key's hash; 0 for an empty key.
    size_t GetHashCode() const;

    /// Reads "_Key", "_Localize", "_Value" and "_LocalizedValue".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    std::string m_Key;
    bool m_Localize = false;
    std::string m_Value;
    Engine::Ptr<Vesk::Localization::LocalizedString> m_LocalizedValue;
};

} // namespace Cogfront
