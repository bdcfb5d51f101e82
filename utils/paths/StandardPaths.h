#pragma once

// Where per-user files live: the save, configuration and log folders of the product.

#include <string>
#include <string_view>

namespace Vesk::Utils::StandardPaths
{

/// Whether the company's name is a folder above the product's in every product path (false at start).
bool IncludeCompanyName();

/// Sets whether the company's name is a folder above the product's.
void SetIncludeCompanyName(bool include);

/// The text with every character that file names may not hold ('/' and NUL here) replaced by '_'.
std::string CleanForPath(std::string_view text);

/// path unchanged for an empty dir, else path + '/' + CleanForPath(dir); a dir of only dots ("." or "..")
/// becomes as many underscores, so it can never name the folder itself or its parent.
std::string AppendDirectory(std::string_view path, std::string_view dir);

/// path with the company folder (when IncludeCompanyName) and the product folder appended.
std::string AppendProductPath(std::string_view path);

/// The folder of all save files: the folder set by SetSaveDataDirectory, else $XDG_DATA_HOME/<product> when that
/// variable holds an absolute folder, else $HOME/.local/share/<product>. Created (with its parents) on every read;
/// IOException when it cannot be.
std::string SaveDataDirectory();

/// Keeps every save file in `folder` (a game run over a folder of its own); an empty text goes back to the
/// per-user folder.
void SetSaveDataDirectory(std::string folder);

/// The configuration folder: $XDG_CONFIG_HOME/<product>, else $HOME/.config/<product>; created like
/// SaveDataDirectory.
std::string ConfigDirectory();

/// The log folder: $XDG_STATE_HOME/<product>, else $HOME/.local/state/<product> (a normal user cannot write
/// below /var/log); created like SaveDataDirectory.
std::string LogDirectory();

/// The engine editor's log folder. There is no editor on this platform: logs the error "Unknown platform.
/// Cannot resolve Log file folder for this platform." and answers the current folder.
std::string EditorLogPath();

} // namespace Vesk::Utils::StandardPaths
