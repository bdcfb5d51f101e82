// Cold start to the main menu, as a player starts the game: the cogfront executable over an empty save folder on a
// fixed clock, until it quits once the main menu shows. The game's own setup (its loader, the first mission with its
// tutorial, back to the menu) against the demo's setup (its loader and session on the main screen) in the same run.
// Wall time per start (the work is in the started process), and the frames the start ran as a counter.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "bench/BenchSaveFolder.h"

namespace
{

#ifdef COGFRONT_EXECUTABLE

// The executable's output, or empty when it could not run or did not exit with 0.
std::string RunCogfront(const std::string& arguments)
{
    const std::string command = std::string("'") + COGFRONT_EXECUTABLE + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        output += buffer;
    return pclose(pipe) == 0 ? output : std::string();
}

void ColdStart(benchmark::State& state, const char* setup, const char* menuLine)
{
    const std::filesystem::path folder = Bench::SaveBenchRoot() / "cold-start";
    const std::string arguments =
        "--setup " + std::string(setup) + " --save-dir '" + folder.string() + "' --clock 2024-03-01T12:00:00Z";
    const std::regex stopped("Cogfront stopped after ([0-9]+) frames");
    double frames = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        const std::string output = RunCogfront(arguments);
        std::smatch match;
        if (output.find(menuLine) == std::string::npos || !std::regex_search(output, match, stopped))
        {
            state.SkipWithError("the start did not reach the main menu");
            break;
        }
        frames = std::stod(match[1].str());
    }
    state.counters["frames"] = frames;
}

void BM_ColdStartToMainMenu_GameSetup(benchmark::State& state)
{
    ColdStart(state, "loader/GameLoadSetup", "Main menu shows after the after-level window");
}
BENCHMARK(BM_ColdStartToMainMenu_GameSetup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the demo's setup and its session on the main screen.
void BM_ColdStartToMainMenu_DemoSetup(benchmark::State& state)
{
    ColdStart(state, "loader/DemoLoadSetup", "Balances saved:");
}
BENCHMARK(BM_ColdStartToMainMenu_DemoSetup)->Unit(benchmark::kMillisecond)->UseRealTime();

#endif

} // namespace
