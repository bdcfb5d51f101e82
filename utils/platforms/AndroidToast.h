#pragma once

#include <string>

namespace Vesk::Utils::AndroidToast
{

/// Shows `message` as an Android toast (long when `longDuration`), handed to the Android UI thread. False, with
/// "[AndroidToast] <error>" logged, when the bridge fails, there is no bridge (every other platform) or no current
/// activity; an error on the UI thread is logged the same way.
bool ShowMessage(const std::string& message, bool longDuration = false);

} // namespace Vesk::Utils::AndroidToast
