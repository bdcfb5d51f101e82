/*
 * Turns log calls into entries of the engine's log, with WriteEntry as the one exit for them.
 * Plain messages are rendered by LogArgument::ToString and not parsed as a format, so their braces
 * survive; the formatted templates in the header arrive at WriteFormatted, which expands the text
 * first. The context argument is accepted but does not reach the entry. Failed assertions are
 * logged and execution goes on.
 */
#include "core/logging/Debug.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace
{
std::atomic<bool> g_developerConsoleVisible{false};

void WriteEntry(Engine::LogLevel level, std::string message) { Engine::Logger::Write(level, std::move(message)); }

// Linux reports the tracing process in /proc; elsewhere no debugger is seen.
bool DebuggerAttached()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // A line "TracerPid:", tab, "1234" leaves the tab and the number after the ten-character
    // prefix; stoi skips the tab, and a nonzero id means a tracer. If the file cannot be opened,
    // the loop body never runs and the answer is false.
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0)
            return std::stoi(line.substr(10)) != 0;
    return false;
}
} // namespace

Engine::Logger& Debug::logger()
{
    static Engine::Logger logger;
    return logger;
}

bool Debug::developerConsoleVisible() { return g_developerConsoleVisible.load(); }

void Debug::SetDeveloperConsoleVisible(bool visible) { g_developerConsoleVisible.store(visible); }

// Reflects NDEBUG as it was when this source was compiled, which can differ from the setting of
// the calling code.
bool Debug::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Debug::Break() {}

void Debug::ClearDeveloperConsole() {}

void Debug::DebugBreak()
{
    // An unhandled SIGTRAP ends the process by default, so it is raised only when a tracer is
    // there to catch it.
    if (DebuggerAttached())
        std::raise(SIGTRAP);
}

// The headless engine renders no debug geometry, so the draw calls have nothing to forward to.
void Debug::DrawLine(Engine::Vector3, Engine::Vector3) {}
void Debug::DrawLine(Engine::Vector3, Engine::Vector3, Engine::Color) {}
void Debug::DrawLine(Engine::Vector3, Engine::Vector3, Engine::Color, float) {}
void Debug::DrawLine(Engine::Vector3, Engine::Vector3, Engine::Color, float, bool) {}
void Debug::DrawRay(Engine::Vector3, Engine::Vector3) {}
void Debug::DrawRay(Engine::Vector3, Engine::Vector3, Engine::Color) {}
void Debug::DrawRay(Engine::Vector3, Engine::Vector3, Engine::Color, float) {}
void Debug::DrawRay(Engine::Vector3, Engine::Vector3, Engine::Color, float, bool) {}

void Debug::LogInfo(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext)
{
    WriteEntry(Engine::LogLevel::Info, message.ToString());
}

void Debug::Log(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext)
{
    WriteEntry(Engine::LogLevel::Info, message.ToString());
}

void Debug::LogWarning(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext)
{
    WriteEntry(Engine::LogLevel::Warning, message.ToString());
}

void Debug::LogError(const Vesk::Core::LogArgument& message, Vesk::Core::LogContext)
{
    WriteEntry(Engine::LogLevel::Error, message.ToString());
}

void Debug::LogException(const std::exception& error, Vesk::Core::LogContext)
{
    WriteEntry(Engine::LogLevel::Exception, Engine::DescribeException(error));
}

void Debug::LogException(const std::exception_ptr& error, Vesk::Core::LogContext)
{
    if (error)
        WriteEntry(Engine::LogLevel::Exception, Engine::DescribeException(error));
}

void Debug::Assert(bool condition)
{
    if (!condition)
        WriteEntry(Engine::LogLevel::Error, "Assertion failed");
}

void Debug::Assert(bool condition, const Vesk::Core::LogArgument& message)
{
    if (!condition)
        WriteEntry(Engine::LogLevel::Error, message.ToString());
}

void Debug::WriteFormatted(Engine::LogLevel level, Vesk::Core::LogContext, std::string_view format,
                           std::span<const Vesk::Core::LogArgument> arguments)
{
    // A malformed format or an index out of range throws here, before anything is written, and the
    // exception reaches the caller.
    WriteEntry(level, Vesk::Core::CompositeFormat::Format(format, arguments));
}
