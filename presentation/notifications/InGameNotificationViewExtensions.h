#pragma once

#include <string>

#include "presentation/notifications/LocalizationVariable.h"
#include "ui/notifications/InGameNotificationView.h"

/// The localized text lines of a notification pop-up: terms and their variables.
namespace Vesk::UI::InGameNotifications::InGameNotificationViewExtensions
{

/// Switches the title's localization on and points it at `term` ("Table/Entry"); nothing without one.
void SetTitleTerm(InGameNotificationView& view, const std::string& term);
/// The same for the description.
void SetDescriptionTerm(InGameNotificationView& view, const std::string& term);
/// The same for the info line.
void SetInfoTerm(InGameNotificationView& view, const std::string& term);

/// Sets each variable on the text the title's localization shows, replacing one of the same name (a reused pop-up
/// must not pile them up), and shows the text again; nothing without a localization or a text reference.
void SetTitleUniversalParams(InGameNotificationView& view, const LocalizationVariables& variables);
/// The same for the description.
void SetDescriptionUniversalParams(InGameNotificationView& view, const LocalizationVariables& variables);
/// The same for the info line.
void SetInfoUniversalParams(InGameNotificationView& view, const LocalizationVariables& variables);

} // namespace Vesk::UI::InGameNotifications::InGameNotificationViewExtensions
