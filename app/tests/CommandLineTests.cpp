/*
 * Checks how a list of argument strings turns into options or an error text, and how those options
 * and a frame duration turn into a limit on the number of frames. The larger tests are tables run
 * in a loop, with a trace that prints the row's input so a failure can be placed. Rows that must
 * parse assert an empty error before their options are read; rows that must fail look for a piece
 * of the error text. The limit tests either parse their options first or fill them by hand, and no
 * test leaves state for another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace CommandLineTests
{

using Cogfront::CommandLineOptions;
using Cogfront::FrameLimit;
using Cogfront::ParseCommandLine;

// Both the largest count an option accepts and the value the frame limit is held at when the real
// result would not fit an int.
constexpr int kMaxInt = std::numeric_limits<int>::max();

struct GoodCase
{
    std::vector<std::string_view> arguments;
    // Empty means the option was not given, which differs from 0: "--frames 0" must give a stored
    // 0.
    std::optional<int> frames;
    // Not optional, because a row without --seconds still expects the default of 5.0.
    double seconds;
    std::optional<int> rebootAfter;
};

TEST(CommandLine, ReadsGoodValues)
{
    // A repeated option takes its last value, so 40 followed by 50 gives 50. Leading zeros do not
    // change the base: "007" is 7.
    const GoodCase cases[] = {
        {{}, std::nullopt, 5.0, std::nullopt},
        {{"--frames", "0"}, 0, 5.0, std::nullopt},
        {{"--frames", "120"}, 120, 5.0, std::nullopt},
        {{"--frames", "2147483647"}, kMaxInt, 5.0, std::nullopt},
        {{"--frames", "007"}, 7, 5.0, std::nullopt},
        {{"--seconds", "2.5"}, std::nullopt, 2.5, std::nullopt},
        {{"--seconds", "0"}, std::nullopt, 0.0, std::nullopt},
        {{"--seconds", "1e300"}, std::nullopt, 1e300, std::nullopt},
        {{"--reboot-after", "0"}, std::nullopt, 5.0, 0},
        {{"--reboot-after", "3", "--frames", "40", "--frames", "50"}, 50, 5.0, 3},
    };
    for (const GoodCase& good : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(good.arguments));
        Cogfront::ParsedCommandLine parsed = ParseCommandLine(good.arguments);
        // An ASSERT leaves the whole test, so the first row that reports an error also stops the
        // rows after it.
        ASSERT_EQ(parsed.Error, "");
        EXPECT_EQ(parsed.Options.Frames, good.frames);
        // The comparison is exact, so the parsed text must give the very double that the literal
        // gives, 1e300 included.
        EXPECT_EQ(parsed.Options.SafetySeconds, good.seconds);
        EXPECT_EQ(parsed.Options.RebootAfterFrames, good.rebootAfter);
    }
}

TEST(CommandLine, ReadsTextOptionsAndFlags)
{
    // The flag --realtime stands between options that take values. Were it to swallow the next
    // argument, "--save-dir" would be lost and "saves" would be left over as an unknown option.
    const std::vector<std::string_view> arguments = {"--content",  "some/dir",   "--setup", "loader/Other",
                                                     "--realtime", "--save-dir", "saves"};
    Cogfront::ParsedCommandLine parsed = ParseCommandLine(arguments);
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Options.ContentFolder, std::filesystem::path("some/dir"));
    EXPECT_EQ(parsed.Options.SetupKey, "loader/Other");
    EXPECT_TRUE(parsed.Options.RealTime);
    EXPECT_EQ(parsed.Options.SaveFolder, std::filesystem::path("saves"));
    EXPECT_FALSE(parsed.Options.ShowHelp);

    // Folders that were not given stay absent rather than becoming empty paths, so a caller can
    // tell the two apart.
    Cogfront::ParsedCommandLine defaults = ParseCommandLine({});
    EXPECT_FALSE(defaults.Options.ContentFolder.has_value());
    EXPECT_FALSE(defaults.Options.SaveFolder.has_value());
    EXPECT_EQ(defaults.Options.SetupKey, Cogfront::kDefaultSetup);
    EXPECT_FALSE(defaults.Options.RealTime);
}

TEST(CommandLine, ReadsTheClockStartAsAUtcInstant)
{
    using namespace std::chrono;
    EXPECT_FALSE(ParseCommandLine({}).Options.ClockStart.has_value());
    const std::vector<std::string_view> arguments = {"--clock", "2024-03-01T12:30:15.5Z"};
    Cogfront::ParsedCommandLine parsed = ParseCommandLine(arguments);
    ASSERT_EQ(parsed.Error, "");
    ASSERT_TRUE(parsed.Options.ClockStart.has_value());
    // The fraction .5 has to arrive as 500 milliseconds on top of 12:30:15, counted from midnight
    // UTC.
    EXPECT_EQ(*parsed.Options.ClockStart,
              sys_days(year(2024) / March / 1) + hours(12) + minutes(30) + seconds(15) + milliseconds(500));

    // The first instant of 1970 and the last of 2260 are the edges of what is accepted.
    const std::vector<std::string_view> earliest = {"--clock", "1970-01-01T00:00:00Z"};
    // Seven fraction digits are steps of 100 nanoseconds, so this is one such step before 2261
    // begins.
    const std::vector<std::string_view> latest = {"--clock", "2260-12-31T23:59:59.9999999Z"};
    Cogfront::ParsedCommandLine first = ParseCommandLine(earliest);
    Cogfront::ParsedCommandLine last = ParseCommandLine(latest);
    ASSERT_EQ(first.Error, "");
    ASSERT_EQ(last.Error, "");
    EXPECT_EQ(*first.Options.ClockStart, system_clock::time_point());
    EXPECT_EQ(*last.Options.ClockStart, sys_days(year(2261) / January / 1) - nanoseconds(100));
}

TEST(CommandLine, HelpEndsTheReadingBeforeLaterMistakes)
{
    // Both the second --frames and --bogus would be errors if they were read, so an empty error
    // shows that reading stopped at -h.
    const std::vector<std::string_view> arguments = {"--frames", "3", "-h", "--frames", "inf", "--bogus"};
    Cogfront::ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_EQ(parsed.Error, "");
    EXPECT_TRUE(parsed.Options.ShowHelp);
}

struct BadCase
{
    std::vector<std::string_view> arguments;
    // A piece that the error must contain. Quotes around a value are part of the piece, so "' 5'"
    // also proves that the message repeats the value untrimmed.
    std::string_view errorPart;
};

TEST(CommandLine, RefusesBadValuesWithAClearError)
{
    // Several rows sit just past an edge: 2147483648 is one more than an int holds, and
    // 1969-12-31T23:59:59Z is one second early. The clock rows for 1677 and 2262 still fit signed
    // 64-bit nanoseconds around 1970, so the year range has to refuse them, not an overflow. "-0"
    // is refused for its sign although its value would be in range. The clash of --clock and
    // --realtime is tried in both orders, so the check cannot depend on which comes first.
    const BadCase cases[] = {
        {{"--frames", "99999999999"}, "'99999999999'"},
        {{"--frames", "2147483648"}, "'2147483648'"},
        {{"--frames", "inf"}, "'inf'"},
        {{"--frames", "nan"}, "'nan'"},
        {{"--frames", "-1"}, "'-1'"},
        {{"--frames", "-0"}, "'-0'"},
        {{"--frames", "+5"}, "'+5'"},
        {{"--frames", "1e10"}, "'1e10'"},
        {{"--frames", "12.5"}, "'12.5'"},
        {{"--frames", "12 "}, "'12 '"},
        {{"--frames", ""}, "''"},
        {{"--reboot-after", "1e10"}, "'1e10'"},
        {{"--reboot-after", "-1"}, "'-1'"},
        {{"--play", "-1"}, "'-1'"},
        {{"--play", "two"}, "'two'"},
        {{"--play"}, "--play needs a value"},
        {{"--seconds", "inf"}, "'inf'"},
        {{"--seconds", "nan"}, "'nan'"},
        {{"--seconds", "-1"}, "'-1'"},
        {{"--seconds", "1e400"}, "'1e400'"},
        {{"--seconds", "5s"}, "'5s'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--frames", "5", "--content"}, "--content needs a value"},
        {{"--setup"}, "--setup needs a value"},
        {{"--save-dir"}, "--save-dir needs a value"},
        {{"--save-dir", ""}, "--save-dir needs a folder"},
        {{"--clock"}, "--clock needs a value"},
        {{"--clock", "2024-03-01T12:00:00"}, "'2024-03-01T12:00:00'"},
        {{"--clock", "2024-03-01T12:00:00+01:00"}, "'2024-03-01T12:00:00+01:00'"},
        {{"--clock", "2024-02-30T12:00:00Z"}, "'2024-02-30T12:00:00Z'"},
        {{"--clock", "yesterday"}, "'yesterday'"},
        {{"--clock", "1969-12-31T23:59:59Z"}, "of the years 1970 to 2260, not '1969-12-31T23:59:59Z'"},
        {{"--clock", "1677-09-21T00:12:44Z"}, "'1677-09-21T00:12:44Z'"},
        {{"--clock", "2261-01-01T00:00:00Z"}, "'2261-01-01T00:00:00Z'"},
        {{"--clock", "2262-04-11T23:47:16Z"}, "'2262-04-11T23:47:16Z'"},
        {{"--clock", "9999-12-31T23:59:59Z"}, "'9999-12-31T23:59:59Z'"},
        // No value is read past white space around it, whatever it is.
        {{"--clock", " 2024-01-01T12:00:00Z"}, "' 2024-01-01T12:00:00Z'"},
        {{"--clock", "2024-01-01T12:00:00Z\n"}, "'2024-01-01T12:00:00Z\n'"},
        {{"--frames", " 5"}, "' 5'"},
        {{"--frames", "5\t"}, "'5\t'"},
        {{"--reboot-after", " 3"}, "' 3'"},
        {{"--seconds", " 2.5"}, "' 2.5'"},
        {{"--seconds", "2.5 "}, "'2.5 '"},
        {{"--clock", "2024-03-01T12:00:00Z", "--realtime"}, "--clock and --realtime cannot go together"},
        {{"--realtime", "--clock", "2024-03-01T12:00:00Z"}, "--clock and --realtime cannot go together"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"7"}, "unknown option '7'"},
    };
    for (const BadCase& bad : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(bad.arguments));
        Cogfront::ParsedCommandLine parsed = ParseCommandLine(bad.arguments);
        // No row has an empty piece, so input that is wrongly accepted, with an empty error, fails
        // here too.
        EXPECT_NE(parsed.Error.find(bad.errorPart), std::string::npos) << parsed.Error;
    }
}

TEST(CommandLine, CountErrorsNameTheOptionAndTheRange)
{
    // Compares the whole message, where the table above checks only a part of it.
    const std::vector<std::string_view> arguments = {"--reboot-after", "inf"};
    EXPECT_EQ(ParseCommandLine(arguments).Error, "--reboot-after takes a whole number from 0 to 2147483647, not 'inf'");
}

TEST(CommandLine, PlayReadsAMissionCountAndWidensTheSafetyLimitByEachMission)
{
    EXPECT_FALSE(ParseCommandLine({}).Options.PlayMissions.has_value());
    const std::vector<std::string_view> arguments = {"--play", "3"};
    const Cogfront::ParsedCommandLine parsed = ParseCommandLine(arguments);
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Options.PlayMissions, 3);
    // The default 5 seconds at 0.5 a frame are 10 frames, and each mission adds 1200 frames, which
    // is 600 seconds, giving 3610.
    EXPECT_EQ(FrameLimit(parsed.Options, 0.5f), 10 + 3 * 1200);
    CommandLineOptions exact = parsed.Options;
    exact.Frames = 40;
    EXPECT_EQ(FrameLimit(exact, 0.5f), 40) << "--frames still decides";
    // The exact count has to go first, or its 40 would hide the mission count tested next.
    exact.Frames.reset();
    // At 36000 frames a mission the product is far beyond an int, so the limit must stop at the
    // maximum.
    exact.PlayMissions = kMaxInt;
    EXPECT_EQ(FrameLimit(exact, 1.0f / 60.0f), kMaxInt);
}

struct LimitCase
{
    std::optional<int> frames;
    double seconds;
    float frameDelta;
    int expected;
};

TEST(CommandLine, FrameLimitSaturatesInsteadOfWrapping)
{
    // In double arithmetic 5.0 divided by 1.0f / 60.0f is slightly under 300, so cutting off the
    // fraction would give 299. Half a frame (0.01 over 0.02) counts as 1. 40000000 seconds at 60
    // frames each are 2.4 billion frames, too many for an int. With a zero delta, any positive
    // time gives the maximum, while zero seconds must give 0 although 0 / 0 is not a number.
    const LimitCase cases[] = {
        {std::nullopt, 5.0, 1.0f / 60.0f, 300},
        {std::nullopt, 0.0, 1.0f / 60.0f, 0},
        {std::nullopt, 0.01, 0.02f, 1},
        {std::nullopt, 1e300, 1.0f / 60.0f, kMaxInt},
        {std::nullopt, 40000000.0, 1.0f / 60.0f, kMaxInt},
        {std::nullopt, 1.0, 0.0f, kMaxInt},
        {std::nullopt, 0.0, 0.0f, 0},
        {7, 1e300, 1.0f / 60.0f, 7},
        {kMaxInt, 5.0, 1.0f / 60.0f, kMaxInt},
    };
    for (const LimitCase& limit : cases)
    {
        // The -1 only marks an absent count in the printed trace; no row uses it as a count.
        SCOPED_TRACE(::testing::Message() << "frames " << limit.frames.value_or(-1) << ", seconds " << limit.seconds
                                          << ", delta " << limit.frameDelta);
        CommandLineOptions options;
        options.Frames = limit.frames;
        options.SafetySeconds = limit.seconds;
        EXPECT_EQ(FrameLimit(options, limit.frameDelta), limit.expected);
    }
}

TEST(CommandLine, TheGamesRunAddsOneMissionToTheLimitUnlessSecondsOrPlayDecide)
{
    struct GameRunCase
    {
        std::vector<std::string_view> arguments;
        int expected;
    };
    // "--seconds 5" equals the default yet gets no mission added, so what counts is that the
    // option was given, not its value. "--play 2" replaces the one default mission instead of
    // adding to it: 72300 frames, not 108300.
    const GameRunCase cases[] = {
        {{}, 300 + 36000},
        {{"--seconds", "5"}, 300},
        {{"--seconds", "700"}, 42000},
        {{"--play", "2"}, 300 + 2 * 36000},
        {{"--frames", "9"}, 9},
    };
    for (const GameRunCase& run : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(run.arguments));
        Cogfront::ParsedCommandLine parsed = ParseCommandLine(run.arguments);
        ASSERT_EQ(parsed.Error, "");
        // The third argument is the number of missions to allow for when the arguments leave it
        // open.
        EXPECT_EQ(FrameLimit(parsed.Options, 1.0f / 60.0f, 1), run.expected);
    }
}

} // namespace CommandLineTests
