/*
 * Translates between "Table/Entry" terms and references, and produces text from references that
 * may be empty. SetTerm splits a term and GetTerm joins it again, asking the loaded table for the
 * key when the entry is held by id. Both WithLocalizedParameters overloads end in the map version,
 * which stores the parameters on the reference before formatting.
 */
#include "presentation/localization/LocalizedStringExtensions.h"

#include "platform/localization/LocalizationService.h"
#include "platform/localization/StringTable.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringParams.h"

namespace Vesk::Localization::LocalizedStringExtensions
{

void SetTerm(Engine::LocalizedStringReference& localizedString, const std::string& term)
{
    // Only the first slash splits, so "UI/Menu/Play" gives table "UI" and entry "Menu/Play"; an
    // entry may contain slashes, a table name may not.
    const auto slash = term.find('/');
    if (term.empty() || slash == std::string::npos)
        return;
    localizedString.SetReference(Engine::TableReference(term.substr(0, slash)),
                                 Engine::TableEntryReference(term.substr(slash + 1)));
}

void SetTerm(Engine::LocalizedStringReference& localizedString, Engine::TableReference table,
             Engine::TableEntryReference entry)
{
    localizedString.SetReference(std::move(table), std::move(entry));
}

std::optional<std::string> GetTerm(const Engine::LocalizedStringReference& localizedString)
{
    if (localizedString.IsEmpty())
        return std::nullopt;
    const auto& table = localizedString.tableReference().tableCollectionName;
    const auto& entry = localizedString.tableEntryReference();
    // An entry held by name already has its key, so the term is built without needing the table to
    // be loaded.
    if (entry.referenceType() == Engine::TableEntryReference::Type::Name)
        return table + "/" + entry.key();
    // An entry held by id has no key of its own; the table's shared data must supply it, and each
    // missing link on the way gives none.
    const auto loaded = Engine::LocalizationService::GetTable(localizedString.tableReference());
    if (loaded == nullptr || loaded->sharedData() == nullptr)
        return std::nullopt;
    const auto key = loaded->sharedData()->GetKey(entry.keyId());
    if (!key)
        return std::nullopt;
    return table + "/" + *key;
}

Engine::Ptr<LocalizedString> GetSafe(const Engine::Ptr<LocalizedString>& localizedString)
{
    if (localizedString == nullptr || localizedString->IsEmpty())
        return LocalizedString::UNDEFINED();
    return localizedString;
}

Engine::Ptr<Engine::LocalizedStringReference>
GetSafe(const Engine::Ptr<Engine::LocalizedStringReference>& localizedString)
{
    if (localizedString == nullptr || localizedString->IsEmpty())
        return LocalizedString::UNDEFINED();
    return localizedString;
}

std::string GetSafeLocalizedString(const Engine::LocalizedStringReference& localizedString,
                                   const std::optional<std::string>& fallback)
{
    // The fallback covers only an empty reference; a reference that is set goes to the lookup,
    // whatever that returns.
    if (localizedString.IsEmpty())
        return fallback.value_or(LocalizedString::UNDEFINED_TERM);
    return localizedString.GetLocalizedString();
}

std::string WithLocalizedParameters(Engine::LocalizedStringReference& localizedString,
                                    const std::map<std::string, std::string>& parameters)
{
    if (localizedString.IsEmpty())
        return std::string();
    // The variables stay on the reference after the call: passing {count: 3} and later {name: Ann}
    // formats the second text with both.
    for (const auto& [name, value] : parameters)
        localizedString.Add(name, std::make_shared<Engine::StringVariable>(value));
    return localizedString.GetLocalizedString();
}

std::string WithLocalizedParameters(Engine::LocalizedStringReference& localizedString,
                                    const std::vector<Engine::Ptr<ILocalizedStringParam>>& parameters)
{
    // Collecting into a map first settles duplicates before the reference is touched: items
    // count=1 and then count=2 add one variable, "2". Null items are skipped.
    std::map<std::string, std::string> byKey;
    for (const auto& parameter : parameters)
    {
        if (parameter != nullptr)
            byKey[parameter->Key()] = parameter->Value();
    }
    return WithLocalizedParameters(localizedString, byKey);
}

} // namespace Vesk::Localization::LocalizedStringExtensions
