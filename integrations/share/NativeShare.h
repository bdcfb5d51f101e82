#pragma once

#include <string>

/// Opens the platform's own text-share dialog.
namespace Vesk::Integrations::NativeShare
{

/// On Android, starts a send intent with `text` and `subject` (typed "text/json" when `asJson`, else "text/plain")
/// from the player's current activity. Without the Android bridge it logs a warning and shares nothing; a Java error
/// is logged.
void ShareText(const std::string& text, const std::string& subject, bool asJson);

} // namespace Vesk::Integrations::NativeShare
