#pragma once

#include "platform/diagnostics/Log.h"

namespace Engine
{

/// The engine's five kinds of log message, numbered as its log notification reports them. The logger writes four
/// of them; `Assert` comes only from engine assertions.
enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

/// The log type a logger level is reported as.
constexpr LogType ToLogType(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return LogType::Log;
    case LogLevel::Warning:
        return LogType::Warning;
    case LogLevel::Error:
        return LogType::Error;
    case LogLevel::Exception:
        return LogType::Exception;
    }
    return LogType::Log;
}

} // namespace Engine
