#include "gameplay/testing/GameplayContent.h"

namespace Cogfront::Testing
{

std::filesystem::path RepositoryContentFolder() { return std::filesystem::path(COGFRONT_CONTENT_DIR); }

void CopyGameplayContent(const std::filesystem::path& contentRoot)
{
    // The game's soft currency and gems are the ones of "currency/".
    for (const char* folder : {"gameplay", "currency"})
        std::filesystem::copy(RepositoryContentFolder() / folder, contentRoot / folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
}

} // namespace Cogfront::Testing
