#include "platform/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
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

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path)
{
    static std::atomic<uint64_t> counter{0};
    std::filesystem::path temporary = path;
    temporary += fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), counter.fetch_add(1));
    return temporary;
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

bool WriteAtomically(const std::filesystem::path& path, const char* data, size_t size, std::string& error)
{
    error.clear();
    const std::filesystem::path temporary = TemporaryPathFor(path);
    auto fail = [&](AtomicWriteStep step, int errorNumber, bool injected) {
        error = fmt::format("Could not write '{}': {}: {}", path.string(), AtomicFile::StepDescription(step),
                            injected ? "injected failure" : std::strerror(errorNumber));
        return false;
    };

    if (Injected(AtomicWriteStep::CreateTemporary))
        return fail(AtomicWriteStep::CreateTemporary, 0, true);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return fail(AtomicWriteStep::CreateTemporary, errno, false);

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
