#pragma once

#include <string>
#include <string_view>

namespace Vesk::Core::Utils
{

/// Conversions between absolute paths and project paths ("Assets/..."), relative to the game data folder
/// (the application's data path).
class PathUtility
{
public:
    /// The data path up to and including its last "/", followed by projectPath; projectPath alone when the data
    /// path holds no "/".
    static std::string GetAbsolutePath(std::string_view projectPath);
    /// "Assets" followed by the part of absolutePath after the data path, when absolutePath (with backslashes
    /// read as "/") lies inside the data folder; otherwise the empty text.
    static std::string GetProjectRelativePath(std::string_view absolutePath);
    /// The directory part of path joined with the file name without its extension ("a/b.c.d" -> "a/b.c").
    static std::string GetFullPathWithoutExtension(std::string_view path);
    /// path with every backslash replaced by "/".
    static std::string ConvertPathSeparator(std::string_view path);
};

} // namespace Vesk::Core::Utils
