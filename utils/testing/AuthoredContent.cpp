/*
 * Sets up a folder of asset files for a test and loads it; Write comes first, then LoadAll, and
 * only then is there a database to ask for.
 */
#include "utils/testing/AuthoredContent.h"

#include <fstream>

#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/UtilsModule.h"

namespace Vesk::Utils::Testing
{

AuthoredContent::AuthoredContent(const std::filesystem::path& testFolder) : _root(testFolder / "content")
{
    Engine::RebootRegistry reboots;
    RegisterUtilsModule(Engine::TypeRegistry::Global(), reboots);
    std::filesystem::create_directories(_root);
}

AuthoredContent::~AuthoredContent() = default;

void AuthoredContent::Write(std::string_view fileName, std::string_view json) const
{
    std::ofstream(_root / fileName) << json;
}

int AuthoredContent::LoadAll()
{
    // Another call replaces the database, which ends references taken from the former one.
    _database = std::make_unique<Engine::AssetDatabase>(_root);
    return _database->LoadAll();
}

} // namespace Vesk::Utils::Testing
