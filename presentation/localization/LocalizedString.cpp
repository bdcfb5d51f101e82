/*
 * Gives the package's reference a term and a safe text form, with the work done in
 * LocalizedStringExtensions. A term from earlier data waits in m_LegacyTerm until
 * OnAfterDeserialize turns it into a table and entry.
 */
#include "presentation/localization/LocalizedString.h"

#include "platform/object/Object.h"
#include "presentation/localization/LocalizedStringExtensions.h"

namespace Vesk::Localization
{

LocalizedString::LocalizedString(const std::string& term) { LocalizedStringExtensions::SetTerm(*this, term); }

LocalizedString::LocalizedString(Engine::TableReference table, Engine::TableEntryReference entry)
    : LocalizedStringReference(std::move(table), std::move(entry))
{
}

Engine::Ptr<LocalizedString> LocalizedString::UNDEFINED()
{
    return Engine::MakeObject<LocalizedString>(Engine::TableReference("Invalid"),
                                               Engine::TableEntryReference(UNDEFINED_TERM));
}

Engine::Ptr<LocalizedString> LocalizedString::EMPTY()
{
    auto empty = Engine::MakeObject<LocalizedString>();
    // An empty fallback differs from none: without this line the text would be "Undefined Term".
    empty->SetFallbackValue(std::string());
    return empty;
}

std::optional<std::string> LocalizedString::Term() const { return LocalizedStringExtensions::GetTerm(*this); }

void LocalizedString::SetTerm(const std::string& term) { LocalizedStringExtensions::SetTerm(*this, term); }

void LocalizedString::OnAfterDeserialize()
{
    if (m_LegacyTerm.empty())
        return;
    // A kept term wins over the table and entry already in the reference.
    LocalizedStringExtensions::SetTerm(*this, m_LegacyTerm);
    // Cleared so that a second call cannot overwrite a reference set in the meantime.
    m_LegacyTerm.clear();
}

std::string LocalizedString::ToString() const
{
    return LocalizedStringExtensions::GetSafeLocalizedString(*this, _fallbackValue);
}

} // namespace Vesk::Localization
