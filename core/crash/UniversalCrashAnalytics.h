#pragma once

#include <string>

namespace Vesk::Analytics::Crashes
{

/// The one way the framework and the game annotate crash reports: every call reaches both the engine's
/// crash-report metadata and the platform's crash-reporting SDK, so reports from either carry the same keys.
class UniversalCrashAnalytics
{
public:
    UniversalCrashAnalytics() = delete;

    /// Stores the pair as engine user metadata and as an SDK custom key; a later value for the key replaces it.
    static void SetCustomKey(const std::string& key, const std::string& value);
    /// Switches the SDK's collection of crash reports on or off.
    static void SetReportEnabled(bool enabled);
};

} // namespace Vesk::Analytics::Crashes
