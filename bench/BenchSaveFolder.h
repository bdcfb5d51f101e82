#pragma once

// The save folder of a benchmark run: a temporary folder (removed when the program ends) set as the data home, with
// global data counting as loaded, so the save system can be used without a game.

#include <filesystem>

namespace Bench
{

/// The folder, made and installed on first use.
const std::filesystem::path& SaveBenchRoot();

} // namespace Bench
