/*
 * Fills the title, description and info texts of an in-game notification view through two shared
 * helpers: one chooses the localisation term, the other supplies the variables for it. The public
 * functions differ just in which text component of the view they pass on.
 */
#include "presentation/notifications/InGameNotificationViewExtensions.h"

#include "platform/object/Object.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"

namespace Vesk::UI::InGameNotifications::InGameNotificationViewExtensions
{

namespace
{

void SetTerm(const Engine::Ptr<Engine::LocalizeStringEvent>& localize, const std::string& term)
{
    // A view may lack this text or have lost it; the call then does nothing.
    if (!Engine::IsAlive(localize.get()))
        return;
    // Switches the component on in case it was disabled, before it receives its term.
    localize->SetEnabled(true);
    Localization::LocalizeStringEventExtensions::SetTerm(*localize, term);
}

void SetParams(const Engine::Ptr<Engine::LocalizeStringEvent>& localize, const LocalizationVariables& variables)
{
    // Variables are stored in the string reference, so without one there is nowhere to put them.
    if (!Engine::IsAlive(localize.get()) || localize->StringReference() == nullptr)
        return;
    Engine::LocalizedStringReference& reference = *localize->StringReference();
    for (const LocalizationVariable& variable : variables)
        reference.Add(variable.Name, variable.Variable);
    // Adding a variable does not format the text again.
    localize->RefreshString();
}

} // namespace

void SetTitleTerm(InGameNotificationView& view, const std::string& term) { SetTerm(view.TitleLocalize, term); }

void SetDescriptionTerm(InGameNotificationView& view, const std::string& term)
{
    SetTerm(view.DescriptionLocalize, term);
}

void SetInfoTerm(InGameNotificationView& view, const std::string& term) { SetTerm(view.InfoLocalize, term); }

void SetTitleUniversalParams(InGameNotificationView& view, const LocalizationVariables& variables)
{
    SetParams(view.TitleLocalize, variables);
}

void SetDescriptionUniversalParams(InGameNotificationView& view, const LocalizationVariables& variables)
{
    SetParams(view.DescriptionLocalize, variables);
}

void SetInfoUniversalParams(InGameNotificationView& view, const LocalizationVariables& variables)
{
    SetParams(view.InfoLocalize, variables);
}

} // namespace Vesk::UI::InGameNotifications::InGameNotificationViewExtensions
