/*
 * Turns a keyed preset into the string shown in an offer's texts, plain or localized, and compares
 * and hashes presets by that key.
 */
#include "meta/offers/LocalizationParamPreset.h"

#include <functional>
#include <typeinfo>

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront
{

std::string LocalizationParamPreset::Value() const
{
    if (!m_Localize)
        return m_Value;
    // A localized preset without a text gives the undefined term; it does not fall back to
    // m_Value.
    return m_LocalizedValue ? m_LocalizedValue->ToString()
                            : std::string(Vesk::Localization::LocalizedString::UNDEFINED_TERM);
}

bool LocalizationParamPreset::Equals(const LocalizationParamPreset& other) const
{
    // typeid compares the run-time classes. The values play no part, so key "price" with "1"
    // equals key "price" with "2".
    return typeid(*this) == typeid(other) && m_Key == other.m_Key;
}

size_t LocalizationParamPreset::GetHashCode() const { return m_Key.empty() ? 0 : std::hash<std::string>()(m_Key); }

void LocalizationParamPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Key", m_Key);
    context.Read(fields, "_Localize", m_Localize);
    context.Read(fields, "_Value", m_Value);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_LocalizedValue", context, m_LocalizedValue);
}

} // namespace Cogfront
