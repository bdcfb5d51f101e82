// A build that shows only warnings: the other levels' calls and their arguments must be gone.
#define VESK_LOG_SWITCHES_OVERRIDE
#undef VERBOSE_EXTRA
#undef VERBOSE
#undef SHOW_ERROR_LOGS
#undef ENGINE_ASSERTIONS
#undef ENGINE_EDITOR
#define SHOW_WARNING_LOGS
#include "core/logging/Debug.h"
#include "core/logging/DebugLite.h"

#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/testing/LogCapture.h"

class DisabledLevelsTest : public Engine::LogCaptureTest
{
};

TEST_F(DisabledLevelsTest, ErrorCallDoesNotComputeItsMessage)
{
    int evaluated = 0;
    auto expensive = [&] {
        ++evaluated;
        return std::string("error");
    };
    VDEBUG_LOG_ERROR(expensive());
    VDEBUG_LOG_ERROR_FORMAT("{0}", expensive());
    VDEBUGLITE_LOG_ERROR(expensive());
    VDEBUGLITE_LOG_ERROR_FORMAT("{0}", expensive());
    // Zero proves that the argument itself was skipped; an empty log alone could also mean that
    // the logger dropped the entry.
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DisabledLevelsTest, EveryUndefinedLevelIsRemoved)
{
    int evaluated = 0;
    auto count = [&] { return ++evaluated; };
    VDEBUG_LOG_INFO(count());
    VDEBUG_LOG(count());
    VDEBUG_LOG_FORMAT("{0}", count());
    // The level argument does not matter: this macro belongs to the VERBOSE switch, so even an
    // Error entry is removed.
    VDEBUG_LOG_FORMAT(Engine::LogLevel::Error, Vesk::Core::LogOption::None, nullptr, "{0}", count());
    // count() returns at least 1, so the condition would be false and the assertion would log if
    // it were kept.
    VDEBUG_ASSERT(count() < 0);
    VDEBUGLITE_LOG_INFO(count());
    VDEBUGLITE_LOG(count());
    VDEBUGLITE_LOG_FORMAT("{0}", count());
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(DisabledLevelsTest, ExceptionsAndDefinedLevelsStillLog)
{
    // Exceptions have no switch in LogSwitches.h, so this macro logs although VERBOSE and
    // SHOW_ERROR_LOGS are undefined.
    VDEBUG_LOG_EXCEPTION(Engine::InvalidOperationException("always"));
    VDEBUG_LOG_WARNING("warned");
    VDEBUGLITE_LOG_WARNING_FORMAT("{0}", "lite");
    // The switches act on the macros alone; the method itself writes even though SHOW_ERROR_LOGS
    // is undefined.
    Debug::LogError("direct calls always log");
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"InvalidOperationException: always", "warned", "lite",
                                                          "direct calls always log"}));
}
