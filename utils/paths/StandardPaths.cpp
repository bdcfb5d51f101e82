/*
 * Works out the product's per-user folders and creates them. The save, configuration and log
 * readers share ProductFolder, which tries an XDG variable, then HOME, then the persistent data
 * folder; on mobile it goes straight to the last. Company and product names are appended below the
 * first two, while the persistent data folder is used as it is. The company switch and the save
 * folder override are process-wide state, the first atomic, the second guarded by a mutex.
 */
#include "utils/paths/StandardPaths.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"

namespace Vesk::Utils::StandardPaths
{
namespace
{

// A function-local static is built on first use, so the setting also works during the static
// initialisation of other files.
std::atomic<bool>& IncludeCompanyNameSetting()
{
    static std::atomic<bool> include{false};
    return include;
}

struct SaveFolderSetting
{
    std::mutex Mutex;
    std::string Folder;
};

SaveFolderSetting& SaveFolder()
{
    static SaveFolderSetting setting;
    return setting;
}

// XDG rules: an unset, empty or relative value is ignored.
const char* AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    // The test for '/' also rejects an empty value, whose first character is the terminator.
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string EnsureFolder(std::string folder)
{
    std::error_code code;
    // The error_code overloads report failure without throwing, so callers see a single exception
    // type. A folder that already exists is no error.
    std::filesystem::create_directories(folder, code);
    if (code || !std::filesystem::is_directory(folder, code))
        throw Engine::IOException(
            fmt::format("Could not create the folder '{}': {}", folder,
                        code ? code.message() : std::string("a file of that name is in the way")));
    return folder;
}

// $<variable>/<product>, else $HOME/<homeRelative>/<product>; the persistent data folder without a usable HOME.
std::string ProductFolder(const char* variable, const char* homeRelative)
{
    if (Engine::Application::isMobilePlatform())
        return EnsureFolder(Engine::Application::persistentDataPath());
    if (const char* base = AbsoluteVariable(variable))
        return EnsureFolder(AppendProductPath(base));
    if (const char* home = AbsoluteVariable("HOME"))
        return EnsureFolder(AppendProductPath(std::string(home) + "/" + homeRelative));
    const std::string& fallback = Engine::Application::persistentDataPath();
    VDEBUG_LOG_WARNING(Core::LogHeader::Make("StandardPaths") +
                       fmt::format("Neither {} nor HOME names an absolute folder: using the persistent data folder "
                                   "'{}'",
                                   variable, fallback));
    return EnsureFolder(fallback);
}

} // namespace

bool IncludeCompanyName() { return IncludeCompanyNameSetting().load(std::memory_order_relaxed); }

void SetIncludeCompanyName(bool include) { IncludeCompanyNameSetting().store(include, std::memory_order_relaxed); }

std::string CleanForPath(std::string_view text)
{
    std::string cleaned(text);
    for (char& character : cleaned)
        if (character == '/' || character == '\0')
            character = '_';
    return cleaned;
}

std::string AppendDirectory(std::string_view path, std::string_view dir)
{
    if (dir.empty())
        return std::string(path);
    std::string cleaned = CleanForPath(dir);
    // CleanForPath leaves dots alone, so these two names need a step of their own; ".." becomes
    // "__".
    if (cleaned == "." || cleaned == "..")
        cleaned.assign(cleaned.size(), '_');
    std::string combined(path);
    // An empty path gets no slash, which would turn a relative result into one below the root.
    if (!combined.empty() && combined.back() != '/')
        combined += '/';
    return combined + cleaned;
}

std::string AppendProductPath(std::string_view path)
{
    std::string result(path);
    if (IncludeCompanyName())
        result = AppendDirectory(result, Engine::Application::companyName());
    return AppendDirectory(result, Engine::Application::productName());
}

std::string SaveDataDirectory()
{
    std::string folder;
    {
        // The lock covers only the copy; the folder is created after its release, so slow disk
        // work does not hold up the setter.
        std::lock_guard lock(SaveFolder().Mutex);
        folder = SaveFolder().Folder;
    }
    return folder.empty() ? ProductFolder("XDG_DATA_HOME", ".local/share") : EnsureFolder(std::move(folder));
}

void SetSaveDataDirectory(std::string folder)
{
    std::lock_guard lock(SaveFolder().Mutex);
    SaveFolder().Folder = std::move(folder);
}

std::string ConfigDirectory() { return ProductFolder("XDG_CONFIG_HOME", ".config"); }

std::string LogDirectory() { return ProductFolder("XDG_STATE_HOME", ".local/state"); }

std::string EditorLogPath()
{
    VDEBUG_LOG_ERROR("Unknown platform. Cannot resolve Log file folder for this platform.");
    // With the error_code overload a failure gives an empty text and no exception.
    std::error_code code;
    return std::filesystem::current_path(code).string();
}

} // namespace Vesk::Utils::StandardPaths
