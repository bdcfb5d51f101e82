#pragma once

// The switches come first: they decide what the macros below expand to.
#include "core/logging/LogSwitches.h"

#include <string>

#include "core/logging/Debug.h"

/// The lighter logging facade: every entry goes through the engine's formatted log at its level without a
/// stack trace. The VDEBUGLITE_* macros are the calls a build drops when neither the level's switch nor
/// ENGINE_EDITOR is defined.
class DebugLite
{
public:
    /// The text of any value: "Null" for none, numbers culture-invariant ("1.5"), else the value's own text.
    static std::string GetString(const Vesk::Core::LogArgument& value) { return value.ToString(); }

    /// Extra-verbose info message (switch VERBOSE_EXTRA).
    static void LogInfo(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Info message (switch VERBOSE).
    static void Log(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Formatted info message (switch VERBOSE).
    template <Vesk::Core::LogFormatText F, class... Args> static void LogFormat(const F& format, const Args&... args)
    {
        Debug::LogFormat(Engine::LogLevel::Info, Vesk::Core::LogOption::NoStacktrace, {}, format, args...);
    }
    /// Formatted info message about an object (switch VERBOSE).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogFormat(Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        Debug::LogFormat(Engine::LogLevel::Info, Vesk::Core::LogOption::NoStacktrace, context, format, args...);
    }

    /// Warning message (switch SHOW_WARNING_LOGS).
    static void LogWarning(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Formatted warning (switch SHOW_WARNING_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogWarningFormat(const F& format, const Args&... args)
    {
        Debug::LogFormat(Engine::LogLevel::Warning, Vesk::Core::LogOption::NoStacktrace, {}, format, args...);
    }
    /// Formatted warning about an object (switch SHOW_WARNING_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogWarningFormat(Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        Debug::LogFormat(Engine::LogLevel::Warning, Vesk::Core::LogOption::NoStacktrace, context, format, args...);
    }

    /// Error message (switch SHOW_ERROR_LOGS).
    static void LogError(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Formatted error (switch SHOW_ERROR_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogErrorFormat(const F& format, const Args&... args)
    {
        Debug::LogFormat(Engine::LogLevel::Error, Vesk::Core::LogOption::NoStacktrace, {}, format, args...);
    }
    /// Formatted error about an object (switch SHOW_ERROR_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogErrorFormat(Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        Debug::LogFormat(Engine::LogLevel::Error, Vesk::Core::LogOption::NoStacktrace, context, format, args...);
    }
};

// A DebugLite level stays in the code when its switch or the editor switch is defined.
#if defined(VERBOSE_EXTRA) || defined(ENGINE_EDITOR)
#define VDEBUGLITE_LOG_INFO(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Info, ::DebugLite::LogInfo(__VA_ARGS__))
#else
#define VDEBUGLITE_LOG_INFO(...) VESK_LOG_REMOVED_CALL(::DebugLite::LogInfo(__VA_ARGS__))
#endif

#if defined(VERBOSE) || defined(ENGINE_EDITOR)
#define VDEBUGLITE_LOG(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Info, ::DebugLite::Log(__VA_ARGS__))
#define VDEBUGLITE_LOG_FORMAT(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Info, ::DebugLite::LogFormat(__VA_ARGS__))
#else
#define VDEBUGLITE_LOG(...) VESK_LOG_REMOVED_CALL(::DebugLite::Log(__VA_ARGS__))
#define VDEBUGLITE_LOG_FORMAT(...) VESK_LOG_REMOVED_CALL(::DebugLite::LogFormat(__VA_ARGS__))
#endif

#if defined(SHOW_WARNING_LOGS) || defined(ENGINE_EDITOR)
#define VDEBUGLITE_LOG_WARNING(...)                                                                                    \
    VESK_LOG_KEPT_CALL(::Engine::LogLevel::Warning, ::DebugLite::LogWarning(__VA_ARGS__))
#define VDEBUGLITE_LOG_WARNING_FORMAT(...)                                                                             \
    VESK_LOG_KEPT_CALL(::Engine::LogLevel::Warning, ::DebugLite::LogWarningFormat(__VA_ARGS__))
#else
#define VDEBUGLITE_LOG_WARNING(...) VESK_LOG_REMOVED_CALL(::DebugLite::LogWarning(__VA_ARGS__))
#define VDEBUGLITE_LOG_WARNING_FORMAT(...) VESK_LOG_REMOVED_CALL(::DebugLite::LogWarningFormat(__VA_ARGS__))
#endif

#if defined(SHOW_ERROR_LOGS) || defined(ENGINE_EDITOR)
#define VDEBUGLITE_LOG_ERROR(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Error, ::DebugLite::LogError(__VA_ARGS__))
#define VDEBUGLITE_LOG_ERROR_FORMAT(...)                                                                               \
    VESK_LOG_KEPT_CALL(::Engine::LogLevel::Error, ::DebugLite::LogErrorFormat(__VA_ARGS__))
#else
#define VDEBUGLITE_LOG_ERROR(...) VESK_LOG_REMOVED_CALL(::DebugLite::LogError(__VA_ARGS__))
#define VDEBUGLITE_LOG_ERROR_FORMAT(...) VESK_LOG_REMOVED_CALL(::DebugLite::LogErrorFormat(__VA_ARGS__))
#endif
