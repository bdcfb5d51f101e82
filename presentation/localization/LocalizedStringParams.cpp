/*
 * Gives a parameter the text of another localized reference, resolved on each Value call rather
 * than stored; a null reference yields the undefined-term text instead.
 */
#include "presentation/localization/LocalizedStringParams.h"

#include "presentation/localization/LocalizedString.h"

namespace Vesk::Localization
{

TermLocalizedStringParam::TermLocalizedStringParam(std::string key, Engine::Ptr<LocalizedString> localizedString)
    : ABaseLocalizedStringParam(std::move(key)), m_LocalizedString(std::move(localizedString))
{
}

std::string TermLocalizedStringParam::Value() const
{
    return m_LocalizedString != nullptr ? m_LocalizedString->ToString() : std::string(LocalizedString::UNDEFINED_TERM);
}

} // namespace Vesk::Localization
