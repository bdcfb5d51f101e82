#include "gameplay/testing/GameplayContent.h"

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"

namespace Cogfront::Testing
{

std::filesystem::path RepositoryContentFolder() { return std::filesystem::path(COGFRONT_CONTENT_DIR); }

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
    std::filesystem::copy_file(RepositoryContentFolder() / "GlobalData.json", contentRoot / "GlobalData.json",
                               std::filesystem::copy_options::overwrite_existing);
    CopyGameplayContent(contentRoot);
    auto database = std::make_unique<Engine::AssetDatabase>(contentRoot);
    Engine::Addressables::SetDatabase(database.get());
    database->LoadAll();
    return database;
}

} // namespace Cogfront::Testing
