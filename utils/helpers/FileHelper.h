#pragma once

// Whole-file text saves and loads, a lock test and path comparison. Paths are taken as given: the helpers do not
// confine them to a folder (DataFolder does that for names from outside). Failures are logged and answered, never
// thrown.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Utils::Helpers::FileHelper
{

/// Creates the missing parent folders, then replaces the file's content with `data` as UTF-8. The replacement is
/// atomic: on failure the old content stays. False, logged, for an empty path, a path holding a NUL character, a
/// folder, or a failed write.
bool SaveData(const std::filesystem::path& path, std::string_view data);

/// The file's whole text: UTF-8, or UTF-16 and UTF-32 when a byte-order mark says so (the mark is dropped); bytes
/// that are not valid UTF-8 become U+FFFD. A missing file gives none and false; an unreadable one none and false,
/// logged.
bool LoadData(const std::filesystem::path& path, std::optional<std::string>& data);

/// Null when the file can be opened for reading with an exclusive lock (the test lock is released at once); else
/// the error met: access refused (logged "Unauthorized file access!"; also for a folder), a missing file (logged
/// "File not found! Filepath: " and the path), or any other failure, such as a lock held elsewhere.
std::exception_ptr IsFileLocked(const std::filesystem::path& filepath);

/// Whether both paths name the same place once made absolute and normalised, ignoring case. An empty path equals
/// only an empty path.
bool ArePathsEqual(const std::filesystem::path& path1, const std::filesystem::path& path2);

} // namespace Vesk::Utils::Helpers::FileHelper
