#include "gameplay/testing/GameplayContent.h"

#include <fstream>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/io/FileText.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"

namespace Cogfront::Testing
{

std::filesystem::path RepositoryContentFolder() { return std::filesystem::path(COGFRONT_CONTENT_DIR); }

// The repository's global data without the records of types the test has not registered (the meta services'
// catalogues): a sample-game test registers the gameplay types only, and their content is not copied either.
static void CopyRegisteredGlobalData(const std::filesystem::path& contentRoot)
{
    Engine::Json globalData = Engine::ParseJson(Engine::ReadAllText(RepositoryContentFolder() / "GlobalData.json"));
    Engine::Json kept = Engine::Json::array();
    for (const Engine::Json& record : globalData["_RegisteredScriptableObjects"])
    {
        const std::string classRef = record["_Type"].value("_ClassRef", std::string());
        if (Engine::TypeRegistry::Global().Find(classRef.substr(0, classRef.find(','))) != nullptr)
            kept.push_back(record);
    }
    globalData["_RegisteredScriptableObjects"] = kept;
    std::ofstream(contentRoot / "GlobalData.json", std::ios::binary) << globalData.dump(2);
}

void CopyGameplayContent(const std::filesystem::path& contentRoot)
{
    // The game's currencies point into the framework's currency content, so it comes along.
    for (const char* folder : {"gameplay", "currency"})
        std::filesystem::copy(RepositoryContentFolder() / folder, contentRoot / folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
}

std::unique_ptr<Engine::AssetDatabase> LoadSampleGame(const std::filesystem::path& contentRoot)
{
    std::filesystem::create_directories(contentRoot);
    CopyRegisteredGlobalData(contentRoot);
    CopyGameplayContent(contentRoot);
    auto database = std::make_unique<Engine::AssetDatabase>(contentRoot);
    Engine::Addressables::SetDatabase(database.get());
    database->LoadAll();
    return database;
}

} // namespace Cogfront::Testing
