#pragma once

#include <cstdint>
#include <string>

#include "platform/localization/LocalizeStringEvent.h"
#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringExtensions.h"

namespace Vesk::Localization::LocalizeStringEventExtensions
{

/// Gives the component a new reference set from the term.
void SetTerm(Engine::LocalizeStringEvent& localizeStringEvent, const std::string& term);
/// Gives the component the reference.
void SetTerm(Engine::LocalizeStringEvent& localizeStringEvent, Engine::Ptr<LocalizedString> localizedString);
/// Refreshes the component's text now.
void OnLocalize(Engine::LocalizeStringEvent& localizeStringEvent);

/// Sets a parameter of the component's reference (made first when it has none); refreshes when asked.
template <class T>
void SetParameterValue(Engine::LocalizeStringEvent& localizeStringEvent, const std::string& paramName, T paramValue,
                       bool refresh = true)
{
    if (localizeStringEvent.StringReference() == nullptr)
        localizeStringEvent.SetStringReference(Engine::MakeObject<LocalizedString>());
    LocalizedStringExtensions::SetParameterValue<T>(*localizeStringEvent.StringReference(), paramName,
                                                    std::move(paramValue));
    if (refresh)
        localizeStringEvent.RefreshString();
}

} // namespace Vesk::Localization::LocalizeStringEventExtensions
