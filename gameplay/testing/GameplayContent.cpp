#include "gameplay/testing/GameplayContent.h"

namespace Cogfront::Testing
{

std::filesystem::path RepositoryContentFolder() { return std::filesystem::path(COGFRONT_CONTENT_DIR); }

void CopyGameplayContent(const std::filesystem::path& contentRoot)
{
    std::filesystem::copy(RepositoryContentFolder() / "gameplay", contentRoot / "gameplay",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

} // namespace Cogfront::Testing
