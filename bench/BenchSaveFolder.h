#pragma once

// The save folder of a benchmark run: a temporary folder (removed when the program ends) set as the data home, with
// global data counting as loaded, so the save system can be used without a game.

#include <filesystem>

namespace Bench
{

/// The folder, made and installed on first use.
const std::filesystem::path& SaveBenchRoot();

/// Puts back the loaded global data of the folder and drops the shared serializer: a benchmark that installed
/// global data of its own calls this when it ends, so that the benchmarks after it save and load as before.
void RestoreBenchGlobalData();

} // namespace Bench
