/*
 * Loads, saves, backs up and deletes one text file at a fixed path. Load either reads the path
 * afresh or, when the file is kept open, reads through a cached descriptor; both check that the
 * file exists and answer false if not. CachedFile compares the file now at the path with the one
 * it opened, so a replaced file is opened again. Other failures are raised as IOException.
 */
#include "data/persistence/FileSystemPersistenceProvider.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/persistence/BackupCopies.h"
#include "data/persistence/StoredText.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"

namespace Vesk::Saving::PersistenceProviders
{
namespace
{

// Callers pass the error number in because errno may be overwritten by later calls.
[[noreturn]] void ThrowReadError(const std::string& path, int errorNumber)
{
    throw Engine::IOException(fmt::format("Could not read '{}': {}", path, std::strerror(errorNumber)));
}

void CreateFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name such as "save.dat" has no folder part, so there is nothing to create.
    if (folder.empty())
        return;
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code)
        throw Engine::IOException(
            fmt::format("Could not write '{}': creating its folder failed: {}", path, code.message()));
}

void WriteAtomically(const std::string& path, std::string_view text)
{
    std::string error;
    if (!Engine::AtomicFile::TryWriteAllText(path, text, error))
        throw Engine::IOException(error);
}

// Backups are byte copies: a file that cannot be read as text is kept exactly as it was.
class FilePlace final : public BackupCopies::IPlace
{
public:
    bool TryRead(const std::string& name, std::string& text) override
    {
        text.clear();
        if (!StoredText::FileExists(name))
            return false;
        std::string error;
        // A failed read throws instead of answering false, because Keep takes false to mean that
        // the name is free and would write over the existing backup.
        if (!Engine::TryReadAllText(name, text, error))
            throw Engine::IOException(error);
        return true;
    }

    void Write(const std::string& name, std::string_view text) override { WriteAtomically(name, text); }

    void Move(const std::string& from, const std::string& to) override
    {
        std::error_code code;
        // On POSIX, rename replaces an existing target in one step, which Keep relies on when it
        // shifts the later copies down.
        std::filesystem::rename(from, to, code);
        if (code)
            throw Engine::IOException(fmt::format("Could not move '{}' to '{}': {}", from, to, code.message()));
    }
};

} // namespace

FileSystemPersistenceProvider::FileSystemPersistenceProvider(std::string filePath, bool keepFileOpen)
    : Engine::Object("FileSystemPersistenceProvider"), _keepFileOpen(keepFileOpen), _filePath(std::move(filePath))
{
}

FileSystemPersistenceProvider::~FileSystemPersistenceProvider() { CloseCachedFile(); }

void FileSystemPersistenceProvider::SetKeepFileOpen(bool keepFileOpen)
{
    // Switching this on opens nothing yet; the next Load does.
    _keepFileOpen = keepFileOpen;
    if (!keepFileOpen)
        CloseCachedFile();
}

bool FileSystemPersistenceProvider::DirectLoad(std::string& data)
{
    data.clear();
    if (!StoredText::FileExists(_filePath))
        return false;
    data = StoredText::ReadFile(_filePath);
    return true;
}

bool FileSystemPersistenceProvider::Load(std::string& data)
{
    if (!_keepFileOpen)
        return DirectLoad(data);
    data.clear();
    if (!StoredText::FileExists(_filePath))
        return false;
    const int file = CachedFile();
    struct stat status{};
    if (::fstat(file, &status) != 0)
        ThrowReadError(_filePath, errno);
    // The size is only a first guess for the buffer; the end of the file is decided by a read that
    // returns 0.
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    while (true)
    {
        // A read into a full buffer would ask for 0 bytes and look like the end of the file. A
        // 100-byte file thus grows the buffer to 612, reads 0 more bytes and is cut back to 100.
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 512); // the file grew since fstat
        // pread takes its own offset and leaves the descriptor's position alone, so each Load
        // starts at byte 0 without seeking.
        const ssize_t count = ::pread(file, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
        if (count < 0)
        {
            // A signal interrupted the read before any data came, so it is repeated at the same
            // offset.
            if (errno == EINTR)
                continue;
            ThrowReadError(_filePath, errno);
        }
        if (count == 0)
            break;
        filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    data = StoredText::Decode(std::move(bytes));
    return true;
}

void FileSystemPersistenceProvider::SaveData(std::string_view data)
{
    // The folder has to exist before the write, so a first save into a new folder succeeds.
    CreateFolderOf(_filePath);
    WriteAtomically(_filePath, data);
}

void FileSystemPersistenceProvider::BackupData()
{
    FilePlace place;
    const std::string written = BackupCopies::BackUp(place, _filePath, LogHeader());
    if (!written.empty())
        VDEBUG_LOG_WARNING(fmt::format("{}Making backup file ({})", LogHeader(), written));
}

void FileSystemPersistenceProvider::DeleteData()
{
    // An open descriptor would keep the deleted file's content on disk until it is closed.
    CloseCachedFile();
    DeleteData(_filePath);
}

void FileSystemPersistenceProvider::Dispose() { CloseCachedFile(); }

std::string FileSystemPersistenceProvider::LogHeader() const
{
    return Core::LogHeader::For<FileSystemPersistenceProvider>() + "(" + _filePath + ") ";
}

void FileSystemPersistenceProvider::DeleteData(const std::string& filePath)
{
    std::error_code code;
    // Removing a file that does not exist sets no error, so deleting twice is not a failure.
    std::filesystem::remove(filePath, code);
    if (code)
        throw Engine::IOException(fmt::format("Could not delete '{}': {}", filePath, code.message()));
}

bool FileSystemPersistenceProvider::Exists(const std::string& filePath) { return StoredText::FileExists(filePath); }

void FileSystemPersistenceProvider::CloseCachedFile()
{
    if (_cachedFile >= 0)
        ::close(_cachedFile);
    // -1 marks that no file is open, so a repeated call closes nothing.
    _cachedFile = -1;
}

int FileSystemPersistenceProvider::CachedFile()
{
    struct stat atPath{};
    if (::stat(_filePath.c_str(), &atPath) != 0)
        ThrowReadError(_filePath, errno);
    // Device and inode together identify a file, so a match means that the path still leads to the
    // file already open.
    if (_cachedFile >= 0 && atPath.st_dev == _cachedDevice && atPath.st_ino == _cachedInode)
        return _cachedFile;
    CloseCachedFile();
    const int file = ::open(_filePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        ThrowReadError(_filePath, errno);
    // The identity is taken from the opened descriptor and not from atPath, since the path may
    // have been given another file between stat and open.
    struct stat opened{};
    if (::fstat(file, &opened) != 0)
    {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(file);
        ThrowReadError(_filePath, error);
    }
    // Stored only once every step has succeeded; after a failure the descriptor stays -1 and the
    // next Load tries again.
    _cachedFile = file;
    _cachedDevice = opened.st_dev;
    _cachedInode = opened.st_ino;
    return _cachedFile;
}

} // namespace Vesk::Saving::PersistenceProviders
