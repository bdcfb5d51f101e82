/*
 * Renames a file to the first free name beside it, counting up from the plain suffix, and reports
 * through code why it could not.
 */
#include "platform/storage/MoveAside.h"

#include <string>

#include <fmt/format.h>

namespace Engine
{

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix, std::error_code& code)
{
    const std::string base = file.string() + std::string(suffix);
    std::filesystem::path candidate = base;
    std::error_code checked;
    for (int copy = 2;; ++copy)
    {
        // A name whose existence cannot be checked counts as taken.
        checked.clear();
        if (!std::filesystem::exists(candidate, checked) && !checked)
        {
            std::filesystem::rename(file, candidate, code);
            return candidate;
        }
        // copy is one ahead of the name just tried: at 1001 that was ".1000", which makes 1000
        // names with the plain one.
        if (copy > MAX_ASIDE_NAMES)
            break;
        candidate = fmt::format("{}.{}", base, copy);
    }
    code = checked ? checked : std::make_error_code(std::errc::file_exists);
    return candidate;
}

} // namespace Engine
