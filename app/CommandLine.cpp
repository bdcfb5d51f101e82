/*
 * Turns the arguments into options or a single error text, and works out from the options how many
 * frames a run may take. Parsing goes left to right and stops at the first bad argument or at a
 * help request, so options read before an error stay filled in and Error has to be checked first.
 * Number and time values go through parsers that accept the whole text or nothing. The help text
 * takes the clock years and the time per mission from the same constants that the parser and the
 * frame limit use.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/text/AsciiText.h"
#include "platform/text/NumericConversion.h"
#include "platform/time/DateTime.h"
#include "platform/time/DateTimeText.h"

namespace Cogfront
{

namespace
{

// Every value is read exactly as given: white space around it is refused, never skipped.
bool IsBare(std::string_view text) { return Engine::TrimAsciiWhiteSpace(text).size() == text.size(); }

// A count is digits only: a sign, a fraction or an exponent is refused rather than read in part.
bool TryParseCount(std::string_view text, int& value)
{
    // from_chars leaves its output untouched on failure, so it gets a defined value first.
    value = 0;
    // from_chars would accept a leading minus, so it is refused here, "-0" included; a plus it
    // rejects by itself.
    if (text.empty() || !IsBare(text) || text.front() == '-')
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses a partial read: "1e3" would stop after the 1. A number beyond the int
    // range comes back as an error.
    return error == std::errc() && end == text.data() + text.size();
}

bool TryParseSeconds(std::string_view text, double& value)
{
    value = 0.0;
    if (!IsBare(text))
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", hence the finite check. An exponent is allowed here, so
    // "1e3" is 1000 seconds. Empty text needs no test of its own, as from_chars reports it as an
    // error.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0.0;
}

// A UTC time ("Z"): a local or unmarked one would hang on the machine's zone, which the fixed clock leaves out.
bool TryParseClockStart(std::string_view text, std::chrono::system_clock::time_point& start)
{
    using std::chrono::system_clock;
    start = system_clock::time_point();
    Engine::DateTime moment;
    // The years are bounded before the conversion below, because a 64-bit clock counting
    // nanoseconds reaches only about 292 years either side of 1970.
    if (!IsBare(text) || !Engine::DateTimeText::TryParseIso(text, moment) ||
        moment.Kind() != Engine::DateTimeKind::Utc || moment.Year() < kEarliestClockYear ||
        moment.Year() > kLatestClockYear)
        return false;
    // Moves the count to the Unix epoch, from which system_clock measures.
    const Engine::TimeSpan sinceEpoch(moment.Ticks() - Engine::DateTime::UNIX_EPOCH_TICKS);
    start = system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(sinceEpoch));
    return true;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

} // namespace

// A repeated option overwrites its earlier value, so the last one wins.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    ParsedCommandLine parsed;
    CommandLineOptions& options = parsed.Options;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        std::string_view argument = arguments[index];
        if (argument == "--help" || argument == "-h")
        {
            // Later arguments are not looked at, even invalid ones, and the conflict check at the
            // end is skipped. An error earlier in the list still comes first.
            options.ShowHelp = true;
            return parsed;
        }
        if (argument == "--realtime")
        {
            options.RealTime = true;
            continue;
        }
        // Names the options that take a value, so an unknown last argument is reported as unknown
        // rather than as lacking one. A new option needs an entry here and a branch below; with
        // only the entry, its value would be read as a count and stored in RebootAfterFrames.
        bool known = argument == "--content" || argument == "--save-dir" || argument == "--setup" ||
                     argument == "--frames" || argument == "--seconds" || argument == "--reboot-after" ||
                     argument == "--clock" || argument == "--play";
        if (!known)
        {
            parsed.Error = "unknown option " + Quoted(argument);
            return parsed;
        }
        if (index + 1 >= arguments.size())
        {
            parsed.Error = std::string(argument) + " needs a value";
            return parsed;
        }
        // Consumes the value, and the loop's own increment then moves to the next option. The
        // value is taken whatever it looks like: in "--content --help", the folder is "--help".
        std::string_view value = arguments[++index];
        if (argument == "--content")
            options.ContentFolder = std::filesystem::path(value);
        else if (argument == "--save-dir")
        {
            if (value.empty())
            {
                parsed.Error = "--save-dir needs a folder, not an empty text";
                return parsed;
            }
            options.SaveFolder = std::filesystem::path(value);
        }
        else if (argument == "--setup")
            options.SetupKey = std::string(value);
        else if (argument == "--clock")
        {
            std::chrono::system_clock::time_point start;
            if (!TryParseClockStart(value, start))
            {
                parsed.Error = "--clock takes a date and time in UTC such as 2024-01-01T12:00:00Z, of the years " +
                               std::to_string(kEarliestClockYear) + " to " + std::to_string(kLatestClockYear) +
                               ", not " + Quoted(value);
                return parsed;
            }
            options.ClockStart = start;
        }
        else if (argument == "--seconds")
        {
            double seconds = 0.0;
            if (!TryParseSeconds(value, seconds))
            {
                parsed.Error = "--seconds takes a finite number of seconds, 0 or more, not " + Quoted(value);
                return parsed;
            }
            options.SafetySeconds = seconds;
            // Records that the value was given, so that FrameLimit can tell an explicit 5 from the
            // default 5.
            options.SafetySecondsGiven = true;
        }
        else
        {
            // Zero is a valid count, and "--frames 0" differs from leaving the option out.
            int count = 0;
            if (!TryParseCount(value, count))
            {
                parsed.Error = std::string(argument) + " takes a whole number from 0 to " +
                               std::to_string(std::numeric_limits<int>::max()) + ", not " + Quoted(value);
                return parsed;
            }
            (argument == "--frames" ? options.Frames
             : argument == "--play" ? options.PlayMissions
                                    : options.RebootAfterFrames) = count;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.RealTime && options.ClockStart)
        parsed.Error = "--clock and --realtime cannot go together: a real-time run measures the machine's clock";
    return parsed;
}

std::string UsageText()
{
    // The leading std::string makes each + a string concatenation, which two literals would not
    // allow. The mission time is cast to int because to_string would print a double with six
    // decimals.
    return std::string("Usage: cogfront [options]\n"
                       "  --content DIR  the authored content (default: the repository's content/ folder)\n"
                       "  --setup KEY    the load setup to start with, by path or GUID (default ") +
           kDefaultSetup +
           ")\n"
           "  --save-dir DIR keep the save files in DIR (default: $XDG_DATA_HOME/cogfront, else\n"
           "                 ~/.local/share/cogfront)\n"
           "  --frames N     run exactly N frames, then quit (without it: quit once start-up is over)\n"
           "  --seconds S    without --frames: quit after S seconds of simulated time unless the run is\n"
           "                 over first (default 5, and for the game's run one mission's time more)\n"
           "  --reboot-after N  soft-reboot N frames after start-up has finished and start again; quit once\n"
           "                 that start-up is over (with --frames: once the frames have run)\n"
           "  --play N       after start-up, play N missions in order with the automatic player (one line\n"
           "                 each: result, waves reached, frames) instead of the main screen's session;\n"
           "                 each mission adds " +
           std::to_string(static_cast<int>(kSecondsPerPlayedMission)) +
           " s of simulated time to the safety limit\n"
           "  --realtime     measure frames on the wall clock and sleep to the target frame rate\n"
           "  --clock TIME   for tests: start the clock at TIME, a UTC date and time such as\n"
           "                 2024-01-01T12:00:00Z (years " +
           std::to_string(kEarliestClockYear) + " to " + std::to_string(kLatestClockYear) +
           "), and move it only by the fixed frame\n"
           "                 time, local time being UTC (default: the machine's clock; not with --realtime)\n"
           "  --help         show this text\n";
}

// Expects a positive frameDelta, since the time is divided by it.
int FrameLimit(const CommandLineOptions& options, float frameDelta, int defaultMissions)
{
    // An explicit count is returned as it is, 0 included; seconds and missions then play no part.
    if (options.Frames)
        return *options.Frames;
    // An explicit --play wins, and otherwise --seconds rules out the default missions. With
    // defaultMissions 1, no options give 1 mission, "--seconds 5" gives 0, and "--seconds 5 --play
    // 2" gives 2.
    const int missions = options.PlayMissions.value_or(options.SafetySecondsGiven ? 0 : defaultMissions);
    // Huge seconds or a tiny delta saturate at the int range instead of wrapping.
    const double seconds = options.SafetySeconds + missions * kSecondsPerPlayedMission;
    // The added 0.5 rounds to the nearest frame. With 5 seconds, no missions and a float delta of
    // 1/60, the quotient is just under 300, which would otherwise be cut to 299.
    return Engine::SaturatingCast<int32_t>(seconds / frameDelta + 0.5);
}

} // namespace Cogfront
