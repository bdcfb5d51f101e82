#pragma once

#include <string_view>

namespace Vesk::Utils::GooglePlayGamesOnPC
{

/// The system feature a PC running Android games reports.
inline constexpr std::string_view PcFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

/// True when the Android app runs on a PC: the current activity's package manager reports `PcFeature`. False on
/// every other platform (no Android bridge) and without a current activity; a failure of the bridge is logged as
/// "[GooglePlayGamesOnPC] <error>" and answers false.
bool IsOnPC();

} // namespace Vesk::Utils::GooglePlayGamesOnPC
