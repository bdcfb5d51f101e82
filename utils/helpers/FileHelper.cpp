/*
 * Saves and loads whole text files, tests a file for a lock and compares paths. Saving and loading
 * first refuse unusable paths and folders, then leave the bytes to the platform's file functions
 * and log the reason these give. The lock test works on a raw descriptor and returns its error as
 * an exception pointer instead of throwing it. No state is kept between calls.
 */
#include "utils/helpers/FileHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/Utf8.h"

namespace Vesk::Utils::Helpers::FileHelper
{

namespace
{

// Puts the helper's header before the message. IsFileLocked logs without it, so its texts appear
// exactly as written.
void LogError(const std::string& message) { VDEBUG_LOG_ERROR(Core::LogHeader::Make("FileHelper") + message); }

// Refuses paths no file can have, with the reason.
bool IsUsable(const std::filesystem::path& path, std::string& reason)
{
    if (path.empty())
        reason = "The path is empty.";
    else if (path.native().find('\0') != std::string::npos)
        reason = "The path holds a NUL character.";
    else
        return true;
    return false;
}

// Closes the descriptor on every path.
struct Descriptor
{
    int value;
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
};

} // namespace

bool SaveData(const std::filesystem::path& path, std::string_view data)
{
    std::string reason;
    if (!IsUsable(path, reason))
    {
        LogError("Could not save '" + path.string() + "': " + reason);
        return false;
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
    {
        LogError("Could not save '" + path.string() + "': it is a folder.");
        return false;
    }
    const std::filesystem::path parent = path.parent_path();
    // create_directories also returns false when the folder already exists, so a failure needs the
    // error code as well.
    if (!parent.empty() && !std::filesystem::create_directories(parent, error) && error)
    {
        LogError("Could not create the folder '" + parent.string() + "': " + error.message());
        return false;
    }
    if (!Engine::AtomicFile::TryWriteAllText(path, data, reason))
    {
        LogError(reason);
        return false;
    }
    return true;
}

bool LoadData(const std::filesystem::path& path, std::optional<std::string>& data)
{
    // Cleared before the first check, so no failure leaves the caller with an earlier text.
    data.reset();
    std::string reason;
    if (!IsUsable(path, reason))
    {
        LogError("Could not load '" + path.string() + "': " + reason);
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing file is an ordinary answer and is not logged. Other status errors go on to the
    // read, which reports its own reason.
    if (status.type() == std::filesystem::file_type::not_found)
        return false;
    if (status.type() == std::filesystem::file_type::directory)
    {
        LogError("Could not load '" + path.string() + "': it is a folder.");
        return false;
    }
    std::string bytes;
    if (!Engine::TryReadAllText(path, bytes, reason))
    {
        LogError(reason);
        return false;
    }
    data = Engine::DecodeText(std::move(bytes));
    return true;
}

std::exception_ptr IsFileLocked(const std::filesystem::path& filepath)
{
    const std::string shown = filepath.string();
    std::string reason;
    if (!IsUsable(filepath, reason))
        return std::make_exception_ptr(Engine::IOException(reason));
    // Reading rights are enough, as flock grants an exclusive lock on a read-only descriptor.
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor and its lock.
    Descriptor file{::open(filepath.c_str(), O_RDONLY | O_CLOEXEC)};
    // Kept at once, because later calls may overwrite errno; it means something only when the open
    // failed.
    const int openError = errno;
    struct stat info{};
    // Opening a folder for reading succeeds on POSIX systems, so it has to be recognised from the
    // descriptor.
    const bool isFolder = file.value >= 0 && ::fstat(file.value, &info) == 0 && S_ISDIR(info.st_mode);
    if ((file.value < 0 && (openError == EACCES || openError == EPERM)) || isFolder)
    {
        VDEBUG_LOG_ERROR("Unauthorized file access!");
        return std::make_exception_ptr(Engine::IOException("Access to the path '" + shown + "' is denied."));
    }
    // ENOTDIR arises when a parent in the path is a plain file, as in "kept.txt/child.txt".
    if (file.value < 0 && (openError == ENOENT || openError == ENOTDIR))
    {
        VDEBUG_LOG_ERROR("File not found! Filepath: " + shown);
        return std::make_exception_ptr(Engine::IOException("Could not find file '" + shown + "'."));
    }
    if (file.value < 0)
        return std::make_exception_ptr(
            Engine::IOException("Could not open '" + shown + "': " + std::string(std::strerror(openError))));
    // LOCK_NB answers at once instead of waiting for the holder. The lock belongs to the open
    // file, so one held through another open in this same process also conflicts.
    if (::flock(file.value, LOCK_EX | LOCK_NB) != 0)
        return std::make_exception_ptr(Engine::IOException("The process cannot access the file '" + shown +
                                                           "' because it is being used by another process."));
    ::flock(file.value, LOCK_UN);
    return nullptr;
}

bool ArePathsEqual(const std::filesystem::path& path1, const std::filesystem::path& path2)
{
    // Decided here, so that an empty path is not made absolute.
    if (path1.empty() || path2.empty())
        return path1.empty() && path2.empty();
    const auto full = [](const std::filesystem::path& path) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(path, error);
        // Works on the text alone and follows no links: "/d/saves/./old/../slot.json" becomes
        // "/D/SAVES/SLOT.JSON". If no absolute form can be had, the path is compared as given.
        return Engine::Utf8ToUpper((error ? path : absolute).lexically_normal().string());
    };
    return full(path1) == full(path2);
}

} // namespace Vesk::Utils::Helpers::FileHelper
