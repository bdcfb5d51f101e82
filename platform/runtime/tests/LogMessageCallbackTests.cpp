/*
 * Checks which log lines reach the application's log callback: those written on the main thread
 * do, while lines from a worker thread or from inside the callback go only to the sinks.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Log.h"
#include "platform/runtime/Application.h"
#include "platform/testing/EngineFixture.h"

namespace Engine::LogMessageCallbackTests
{
namespace
{
using Strings = std::vector<std::string>;

class LogMessageCallbackTest : public EngineFixture
{
};

TEST_F(LogMessageCallbackTest, MainThreadLinesReachTheCallbackOnceAndItsOwnLinesOnlyTheSinks)
{
    Strings heard;
    Application::logMessageReceived().AddListener(
        [&](const std::string& text, const std::string& stackTrace, LogType type) {
            // The trace is appended to the text, so the exact comparison below also fails if one
            // is passed.
            heard.push_back(std::to_string(static_cast<int>(type)) + " " + text + stackTrace);
            // A line written while told goes to the sinks, not back here.
            Logger::Write(LogLevel::Info, "told " + text);
        });
    Logger::Write(LogLevel::Error, "failed");
    Logger::Write(LogLevel::Exception, "thrown");
    std::thread worker([] { Logger::Write(LogLevel::Warning, "from a worker"); });
    // Joined before the checks so that the worker's line has been written by then.
    worker.join();
    // The leading digits are the LogType values as integers: 0 for the error, 4 for the exception.
    EXPECT_EQ(heard, (Strings{"0 failed", "4 thrown"}));
    EXPECT_TRUE(log().Contains("told failed"));
    EXPECT_TRUE(log().Contains("from a worker"));
}

} // namespace
} // namespace Engine::LogMessageCallbackTests
