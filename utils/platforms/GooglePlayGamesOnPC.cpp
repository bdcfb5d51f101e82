/*
 * Answers whether the Android app runs on a PC by asking the current activity's package manager,
 * through the Java bridge, for the PC feature. Every way of not getting an answer ends as false.
 */
#include "utils/platforms/GooglePlayGamesOnPC.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "platform/android/AndroidJava.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::GooglePlayGamesOnPC
{

namespace
{

void LogFailure(const std::string& error) { VDEBUG_LOG_ERROR(fmt::format("[{0}] {1}", "GooglePlayGamesOnPC", error)); }

} // namespace

bool IsOnPC()
{
    // Without a bridge the answer is a plain false; this check comes before `Bridge()` is used, so
    // other platforms log nothing.
    if (!Engine::AndroidJava::IsAvailable())
        return false;
    try
    {
        Engine::Ptr<Engine::AndroidJavaObject> activity =
            Engine::AndroidJava::Bridge().GetPlayerStatic("currentActivity");
        if (!activity)
            return false;
        auto packageManager = activity->Call("getPackageManager", {}).As<Engine::Ptr<Engine::AndroidJavaObject>>();
        if (!packageManager)
        {
            LogFailure("The activity has no package manager");
            return false;
        }
        bool hasFeature = false;
        // A reply that is not a bool is told apart from a real "no": both answer false, but this
        // one leaves an error in the log.
        if (!packageManager->Call("hasSystemFeature", {Engine::Any(std::string(PcFeature))}).TryGet(hasFeature))
        {
            LogFailure("hasSystemFeature did not answer a bool");
            return false;
        }
        return hasFeature;
    }
    catch (const std::exception& error)
    {
        LogFailure(Engine::DescribeException(error));
        return false;
    }
}

} // namespace Vesk::Utils::GooglePlayGamesOnPC
