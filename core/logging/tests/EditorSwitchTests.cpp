// An editor build with extra-verbose info and assertions but none of the ordinary level switches.
#define VESK_LOG_SWITCHES_OVERRIDE
#undef VERBOSE
#undef SHOW_WARNING_LOGS
#undef SHOW_ERROR_LOGS
#define VERBOSE_EXTRA
#define ENGINE_ASSERTIONS
#define ENGINE_EDITOR
#include "core/logging/Debug.h"
#include "core/logging/DebugLite.h"

#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"

class EditorSwitchTest : public Engine::LogCaptureTest
{
};

TEST_F(EditorSwitchTest, EditorKeepsDebugLiteButNotDebug)
{
    int evaluated = 0;
    auto count = [&] { return ++evaluated; };
    VDEBUG_LOG(count());
    VDEBUG_LOG_WARNING(count());
    VDEBUG_LOG_ERROR(count());
    // ENGINE_EDITOR has no effect on these Debug macros: with their own switches undefined, the
    // three arguments are not computed.
    EXPECT_EQ(evaluated, 0);

    // Kept by ENGINE_EDITOR alone, since VERBOSE, SHOW_WARNING_LOGS and SHOW_ERROR_LOGS are
    // undefined here.
    VDEBUGLITE_LOG("lite");
    VDEBUGLITE_LOG_WARNING("lite warning");
    VDEBUGLITE_LOG_ERROR_FORMAT("{0}", "lite error");
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"lite", "lite warning", "lite error"}));
}

TEST_F(EditorSwitchTest, ExtraVerboseAndAssertionsAreKept)
{
    VDEBUG_LOG_INFO("extra");
    // A false condition logs the formatted text, with 1 + 1 put in as 2; the true one below adds
    // no entry.
    VDEBUG_ASSERT(1 + 1 == 3, "arithmetic broke: {0}", 1 + 1);
    VDEBUG_ASSERT(true);
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"extra", "arithmetic broke: 2"}));
}
