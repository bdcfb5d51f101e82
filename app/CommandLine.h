#pragma once

// The executable's options: the command line read into values, or a usage error.

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Cogfront
{

/// The load setup started without --setup.
inline constexpr const char* kDefaultSetup = "loader/GameLoadSetup";

/// The simulated seconds each mission of --play adds to the safety limit.
inline constexpr double kSecondsPerPlayedMission = 600.0;

/// The years a --clock start may lie in. From 1970 on, the clock's counts stay positive; the system clock ends in
/// April 2262, and from the end of 2260 on the longest run (2147483647 frames of 1/60 s, about 414 days) still fits.
inline constexpr int kEarliestClockYear = 1970;
inline constexpr int kLatestClockYear = 2260;

/// What the command line asks for.
struct CommandLineOptions
{
    /// --content: the authored content folder; none for the repository's own.
    std::optional<std::filesystem::path> ContentFolder;
    /// --save-dir: the folder of the save files; none for the per-user one.
    std::optional<std::filesystem::path> SaveFolder;
    /// --setup: the load setup to start with, by path or GUID.
    std::string SetupKey = kDefaultSetup;
    /// --frames: run exactly this many frames; none to quit once start-up is over.
    std::optional<int> Frames;
    /// --seconds: without --frames, the simulated seconds start-up may take at most.
    double SafetySeconds = 5.0;
    /// --seconds was given: it replaces the game's default limit, which adds a mission's time to the start-up's.
    bool SafetySecondsGiven = false;
    /// --reboot-after: soft-reboot this many frames after start-up has finished; none for no reboot.
    std::optional<int> RebootAfterFrames;
    /// --play: after start-up, play this many missions in order with the automatic player instead of the main
    /// screen's session; none for the session.
    std::optional<int> PlayMissions;
    /// --realtime: measure frames on the wall clock and sleep to the target frame rate.
    bool RealTime = false;
    /// --clock: the UTC time the session's clock starts at, moved only by the fixed frame time (so that runs over
    /// one save folder are a known time apart); none for the machine's clock.
    std::optional<std::chrono::system_clock::time_point> ClockStart;
    /// --help or -h: show the usage text and do nothing else.
    bool ShowHelp = false;
};

/// The options, or why the command line cannot be used.
struct ParsedCommandLine
{
    /// Valid only when Error is empty.
    CommandLineOptions Options;
    /// What is wrong with the command line; empty when it was understood.
    std::string Error;
};

/// Reads the arguments after the program name. Counts are whole numbers from 0 to the int range, without a sign;
/// seconds are finite and not negative; a clock time is an ISO date and time in UTC ("Z") of the years
/// kEarliestClockYear to kLatestClockYear, and cannot go with --realtime (which runs on the machine's clock). No value
/// of these may have white space around it. The last of a repeated option wins; --help ends the reading.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

/// The --help text.
std::string UsageText();

/// The frames to run at most: --frames when given, else --seconds (and kSecondsPerPlayedMission for each mission of
/// --play, else for each of `defaultMissions` unless --seconds was given) at `frameDelta` seconds a frame
/// (saturating).
int FrameLimit(const CommandLineOptions& options, float frameDelta, int defaultMissions = 0);

} // namespace Cogfront
