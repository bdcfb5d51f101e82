/*
 * Creates a temporary save folder on the first SaveBenchRoot call, points XDG_DATA_HOME at it and
 * installs a data source that reports itself loaded.
 */
#include "bench/BenchSaveFolder.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"

namespace Bench
{
namespace
{

class LoadedGlobalData final : public Vesk::Saving::IGlobalDataSource
{
public:
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Vesk::Saving::IConverterProvider>> ConverterProviders() const override
    {
        return {};
    }
};

struct SaveFolder
{
    // The process id in the name keeps runs at the same time out of each other's folder.
    std::filesystem::path Root =
        std::filesystem::temp_directory_path() / ("save-storage-bench-" + std::to_string(::getpid()));
    SaveFolder()
    {
        std::filesystem::create_directories(Root);
        ::setenv("XDG_DATA_HOME", Root.c_str(), 1);
        RestoreBenchGlobalData();
    }
    ~SaveFolder()
    {
        // With an error code, a failed removal is ignored; a throw from this destructor would end
        // the program.
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
};

} // namespace

void RestoreBenchGlobalData()
{
    Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<LoadedGlobalData>());
    Vesk::Saving::AJsonDataStorage::ClearJsonSerializer();
}

const std::filesystem::path& SaveBenchRoot()
{
    // Built once, on the first call, and destroyed at normal program exit.
    static const SaveFolder folder;
    return folder.Root;
}

} // namespace Bench
