/*
 * Sends the single-message calls through WriteMessage, which they hand nothing but a different
 * level.
 */
#include "core/logging/DebugLite.h"

namespace
{
// The single-message forms: the format "{0}" with the message's text as its one argument.
void WriteMessage(Engine::LogLevel level, const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context)
{
    // Passing the text as an argument keeps braces in it literal, where using it as the format
    // could throw. GetString comes first so that a null message shows as "Null"; handed over
    // directly, "{0}" would render it empty.
    Debug::LogFormat(level, Vesk::Core::LogOption::NoStacktrace, context, "{0}", DebugLite::GetString(message));
}
} // namespace

void DebugLite::LogInfo(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context)
{
    WriteMessage(Engine::LogLevel::Info, message, context);
}

void DebugLite::Log(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context)
{
    WriteMessage(Engine::LogLevel::Info, message, context);
}

void DebugLite::LogWarning(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context)
{
    WriteMessage(Engine::LogLevel::Warning, message, context);
}

void DebugLite::LogError(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context)
{
    WriteMessage(Engine::LogLevel::Error, message, context);
}
