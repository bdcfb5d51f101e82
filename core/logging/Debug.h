#pragma once

// The switches come first: they decide what the macros below expand to.
#include "core/logging/LogSwitches.h"

#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/logging/CompositeFormat.h"
#include "core/logging/LogArgument.h"
#include "core/logging/LogContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Vesk::Core
{

/// Options of a formatted log entry.
enum class LogOption
{
    /// The entry as the engine writes it by default.
    None = 0,
    /// No stack trace with the entry.
    NoStacktrace = 1,
};

/// A text usable as a composite format: anything convertible to a text except a null pointer constant.
template <class F>
concept LogFormatText =
    !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
    (std::is_convertible_v<const F&, std::string_view> || std::is_convertible_v<const F&, std::string>);

namespace LogFormatDetail
{
template <LogFormatText F> std::string ToFormatText(const F& format)
{
    if constexpr (std::is_convertible_v<const F&, std::string_view>)
        return std::string(std::string_view(format));
    else
        return std::string(format);
}
} // namespace LogFormatDetail

} // namespace Vesk::Core

/// The framework's logging facade over the engine's log. Every method logs when called; the VDEBUG_*
/// macros below are the calls that a build without the level's switch drops, arguments included.
class Debug
{
public:
    /// The engine's logger.
    static Engine::Logger& logger();
    /// Whether the developer console is shown.
    static bool developerConsoleVisible();
    /// Shows or hides the developer console.
    static void SetDeveloperConsoleVisible(bool visible);
    /// True in a build made for debugging (no NDEBUG).
    static bool isDebugBuild();
    /// Pauses the engine's editor; the headless engine has none, so nothing happens.
    static void Break();
    /// Clears the developer console.
    static void ClearDeveloperConsole();
    /// Stops in an attached native debugger; without one nothing happens.
    static void DebugBreak();

    /// Draws a line between two points (white, one frame, depth-tested).
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end);
    /// Draws a line in a colour.
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color);
    /// Draws a line in a colour for `duration` seconds.
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration);
    /// Draws a line in a colour for `duration` seconds, hidden behind geometry when `depthTest`.
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration,
                         bool depthTest);
    /// Draws a ray from a point along a direction (white, one frame, depth-tested).
    static void DrawRay(Engine::Vector3 start, Engine::Vector3 direction);
    /// Draws a ray in a colour.
    static void DrawRay(Engine::Vector3 start, Engine::Vector3 direction, Engine::Color color);
    /// Draws a ray in a colour for `duration` seconds.
    static void DrawRay(Engine::Vector3 start, Engine::Vector3 direction, Engine::Color color, float duration);
    /// Draws a ray in a colour for `duration` seconds, hidden behind geometry when `depthTest`.
    static void DrawRay(Engine::Vector3 start, Engine::Vector3 direction, Engine::Color color, float duration,
                        bool depthTest);

    /// Extra-verbose info message (switch VERBOSE_EXTRA).
    static void LogInfo(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Info message (switch VERBOSE).
    static void Log(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Formatted info message (switch VERBOSE).
    template <Vesk::Core::LogFormatText F, class... Args> static void LogFormat(const F& format, const Args&... args)
    {
        Write(Engine::LogLevel::Info, {}, format, args...);
    }
    /// Formatted info message about an object (switch VERBOSE).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogFormat(Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        Write(Engine::LogLevel::Info, context, format, args...);
    }
    /// Formatted message at any level with options (switch VERBOSE).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogFormat(Engine::LogLevel level, Vesk::Core::LogOption options, Vesk::Core::LogContext context,
                          const F& format, const Args&... args)
    {
        static_cast<void>(options); // the engine's log keeps no stack traces, so every option writes the same
        Write(level, context, format, args...);
    }

    /// Warning message (switch SHOW_WARNING_LOGS).
    static void LogWarning(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Formatted warning (switch SHOW_WARNING_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogWarningFormat(const F& format, const Args&... args)
    {
        Write(Engine::LogLevel::Warning, {}, format, args...);
    }
    /// Formatted warning about an object (switch SHOW_WARNING_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogWarningFormat(Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        Write(Engine::LogLevel::Warning, context, format, args...);
    }

    /// Error message (switch SHOW_ERROR_LOGS).
    static void LogError(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext context = {});
    /// Formatted error (switch SHOW_ERROR_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogErrorFormat(const F& format, const Args&... args)
    {
        Write(Engine::LogLevel::Error, {}, format, args...);
    }
    /// Formatted error about an object (switch SHOW_ERROR_LOGS).
    template <Vesk::Core::LogFormatText F, class... Args>
    static void LogErrorFormat(Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        Write(Engine::LogLevel::Error, context, format, args...);
    }

    /// An exception at the exception level, as "Kind: message" (always compiled in).
    static void LogException(const std::exception& error, Vesk::Core::LogContext context = {});
    /// A captured exception (always compiled in); a null one logs nothing.
    static void LogException(const std::exception_ptr& error, Vesk::Core::LogContext context = {});

    /// Logs "Assertion failed" at the error level when `condition` is false (switch ENGINE_ASSERTIONS).
    static void Assert(bool condition);
    /// Logs `message` at the error level when `condition` is false (switch ENGINE_ASSERTIONS).
    static void Assert(bool condition, const Vesk::Core::LogArgument& message);
    /// Logs the formatted message at the error level when `condition` is false (switch ENGINE_ASSERTIONS).
    template <Vesk::Core::LogFormatText F, class Arg0, class... Args>
    static void Assert(bool condition, const F& format, const Arg0& first, const Args&... rest)
    {
        if (!condition)
            Write(Engine::LogLevel::Error, {}, format, first, rest...);
    }

private:
    template <Vesk::Core::LogFormatText F, class... Args>
    static void Write(Engine::LogLevel level, Vesk::Core::LogContext context, const F& format, const Args&... args)
    {
        const std::array<Vesk::Core::LogArgument, sizeof...(Args)> arguments{Vesk::Core::LogArgument(args)...};
        WriteFormatted(level, context, Vesk::Core::LogFormatDetail::ToFormatText(format), arguments);
    }

    static void WriteFormatted(Engine::LogLevel level, Vesk::Core::LogContext context, std::string_view format,
                               std::span<const Vesk::Core::LogArgument> arguments);
};

