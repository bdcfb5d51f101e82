// Debug with the default switches: VERBOSE, SHOW_WARNING_LOGS and SHOW_ERROR_LOGS on; VERBOSE_EXTRA and
// assertions off.
#include "core/logging/Debug.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/testing/LogCapture.h"

using Engine::LogLevel;

namespace
{
class Named : public Engine::Object
{
public:
    Named() : Engine::Object("Crate") {}
};

// One row of the level table. The call is stored, not made, so the loop can empty the log just
// before it runs.
struct LevelCase
{
    const char* name;
    std::function<void()> call;
    LogLevel level;
    std::string message;
};
} // namespace

class DebugTest : public Engine::LogCaptureTest
{
};

TEST_F(DebugTest, EachMethodWritesItsLevelAndText)
{
    auto context = Engine::MakeObject<Named>();
    // The lambdas that use context capture it by reference, so it must outlive the table. The
    // "LogFormat level" row shows that LogFormat can take its level as an argument, here Error in
    // place of Info.
    const std::vector<LevelCase> cases = {
        {"LogInfo", [] { Debug::LogInfo("info"); }, LogLevel::Info, "info"},
        {"Log", [&] { Debug::Log("plain", context); }, LogLevel::Info, "plain"},
        {"LogFormat", [] { Debug::LogFormat("{0} of {1}", 2, 3); }, LogLevel::Info, "2 of 3"},
        {"LogFormat context", [&] { Debug::LogFormat(context, "at {0:F2}", 1.5); }, LogLevel::Info, "at 1.50"},
        {"LogFormat null context", [] { Debug::LogFormat(nullptr, "{0}", "x"); }, LogLevel::Info, "x"},
        {"LogFormat level",
         [&] { Debug::LogFormat(LogLevel::Error, Vesk::Core::LogOption::NoStacktrace, context, "bad {0}", 7); },
         LogLevel::Error, "bad 7"},
        {"LogWarning", [] { Debug::LogWarning("careful"); }, LogLevel::Warning, "careful"},
        {"LogWarningFormat", [] { Debug::LogWarningFormat("{0}!", "hey"); }, LogLevel::Warning, "hey!"},
        {"LogWarningFormat context", [&] { Debug::LogWarningFormat(context.get(), "{0}", 1); }, LogLevel::Warning, "1"},
        {"LogError", [] { Debug::LogError(std::string("broken")); }, LogLevel::Error, "broken"},
        {"LogErrorFormat", [] { Debug::LogErrorFormat("{0,4}|", 5); }, LogLevel::Error, "   5|"},
        {"LogErrorFormat context", [&] { Debug::LogErrorFormat(context, "{0}", context); }, LogLevel::Error, "Crate"},
        {"none as message", [] { Debug::Log(nullptr); }, LogLevel::Info, "Null"},
        {"number as message", [] { Debug::LogError(1.5); }, LogLevel::Error, "1.5"},
    };
    for (const LevelCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Without this the entries of earlier rows would pile up and index 0 would be the first
        // row's entry.
        log().Clear();
        testCase.call();
        // ASSERT leaves the test here, so an empty log is not indexed below.
        ASSERT_EQ(log().Entries().size(), 1u);
        EXPECT_EQ(log().Entries()[0].Level, testCase.level);
        EXPECT_EQ(log().Entries()[0].Message, testCase.message);
    }
}

TEST_F(DebugTest, LogExceptionWritesKindAndMessage)
{
    Debug::LogException(Engine::InvalidOperationException("boom"));
    Debug::LogException(std::make_exception_ptr(std::runtime_error("raw")));
    // An empty exception_ptr writes no entry, which is why the total below is 2 for three calls.
    Debug::LogException(std::exception_ptr());
    // The expected text of the standard exception is taken from DescribeException, so this test
    // does not fix how such a type is worded.
    EXPECT_EQ(log().Messages(LogLevel::Exception),
              (std::vector<std::string>{"InvalidOperationException: boom",
                                        Engine::DescribeException(std::runtime_error("raw"))}));
    EXPECT_EQ(log().Entries().size(), 2u);
}

