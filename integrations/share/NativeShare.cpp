/*
 * Shares text on Android by filling a send intent through the Java bridge and starting it from the
 * player's current activity. The function returns nothing and reports the failures it handles only
 * in the log, so a caller can't tell whether the share began.
 */
#include "integrations/share/NativeShare.h"

#include <exception>

#include "core/logging/Debug.h"
#include "platform/android/AndroidJava.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Integrations::NativeShare
{
namespace
{

constexpr const char* NATIVE_SHARE_HEADER = "[NativeShare] ";
constexpr const char* INTENT_CLASS = "android.content.Intent";

} // namespace

void ShareText(const std::string& text, const std::string& subject, bool asJson)
{
    if (!Engine::AndroidJava::IsAvailable())
    {
        VDEBUG_LOG_WARNING(std::string(NATIVE_SHARE_HEADER) + "Text sharing needs the Android player: nothing shared");
        return;
    }
    try
    {
        Engine::IAndroidJavaBridge& bridge = Engine::AndroidJava::Bridge();
        const Engine::Ptr<Engine::AndroidJavaObject> activity = bridge.GetPlayerStatic("currentActivity");
        // Checked before an intent is built, since the activity is what starts it.
        if (activity == nullptr)
        {
            VDEBUG_LOG_ERROR(std::string(NATIVE_SHARE_HEADER) + "No current activity to share from");
            return;
        }
        const Engine::Ptr<Engine::AndroidJavaObject> intent = bridge.NewObject(INTENT_CLASS, {});
        // The constants are read from the Java class; if a read throws, the catch below is reached
        // before anything starts.
        intent->Call("setAction", {bridge.GetStatic(INTENT_CLASS, "ACTION_SEND")});
        intent->Call("putExtra", {bridge.GetStatic(INTENT_CLASS, "EXTRA_SUBJECT"), Engine::Any(subject)});
        intent->Call("putExtra", {bridge.GetStatic(INTENT_CLASS, "EXTRA_TEXT"), Engine::Any(text)});
        // `asJson` changes only the declared type; the text itself is neither converted nor
        // checked.
        intent->Call("setType", {Engine::Any(std::string(asJson ? "text/json" : "text/plain"))});
        activity->Call("startActivity", {Engine::Any(intent)});
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(std::string(NATIVE_SHARE_HEADER) + Engine::DescribeException(error));
    }
}

} // namespace Vesk::Integrations::NativeShare
