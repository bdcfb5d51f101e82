#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Engine
{

enum class LogLevel
{
    Info = 0,
    Warning = 1,
    Error = 2,
    Exception = 3,
};

const char* LogLevelName(LogLevel level);

/// One line as it reached the log.
struct LogEntry
{
    LogLevel Level;
    std::string Message;
};

/// Receives every entry at or above the logger's minimum level. Called under the logger's lock.
class ILogSink
{
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

/// Writes "Level: message" lines to standard error.
class StderrLogSink final : public ILogSink
{
public:
    void Write(const LogEntry& entry) override;
};

/// Keeps entries in memory so tests can assert on exact lines.
class MemoryLogSink final : public ILogSink
{
public:
    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    /// How many entries have exactly this message (and level, when given).
    int Count(std::string_view message) const;
    int Count(LogLevel level, std::string_view message) const;
    bool Contains(std::string_view message) const { return Count(message) > 0; }
    /// True when some entry's message contains `fragment`.
    bool ContainsFragment(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

/// The process-wide log: thread-safe, with pluggable sinks. Standard error is on by default.
class Logger
{
public:
    static void Write(LogLevel level, std::string message);
    static bool IsEnabled(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void SetStderrEnabled(bool enabled);
    /// Called with every entry written, after the sinks, outside the logger's lock and on the writing thread; an
    /// entry a listener writes reaches the sinks but no listener. Answers the listener's handle.
    static int AddListener(std::function<void(const LogEntry&)> listener);
    static void RemoveListener(int handle);
};

} // namespace Engine

/// Lowest level compiled in (0 info .. 3 exception). Calls below it compile to nothing.
#ifndef ENGINE_LOG_COMPILED_LEVEL
#define ENGINE_LOG_COMPILED_LEVEL 0
#endif

// Log call macros: the message expression is evaluated only when its level is enabled.
#define ENGINE_LOG_AT(levelValue, level, messageExpr)                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        if constexpr ((levelValue) >= ENGINE_LOG_COMPILED_LEVEL)                                                       \
        {                                                                                                              \
            if (::Engine::Logger::IsEnabled(level))                                                                    \
                ::Engine::Logger::Write(level, (messageExpr));                                                         \
        }                                                                                                              \
    } while (false)

#define ENGINE_LOG_INFO(messageExpr) ENGINE_LOG_AT(0, ::Engine::LogLevel::Info, messageExpr)
#define ENGINE_LOG_WARNING(messageExpr) ENGINE_LOG_AT(1, ::Engine::LogLevel::Warning, messageExpr)
#define ENGINE_LOG_ERROR(messageExpr) ENGINE_LOG_AT(2, ::Engine::LogLevel::Error, messageExpr)
#define ENGINE_LOG_EXCEPTION(messageExpr) ENGINE_LOG_AT(3, ::Engine::LogLevel::Exception, messageExpr)

/// Formatted forms: ENGINE_LOGF_INFO("loaded {} items", count).
#define ENGINE_LOGF_INFO(...) ENGINE_LOG_INFO(::fmt::format(__VA_ARGS__))
#define ENGINE_LOGF_WARNING(...) ENGINE_LOG_WARNING(::fmt::format(__VA_ARGS__))
#define ENGINE_LOGF_ERROR(...) ENGINE_LOG_ERROR(::fmt::format(__VA_ARGS__))
