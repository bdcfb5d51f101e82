#include "platform/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <mutex>
#include <set>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{
namespace
{

std::mutex& InjectorMutex()
{
    static std::mutex mutex;
    return mutex;
}

AtomicFile::FaultInjector& Injector()
{
    static AtomicFile::FaultInjector injector;
    return injector;
}

bool Injected(AtomicWriteStep step)
{
    std::lock_guard lock(InjectorMutex());
    return Injector() && Injector()(step);
}

// A temporary file is named "<target>" + TEMPORARY_MARK + "<process id>-<counter>", both in plain decimal.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path)
{
    static std::atomic<uint64_t> counter{0};
    std::filesystem::path temporary = path;
    temporary += fmt::format("{}{}-{}", TEMPORARY_MARK, static_cast<long>(::getpid()), counter.fetch_add(1));
    return temporary;
}

// The temporaries this process is writing now: a concurrent write of the same target must not remove them.
// Leftovers come only from earlier processes, so each target's folder is looked through once per process.
struct WritesInFlight
{
    std::mutex Mutex;
    std::set<std::filesystem::path> Paths;
    std::set<std::filesystem::path> CleanedTargets;
};

WritesInFlight& InFlight()
{
    static WritesInFlight inFlight;
    return inFlight;
}

class InFlightEntry
{
public:
    explicit InFlightEntry(std::filesystem::path path) : _path(std::move(path))
    {
        std::lock_guard lock(InFlight().Mutex);
        InFlight().Paths.insert(_path);
    }
    ~InFlightEntry()
    {
        std::lock_guard lock(InFlight().Mutex);
        InFlight().Paths.erase(_path);
    }
    InFlightEntry(const InFlightEntry&) = delete;
    InFlightEntry& operator=(const InFlightEntry&) = delete;

private:
    std::filesystem::path _path;
};

// A decimal number exactly as fmt writes it: digits only, no sign, no leading zero.
template <class N> bool ParseDecimal(std::string_view text, N& value)
{
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return false;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

// The process id of a temporary of `targetName`, when `fileName` is exactly one.
bool TryGetTemporaryWriter(std::string_view fileName, std::string_view targetName, pid_t& writer)
{
    if (fileName.size() <= targetName.size() + TEMPORARY_MARK.size() || !fileName.starts_with(targetName))
        return false;
    std::string_view rest = fileName.substr(targetName.size());
    if (!rest.starts_with(TEMPORARY_MARK))
        return false;
    rest.remove_prefix(TEMPORARY_MARK.size());
    const size_t dash = rest.find('-');
    uint64_t counter = 0;
    return dash != std::string_view::npos && ParseDecimal(rest.substr(0, dash), writer) && writer > 0 &&
           ParseDecimal(rest.substr(dash + 1), counter);
}

bool ProcessIsAlive(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

// Removes the temporaries a crashed write of `path` left behind, at its first write in this process: only regular
// files named exactly as this writer names them, not being written by this process and not owned by a process that
// still runs. Best effort.
void RemoveStaleTemporaries(const std::filesystem::path& path)
{
    const std::string targetName = path.filename().string();
    if (targetName.empty())
        return;
    {
        std::lock_guard lock(InFlight().Mutex);
        if (!InFlight().CleanedTargets.insert(path).second)
            return;
    }
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    const pid_t self = ::getpid();
    for (const std::filesystem::directory_entry& entry : entries)
    {
        pid_t writer = 0;
        if (!TryGetTemporaryWriter(entry.path().filename().string(), targetName, writer))
            continue;
        if (entry.is_symlink(error) || !entry.is_regular_file(error))
            continue;
        // An id of this process may be an earlier one's, reused: only the writes in flight are this run's own.
        if (writer != self && ProcessIsAlive(writer))
            continue;
        std::lock_guard lock(InFlight().Mutex);
        if (InFlight().Paths.count(entry.path()) == 0)
            std::filesystem::remove(entry.path(), error);
    }
}

// Flushes the folder entry of a rename to disk; best effort, since some file systems refuse it.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool WriteAtomically(const std::filesystem::path& path, const char* data, size_t size, std::string& error,
                     mode_t mode = 0644)
{
    error.clear();
    RemoveStaleTemporaries(path);
    const std::filesystem::path temporary = TemporaryPathFor(path);
    const InFlightEntry inFlight(temporary);
    auto fail = [&](AtomicWriteStep step, int errorNumber, bool injected) {
        error = fmt::format("Could not write '{}': {}: {}", path.string(), AtomicFile::StepDescription(step),
                            injected ? "injected failure" : std::strerror(errorNumber));
        return false;
    };

    if (Injected(AtomicWriteStep::CreateTemporary))
        return fail(AtomicWriteStep::CreateTemporary, 0, true);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return fail(AtomicWriteStep::CreateTemporary, errno, false);
    // The process's umask only narrows the mode: an owner-only file must not depend on it.
    if (mode != 0644 && ::fchmod(descriptor, mode) != 0)
    {
        const int modeError = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return fail(AtomicWriteStep::CreateTemporary, modeError, false);
    }

    auto abandon = [&](AtomicWriteStep step, int errorNumber, bool injected) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return fail(step, errorNumber, injected);
    };

    if (Injected(AtomicWriteStep::Write))
        return abandon(AtomicWriteStep::Write, 0, true);
    size_t written = 0;
    while (written < size)
    {
        const ssize_t count = ::write(descriptor, data + written, size - written);
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            return abandon(AtomicWriteStep::Write, errno, false);
        }
        written += static_cast<size_t>(count);
    }

    if (Injected(AtomicWriteStep::Flush))
        return abandon(AtomicWriteStep::Flush, 0, true);
    if (::fsync(descriptor) != 0)
        return abandon(AtomicWriteStep::Flush, errno, false);
    if (::close(descriptor) != 0)
    {
        const int closeError = errno;
        ::unlink(temporary.c_str());
        return fail(AtomicWriteStep::Flush, closeError, false);
    }

    const bool renameInjected = Injected(AtomicWriteStep::Rename);
    if (renameInjected || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return fail(AtomicWriteStep::Rename, renameError, renameInjected);
    }
    SyncFolder(path.parent_path());
    return true;
}

} // namespace

const char* AtomicFile::StepDescription(AtomicWriteStep step)
{
    switch (step)
    {
    case AtomicWriteStep::CreateTemporary:
        return "creating the temporary file failed";
    case AtomicWriteStep::Write:
        return "writing the temporary file failed";
    case AtomicWriteStep::Flush:
        return "flushing the temporary file to disk failed";
    case AtomicWriteStep::Rename:
        return "replacing the file failed";
    }
    return "unknown step failed";
}

bool AtomicFile::TryWriteAllText(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    return WriteAtomically(path, text.data(), text.size(), error);
}

bool AtomicFile::TryWriteOwnerOnlyText(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    return WriteAtomically(path, text.data(), text.size(), error, 0600);
}

void AtomicFile::WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    std::string error;
    if (!TryWriteAllText(path, text, error))
        throw IOException(error);
}

bool AtomicFile::TryWriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error)
{
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

void AtomicFile::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::string error;
    if (!TryWriteAllBytes(path, bytes, error))
        throw IOException(error);
}

void AtomicFile::SetFaultInjector(FaultInjector injector)
{
    std::lock_guard lock(InjectorMutex());
    Injector() = std::move(injector);
}

} // namespace Engine
