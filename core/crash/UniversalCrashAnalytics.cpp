/*
 * Forwards to Engine::CrashReporting and holds no state of its own; a custom key is written to two
 * stores, while the collection switch is a single call.
 */
#include "core/crash/UniversalCrashAnalytics.h"

#include "platform/crash/CrashReporting.h"

namespace Vesk::Analytics::Crashes
{

void UniversalCrashAnalytics::SetCustomKey(const std::string& key, const std::string& value)
{
    Engine::CrashReporting::SetUserMetadata(key, value);
    Engine::CrashReporting::SetCustomKey(key, value);
}

void UniversalCrashAnalytics::SetReportEnabled(bool enabled)
{
    Engine::CrashReporting::SetCrashCollectionEnabled(enabled);
}

} // namespace Vesk::Analytics::Crashes
