#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/localization/LocalizedStringReference.h"
#include "platform/localization/Variable.h"
#include "platform/object/Object.h"

namespace Vesk::Localization
{

class ILocalizedStringParam;
class LocalizedString;

/// Terms, safe texts and parameters of the package's localized-text references (and so of `LocalizedString`).
namespace LocalizedStringExtensions
{

/// Sets table and entry from "Table/Entry" (split at the first "/"); an empty term or one without "/" changes
/// nothing.
void SetTerm(Engine::LocalizedStringReference& localizedString, const std::string& term);
/// Sets table and entry.
void SetTerm(Engine::LocalizedStringReference& localizedString, Engine::TableReference table,
             Engine::TableEntryReference entry);
/// "Table/Entry", or none for an empty reference or a key id the loaded tables cannot name.
std::optional<std::string> GetTerm(const Engine::LocalizedStringReference& localizedString);
/// The reference itself, or `LocalizedString::UNDEFINED()` when it is missing or empty.
Engine::Ptr<LocalizedString> GetSafe(const Engine::Ptr<LocalizedString>& localizedString);
/// The reference itself, or `LocalizedString::UNDEFINED()` when it is missing or empty.
Engine::Ptr<Engine::LocalizedStringReference>
GetSafe(const Engine::Ptr<Engine::LocalizedStringReference>& localizedString);
/// The localized text; for an empty reference the fallback, or "Undefined Term" without one.
std::string GetSafeLocalizedString(const Engine::LocalizedStringReference& localizedString,
                                   const std::optional<std::string>& fallback = std::nullopt);
/// Adds each pair as a text variable (replacing one of that name) and answers the formatted text; "" for an empty
/// reference, which is left unchanged. Values are inserted literally, never formatted again.
std::string WithLocalizedParameters(Engine::LocalizedStringReference& localizedString,
                                    const std::map<std::string, std::string>& parameters);
/// The same with parameter items (a later key replaces an earlier one).
std::string WithLocalizedParameters(Engine::LocalizedStringReference& localizedString,
                                    const std::vector<Engine::Ptr<ILocalizedStringParam>>& parameters);

/// Sets the value of the variable `paramName` when it is a `TVariable`, else adds a new one under the name; the
/// reference then formats the text of its listeners again.
template <class T, class TVariable = Engine::Variable<T>>
void SetParameterValue(Engine::LocalizedStringReference& localizedString, const std::string& paramName, T paramValue)
{
    if (auto existing = std::dynamic_pointer_cast<TVariable>(localizedString.Find(paramName)))
    {
        existing->SetValue(std::move(paramValue));
        return;
    }
    localizedString.Add(paramName, std::make_shared<TVariable>(std::move(paramValue)));
}

} // namespace LocalizedStringExtensions

} // namespace Vesk::Localization
