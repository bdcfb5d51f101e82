#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine
{

/// How many names beside a file MoveAside tries: the suffixed one, then it with ".2" up to this.
inline constexpr int MAX_ASIDE_NAMES = 1000;

/// Moves an unreadable `file` aside to the first free name of `file` + `suffix`, then that with ".2", ".3", ...
/// (one moved aside earlier keeps its own), trying MAX_ASIDE_NAMES names at the most. Answers the name it moved the
/// file to. When the file was not moved, `code` says why and the name answered is the one it could not be moved to:
/// with every name taken (or not checkable), the last one tried, with file_exists (or the check's error).
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix, std::error_code& code);

} // namespace Engine