// Calls through these macros are compiled out, arguments included, when their switch is not defined.
// VDEBUG_LOG_FORMAT covers all three LogFormat forms (so also a level given to it).
#ifdef VERBOSE_EXTRA
#define VDEBUG_LOG_INFO(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Info, ::Debug::LogInfo(__VA_ARGS__))
#else
#define VDEBUG_LOG_INFO(...) VESK_LOG_REMOVED_CALL(::Debug::LogInfo(__VA_ARGS__))
#endif

#ifdef VERBOSE
#define VDEBUG_LOG(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Info, ::Debug::Log(__VA_ARGS__))
#define VDEBUG_LOG_FORMAT(...) VESK_LOG_ALWAYS_CALL(::Debug::LogFormat(__VA_ARGS__))
#else
#define VDEBUG_LOG(...) VESK_LOG_REMOVED_CALL(::Debug::Log(__VA_ARGS__))
#define VDEBUG_LOG_FORMAT(...) VESK_LOG_REMOVED_CALL(::Debug::LogFormat(__VA_ARGS__))
#endif

#ifdef SHOW_WARNING_LOGS
#define VDEBUG_LOG_WARNING(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Warning, ::Debug::LogWarning(__VA_ARGS__))
#define VDEBUG_LOG_WARNING_FORMAT(...)                                                                                 \
    VESK_LOG_KEPT_CALL(::Engine::LogLevel::Warning, ::Debug::LogWarningFormat(__VA_ARGS__))
#else
#define VDEBUG_LOG_WARNING(...) VESK_LOG_REMOVED_CALL(::Debug::LogWarning(__VA_ARGS__))
#define VDEBUG_LOG_WARNING_FORMAT(...) VESK_LOG_REMOVED_CALL(::Debug::LogWarningFormat(__VA_ARGS__))
#endif

#ifdef SHOW_ERROR_LOGS
#define VDEBUG_LOG_ERROR(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Error, ::Debug::LogError(__VA_ARGS__))
#define VDEBUG_LOG_ERROR_FORMAT(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Error, ::Debug::LogErrorFormat(__VA_ARGS__))
#else
#define VDEBUG_LOG_ERROR(...) VESK_LOG_REMOVED_CALL(::Debug::LogError(__VA_ARGS__))
#define VDEBUG_LOG_ERROR_FORMAT(...) VESK_LOG_REMOVED_CALL(::Debug::LogErrorFormat(__VA_ARGS__))
#endif

#define VDEBUG_LOG_EXCEPTION(...) VESK_LOG_KEPT_CALL(::Engine::LogLevel::Exception, ::Debug::LogException(__VA_ARGS__))

#ifdef ENGINE_ASSERTIONS
#define VDEBUG_ASSERT(...) VESK_LOG_ALWAYS_CALL(::Debug::Assert(__VA_ARGS__))
#else
#define VDEBUG_ASSERT(...) VESK_LOG_REMOVED_CALL(::Debug::Assert(__VA_ARGS__))
#endif
