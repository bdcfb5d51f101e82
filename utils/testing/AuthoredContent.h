#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/assets/AssetDatabase.h"

namespace Vesk::Utils::Testing
{

/// Authored asset files for a test: the platform's and the utilities' types registered in the global registry, the
/// files written to a "content" folder below the test's folder and loaded by one asset database.
class AuthoredContent
{
public:
    /// Registers the types and makes `testFolder`/content.
    explicit AuthoredContent(const std::filesystem::path& testFolder);
    ~AuthoredContent();
    AuthoredContent(const AuthoredContent&) = delete;
    AuthoredContent& operator=(const AuthoredContent&) = delete;

    /// Writes `json` to the file `fileName` of the content folder.
    void Write(std::string_view fileName, std::string_view json) const;
    /// Loads every file written; answers how many loaded.
    int LoadAll();
    /// The database the files loaded into.
    Engine::AssetDatabase& Database() { return *_database; }

private:
    std::filesystem::path _root;
    std::unique_ptr<Engine::AssetDatabase> _database;
};

} // namespace Vesk::Utils::Testing
