/*
 * Writes each kind of localized notification onto a pop-up view. An Apply first switches the lines
 * it needs on and the others off, then sets terms, then variables, and the icon last. The kinds
 * differ only in which lines they use and whether a line's text comes from a plain term or from a
 * localized-text reference, which the helpers split into a term and a variable list.
 */
#include "presentation/notifications/LocalizedInGameNotifications.h"

#include "presentation/notifications/InGameNotificationViewExtensions.h"

namespace Vesk::UI::InGameNotifications
{

namespace
{

using namespace InGameNotificationViewExtensions;

// A reference's term and its variables. The term is set first: it gives the line a new text reference, which
// would drop variables handed to it before.
std::string TermOf(const Engine::Ptr<Localization::LocalizedString>& translation)
{
    // A null reference and one without a term both end as an empty string, which the term setters
    // ignore.
    return translation != nullptr ? translation->Term().value_or(std::string()) : std::string();
}

LocalizationVariables VariablesOf(const Engine::Ptr<Localization::LocalizedString>& translation)
{
    LocalizationVariables variables;
    // Null gives an empty list, so the parameter setters have no variable to set.
    if (translation == nullptr)
        return variables;
    for (const std::string& name : translation->Keys())
        variables.push_back({name, translation->Find(name)});
    return variables;
}

void ShowInfoOnly(InGameNotificationView& view)
{
    // A reused pop-up may still show the title and description of its last notification, so they
    // are switched off explicitly.
    view.DisableTitle();
    view.DisableDescription();
    view.EnableInfo();
}

void ShowTitled(InGameNotificationView& view, Engine::Color titleColor)
{
    view.DisableInfo();
    view.EnableTitle();
    view.EnableDescription();
    // The colour is skipped for a view whose title text is missing or no longer alive; the lines
    // are already switched by then.
    if (Engine::IsAlive(view.TitleText.get()))
        view.TitleText->SetColor(titleColor);
}

} // namespace

void LocalizedInGameInfoNotification::Apply(InGameNotificationView& view)
{
    ShowInfoOnly(view);
    SetInfoTerm(view, InfoTerm);
    SetInfoUniversalParams(view, Params);
    ApplyIcon(view);
}

void LocalizedInGameNotification::Apply(InGameNotificationView& view)
{
    ShowTitled(view, TitleColor);
    SetTitleTerm(view, TitleTerm);
    SetDescriptionTerm(view, DescriptionTerm);
    // Both lines get the whole list, whichever names their texts use: with count = 3, "Reward"
    // stays "Reward" and "{count} coins" becomes "3 coins".
    SetTitleUniversalParams(view, LocalizeParams);
    SetDescriptionUniversalParams(view, LocalizeParams);
    ApplyIcon(view);
}

void UniversalInGameInfoNotification::Apply(InGameNotificationView& view)
{
    ShowInfoOnly(view);
    SetInfoTerm(view, TermOf(Translation));
    SetInfoUniversalParams(view, VariablesOf(Translation));
    ApplyIcon(view);
}

void UniversalInGameNotification::Apply(InGameNotificationView& view)
{
    ShowTitled(view, TitleColor);
    SetTitleTerm(view, TermOf(Translation));
    SetTitleUniversalParams(view, VariablesOf(Translation));
    // The description comes from a bare term and gets no variables; those of the reference go to
    // the title alone.
    SetDescriptionTerm(view, DescriptionTerm);
    ApplyIcon(view);
}

void UniversalDescInGameNotification::Apply(InGameNotificationView& view)
{
    ShowTitled(view, TitleColor);
    SetTitleTerm(view, TitleTerm);
    SetDescriptionTerm(view, TermOf(DescriptionTranslation));
    SetDescriptionUniversalParams(view, VariablesOf(DescriptionTranslation));
    ApplyIcon(view);
}

} // namespace Vesk::UI::InGameNotifications
