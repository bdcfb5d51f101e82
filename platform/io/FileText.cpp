/*
 * Reads files block by block through POSIX calls. TryReadAllText does the work and reports failure
 * in its result; ReadAllText turns that failure into an exception with the same text.
 */
#include "platform/io/FileText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

bool TryReadAllText(const std::filesystem::path& path, std::string& text, std::string& error)
{
    text.clear();
    error.clear();
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
    {
        error = fmt::format("Could not read '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    char buffer[65536];
    while (true)
    {
        const ssize_t count = ::read(descriptor, buffer, sizeof(buffer));
        if (count == 0)
            break;
        if (count < 0)
        {
            // A signal interrupted the read before it delivered data, so it is tried again.
            if (errno == EINTR)
                continue;
            // The message is built before the close, which may change errno.
            error = fmt::format("Could not read '{}': {}", path.string(), std::strerror(errno));
            text.clear();
            ::close(descriptor);
            return false;
        }
        // Appends by count, as a read may fill only part of the buffer and the bytes may include
        // zeros.
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(descriptor);
    return true;
}

std::string ReadAllText(const std::filesystem::path& path)
{
    std::string text;
    std::string error;
    if (!TryReadAllText(path, text, error))
        throw IOException(error);
    return text;
}

} // namespace Engine
