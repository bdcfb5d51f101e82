/*
 * Turns relative names into paths under one root folder and picks that root for the application.
 * TryResolve checks a name part by part as text, without touching the disk; Resolve turns its
 * refusal into an exception, and EnsureExists is the step that creates the root. Persistent reads
 * the process-wide setting, which SetPersistentRoot and ResetPersistentRoot change under its
 * mutex, and falls back to DefaultPersistentRoot. Each DataFolder holds its own copy of the root,
 * so a later change of the setting does not move it.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include <algorithm>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{
namespace
{

// An empty Root means that the platform default applies.
struct PersistentRootSetting
{
    std::mutex Mutex;
    std::optional<std::filesystem::path> Root;
};

PersistentRootSetting& Setting()
{
    static PersistentRootSetting setting;
    return setting;
}

std::string InvalidName(std::string_view name, std::string_view reason)
{
    return fmt::format("Invalid data file name '{}': {}", name, reason);
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : _root(std::move(root)) {}

// path stays empty on failure, since it is set only after the last part has passed.
bool DataFolder::TryResolve(std::string_view name, std::filesystem::path& path, std::string& error) const
{
    path.clear();
    error.clear();
    if (name.empty())
    {
        error = InvalidName(name, "the name is empty");
        return false;
    }
    if (name.find('\0') != std::string_view::npos)
    {
        error = InvalidName(name, "the name contains a NUL character");
        return false;
    }
    if (name.find('\\') != std::string_view::npos)
    {
        error = InvalidName(name, "use '/' between folder names, not '\\'");
        return false;
    }
    if (name.front() == '/')
    {
        error = InvalidName(name, "absolute paths would leave the data folder");
        return false;
    }
    std::filesystem::path relative;
    size_t start = 0;
    // The <= lets a trailing '/' be caught: for "a/" start becomes 2, equal to the size, and the
    // part there is empty. For "a/b" start goes 0, 2, 4 and the loop ends.
    while (start <= name.size())
    {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty())
        {
            error = InvalidName(name, "empty folder or file names are not allowed");
            return false;
        }
        if (part == "..")
        {
            error = InvalidName(name, "'..' would leave the data folder");
            return false;
        }
        if (part == ".")
        {
            error = InvalidName(name, "'.' is not allowed as a folder or file name");
            return false;
        }
        relative /= std::string(part);
        start = end + 1;
    }
    path = _root / relative;
    return true;
}

std::filesystem::path DataFolder::Resolve(std::string_view name) const
{
    std::filesystem::path path;
    std::string error;
    if (!TryResolve(name, path, error))
        throw ArgumentException(error, "name");
    return path;
}

bool DataFolder::EnsureExists(std::string& error) const
{
    error.clear();
    std::error_code code;
    std::filesystem::create_directories(_root, code);
    // The second test looks at what is there now and may set code itself; when code stays clear,
    // the fixed text below gives the reason.
    if (code || !std::filesystem::is_directory(_root, code))
    {
        error = fmt::format("Could not create the data folder '{}': {}", _root.string(),
                            code ? code.message() : std::string("a file of that name is in the way"));
        return false;
    }
    return true;
}

DataFolder DataFolder::Persistent()
{
    auto& setting = Setting();
    {
        // The root is copied while the lock is held; the inner scope frees it before the
        // environment is read.
        std::lock_guard lock(setting.Mutex);
        if (setting.Root)
            return DataFolder(*setting.Root);
    }
    return DataFolder(DefaultPersistentRoot());
}

void DataFolder::SetPersistentRoot(std::filesystem::path root)
{
    auto& setting = Setting();
    std::lock_guard lock(setting.Mutex);
    setting.Root = std::move(root);
}

void DataFolder::ResetPersistentRoot()
{
    auto& setting = Setting();
    std::lock_guard lock(setting.Mutex);
    setting.Root.reset();
}

std::filesystem::path DataFolder::DefaultPersistentRoot()
{
    // XDG rules: a relative value is invalid and must be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / PRODUCT_FOLDER;
    // Reached also when XDG_DATA_HOME is empty, because its first character is then the
    // terminator. With XDG_DATA_HOME "data" and HOME "/home/u" the result is
    // "/home/u/.local/share/cogfront".
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / PRODUCT_FOLDER;
    return std::filesystem::path("cogfront-data");
}

} // namespace Engine
