/*
 * Shows an Android toast through the Java bridge. The calling thread looks up the current activity
 * and hands it a runnable, which makes and shows the toast on the UI thread. A true result
 * therefore means that the runnable was handed over, not that the toast appeared. Standard
 * exceptions on either side are logged and not passed on.
 */
#include "utils/platforms/AndroidToast.h"

#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "platform/android/AndroidJava.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::AndroidToast
{

namespace
{

void LogFailure(const std::string& error) { VDEBUG_LOG_ERROR(fmt::format("[{0}] {1}", "AndroidToast", error)); }

} // namespace

bool ShowMessage(const std::string& message, bool longDuration)
{
    try
    {
        Engine::Ptr<Engine::AndroidJavaObject> activity =
            Engine::AndroidJava::Bridge().GetPlayerStatic("currentActivity");
        if (!activity)
        {
            LogFailure("No current activity to show the message on");
            return false;
        }
        const int32_t duration = longDuration ? 1 : 0;
        // Captured by value, since the runnable may run after this function has returned.
        Engine::AndroidJavaRunnable show = [activity, message, duration] {
            // The outer catch cannot cover a run that happens later on another thread, so the
            // runnable needs its own.
            try
            {
                Engine::Any toast = Engine::AndroidJava::Bridge().CallStatic(
                    "android.widget.Toast", "makeText",
                    {Engine::Any(activity), Engine::Any(message), Engine::Any(duration)});
                if (auto toastObject = toast.As<Engine::Ptr<Engine::AndroidJavaObject>>())
                    toastObject->Call("show", {});
            }
            catch (const std::exception& error)
            {
                LogFailure(Engine::DescribeException(error));
            }
        };
        activity->Call("runOnUiThread", {Engine::Any(std::move(show))});
        return true;
    }
    catch (const std::exception& error)
    {
        LogFailure(Engine::DescribeException(error));
        return false;
    }
}

} // namespace Vesk::Utils::AndroidToast
