#pragma once

#include <filesystem>

namespace Cogfront::Testing
{

/// The repository's authored content folder, where the sample game lives in "gameplay/".
std::filesystem::path RepositoryContentFolder();

/// Copies the sample game ("gameplay/" of the repository's content, with the "currency/" it uses) into the content
/// folder `contentRoot`, for a test's own asset database to load.
void CopyGameplayContent(const std::filesystem::path& contentRoot);

} // namespace Cogfront::Testing
