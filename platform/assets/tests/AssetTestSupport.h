#pragma once

// Shared helpers of the asset tests: a temporary content folder.

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace AssetTests
{

/// A folder under the system's temporary folder, removed with the object.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() /
                ("vesk-assets-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& relativePath, const std::string& text) const
    {
        auto full = _path / relativePath;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

} // namespace AssetTests
