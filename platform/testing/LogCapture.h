#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Log.h"

namespace Engine
{

/// Captures every log entry in memory while it lives, with standard error silenced and the minimum level at
/// Info; standard error and the former minimum level come back when it ends, so no test leaks either.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Everything logged since the capture began (or was last cleared).
    MemoryLogSink& Sink() { return *_sink; }
    /// Everything logged since the capture began (or was last cleared).
    const MemoryLogSink& Sink() const { return *_sink; }
    /// The messages logged at the error level, in order.
    std::vector<std::string> Errors() const;
    /// The messages logged at the warning level, in order.
    std::vector<std::string> Warnings() const;

private:
    std::shared_ptr<MemoryLogSink> _sink;
    LogLevel _formerMinimumLevel;
};

/// A GoogleTest fixture whose every test runs inside a LogCapture.
class LogCaptureTest : public ::testing::Test
{
protected:
    /// Everything logged during the test.
    MemoryLogSink& log() { return _capture.Sink(); }

private:
    LogCapture _capture;
};

} // namespace Engine
