/*
 * Holds either a fixed string or a localized reference, decided once by the constructor used, and
 * resolves it anew on each call of Value().
 */
#include "presentation/localization/ConditionalLocalizedString.h"

#include "presentation/localization/LocalizedString.h"

namespace Vesk::Localization
{

ConditionalLocalizedString::ConditionalLocalizedString(Engine::Ptr<LocalizedString> localizedValue)
    : m_Localize(true), m_LocalizedValue(std::move(localizedValue))
{
}

ConditionalLocalizedString::ConditionalLocalizedString(std::string value) : m_Value(std::move(value)) {}

std::string ConditionalLocalizedString::Value() const
{
    if (!m_Localize)
        return m_Value;
    // A null reference reads the same as an empty one without a fallback.
    return m_LocalizedValue != nullptr ? m_LocalizedValue->ToString() : std::string(LocalizedString::UNDEFINED_TERM);
}

} // namespace Vesk::Localization