TEST_F(DebugTest, AssertLogsOnlyWhenTheConditionFails)
{
    Debug::Assert(true);
    Debug::Assert(true, "never");
    Debug::Assert(true, "never {0}", 1);
    EXPECT_TRUE(log().Entries().empty());

    Debug::Assert(false);
    Debug::Assert(false, "count is {0}", 3);
    // With no arguments after it the text is taken literally, so {0} stays; with the argument 3
    // the line above is formatted to "count is 3".
    Debug::Assert(false, "plain {0}");
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"Assertion failed", "count is 3", "plain {0}"}));
}

TEST_F(DebugTest, BadFormatFailsWithFormatException)
{
    // One argument allows index 0 only. The exception leaves before an entry is written, so the
    // log stays empty.
    EXPECT_THROW(Debug::LogFormat("{1}", 0), Engine::FormatException);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DebugTest, MacrosOfDefinedLevelsRunAndUndefinedOnesDoNot)
{
    int evaluated = 0;
    // Counts its calls, so evaluated tells whether a macro computed its argument.
    auto message = [&](const char* text) {
        ++evaluated;
        return std::string(text);
    };
    VDEBUG_LOG(message("log"));
    VDEBUG_LOG_FORMAT("{0}", message("format"));
    VDEBUG_LOG_WARNING(message("warning"));
    VDEBUG_LOG_WARNING_FORMAT("{0}", message("warning format"));
    VDEBUG_LOG_ERROR(message("error"));
    VDEBUG_LOG_ERROR_FORMAT("{0}", message("error format"));
    VDEBUG_LOG_EXCEPTION(Engine::InvalidOperationException(message("exception")));
    EXPECT_EQ(evaluated, 7);

    VDEBUG_LOG_INFO(message("info"));   // VERBOSE_EXTRA is off by default
    VDEBUG_ASSERT(false, message("x")); // assertions are off by default
    EXPECT_EQ(evaluated, 7);
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"log", "format", "warning", "warning format", "error",
                                                          "error format", "InvalidOperationException: exception"}));
}

TEST_F(DebugTest, MacroSkipsItsArgumentWhenTheLoggerDropsTheLevel)
{
    // Raises the threshold above Error, so of the three calls only the exception passes. These
    // macros are compiled in; it is the run-time level check that drops the other two before their
    // arguments are computed.
    Engine::Logger::SetMinimumLevel(LogLevel::Exception);
    int evaluated = 0;
    // The inner parentheses make the comma an operator: evaluated goes up, then the text is the
    // value. Without them the macro would see two arguments.
    VDEBUG_LOG_ERROR((++evaluated, "error"));
    VDEBUG_LOG_WARNING((++evaluated, "warning"));
    VDEBUG_LOG_EXCEPTION((++evaluated, Engine::InvalidOperationException("kept")));
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"InvalidOperationException: kept"}));
}

TEST_F(DebugTest, MacrosAreSingleStatements)
{
    bool flag = false;
    // The missing braces are the point: a macro that expanded to a bare if would capture the else,
    // and one that expanded to a plain block would leave a stray semicolon before the else and not
    // compile.
    if (flag)
        VDEBUG_LOG_ERROR("not taken");
    else
        VDEBUG_LOG_ERROR("taken");
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"taken"}));
}

TEST(DebugPropertiesTest, ForwardsTheEngineState)
{
    // The flag outlives this test, so it is flipped against its current value and put back
    // afterwards.
    const bool before = Debug::developerConsoleVisible();
    Debug::SetDeveloperConsoleVisible(!before);
    EXPECT_EQ(Debug::developerConsoleVisible(), !before);
    Debug::SetDeveloperConsoleVisible(before);
#ifdef NDEBUG
    EXPECT_FALSE(Debug::isDebugBuild());
#else
    EXPECT_TRUE(Debug::isDebugBuild());
#endif
    // Equal addresses mean that logger() returns a reference to the same object on both calls, not
    // a new one.
    EXPECT_EQ(&Debug::logger(), &Debug::logger());
    // Without an editor, a console or a debugger these have nothing to act on and must not stop the run.
    Debug::Break();
    Debug::ClearDeveloperConsole();
    Debug::DebugBreak();
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Engine::Color(1, 0, 0), 0.5f, false);
    Debug::DrawRay({0, 0, 0}, {0, 1, 0});
}
