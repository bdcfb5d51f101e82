/*
 * Changes which text a localize-string component shows by swapping its reference, and refreshes it
 * on request.
 */
#include "presentation/localization/LocalizeStringEventExtensions.h"

namespace Vesk::Localization::LocalizeStringEventExtensions
{

void SetTerm(Engine::LocalizeStringEvent& localizeStringEvent, const std::string& term)
{
    // The new object replaces the old one, so variables and a fallback set on the previous
    // reference do not carry over.
    localizeStringEvent.SetStringReference(Engine::MakeObject<LocalizedString>(term));
}

void SetTerm(Engine::LocalizeStringEvent& localizeStringEvent, Engine::Ptr<LocalizedString> localizedString)
{
    localizeStringEvent.SetStringReference(std::move(localizedString));
}

void OnLocalize(Engine::LocalizeStringEvent& localizeStringEvent) { localizeStringEvent.RefreshString(); }

} // namespace Vesk::Localization::LocalizeStringEventExtensions
