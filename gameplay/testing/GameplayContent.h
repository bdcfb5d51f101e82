#pragma once

#include <filesystem>
#include <memory>

namespace Engine
{
class AssetDatabase;
}

namespace Cogfront::Testing
{

/// The repository's authored content folder, where the sample game lives in "gameplay/".
std::filesystem::path RepositoryContentFolder();

/// Copies the sample game ("gameplay/" of the repository's content, with the "currency/" it points into) into the
/// content folder `contentRoot`, for a test's own asset database to load.
void CopyGameplayContent(const std::filesystem::path& contentRoot);

/// The sample game and the global data copied into `contentRoot` (made when missing) and loaded into a new asset
/// database, which becomes the addressables' database.
std::unique_ptr<Engine::AssetDatabase> LoadSampleGame(const std::filesystem::path& contentRoot);

} // namespace Cogfront::Testing
