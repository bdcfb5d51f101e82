#include "utils/helpers/FileHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/Utf8.h"

namespace Vesk::Utils::Helpers::FileHelper
{

namespace
{

void LogError(const std::string& message) { VDEBUG_LOG_ERROR("[FileHelper] " + message); }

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

// Code units of `width` bytes in the given byte order.
uint32_t Unit(const std::string& bytes, size_t offset, size_t width, bool bigEndian)
{
    uint32_t unit = 0;
    for (size_t i = 0; i < width; ++i)
    {
        const auto byte = static_cast<uint8_t>(bytes[offset + (bigEndian ? i : width - 1 - i)]);
        unit = (unit << 8) | byte;
    }
    return unit;
}

std::string FromUtf16(const std::string& bytes, size_t start, bool bigEndian)
{
    std::string text;
    for (size_t offset = start; offset + 1 < bytes.size(); offset += 2)
    {
        uint32_t unit = Unit(bytes, offset, 2, bigEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && offset + 3 < bytes.size())
        {
            const uint32_t low = Unit(bytes, offset + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                offset += 2;
            }
        }
        const bool loneSurrogate = unit >= 0xD800 && unit <= 0xDFFF;
        Engine::AppendUtf8(text, loneSurrogate ? Engine::REPLACEMENT_CHARACTER : static_cast<char32_t>(unit));
    }
    if ((bytes.size() - start) % 2 != 0)
        Engine::AppendUtf8(text, Engine::REPLACEMENT_CHARACTER);
    return text;
}

std::string FromUtf32(const std::string& bytes, bool bigEndian)
{
    std::string text;
    for (size_t offset = 4; offset + 3 < bytes.size(); offset += 4)
    {
        const uint32_t unit = Unit(bytes, offset, 4, bigEndian);
        const bool valid = unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF);
        Engine::AppendUtf8(text, valid ? static_cast<char32_t>(unit) : Engine::REPLACEMENT_CHARACTER);
    }
    if (bytes.size() % 4 != 0)
        Engine::AppendUtf8(text, Engine::REPLACEMENT_CHARACTER);
    return text;
}

// The text of the file's bytes, after the byte-order mark it starts with.
std::string Decode(const std::string& bytes)
{
    const auto startsWith = [&bytes](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xFF\xFE\x00\x00"sv))
        return FromUtf32(bytes, false);
    if (startsWith("\x00\x00\xFE\xFF"sv))
        return FromUtf32(bytes, true);
    if (startsWith("\xEF\xBB\xBF"sv))
        return Engine::SanitizeUtf8(std::string_view(bytes).substr(3));
    if (startsWith("\xFF\xFE"sv))
        return FromUtf16(bytes, 2, false);
    if (startsWith("\xFE\xFF"sv))
        return FromUtf16(bytes, 2, true);
    return Engine::SanitizeUtf8(bytes);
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
    data.reset();
    std::string reason;
    if (!IsUsable(path, reason))
    {
        LogError("Could not load '" + path.string() + "': " + reason);
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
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
    data = Decode(bytes);
    return true;
}

std::exception_ptr IsFileLocked(const std::filesystem::path& filepath)
{
    const std::string shown = filepath.string();
    std::string reason;
    if (!IsUsable(filepath, reason))
        return std::make_exception_ptr(Engine::IOException(reason));
    Descriptor file{::open(filepath.c_str(), O_RDONLY | O_CLOEXEC)};
    const int openError = errno;
    struct stat info{};
    const bool isFolder = file.value >= 0 && ::fstat(file.value, &info) == 0 && S_ISDIR(info.st_mode);
    if ((file.value < 0 && (openError == EACCES || openError == EPERM)) || isFolder)
    {
        VDEBUG_LOG_ERROR("Unauthorized file access!");
        return std::make_exception_ptr(Engine::IOException("Access to the path '" + shown + "' is denied."));
    }
    if (file.value < 0 && (openError == ENOENT || openError == ENOTDIR))
    {
        VDEBUG_LOG_ERROR("File not found! Filepath: " + shown);
        return std::make_exception_ptr(Engine::IOException("Could not find file '" + shown + "'."));
    }
    if (file.value < 0)
        return std::make_exception_ptr(
            Engine::IOException("Could not open '" + shown + "': " + std::string(std::strerror(openError))));
    if (::flock(file.value, LOCK_EX | LOCK_NB) != 0)
        return std::make_exception_ptr(Engine::IOException("The process cannot access the file '" + shown +
                                                           "' because it is being used by another process."));
    ::flock(file.value, LOCK_UN);
    return nullptr;
}

bool ArePathsEqual(const std::filesystem::path& path1, const std::filesystem::path& path2)
{
    if (path1.empty() || path2.empty())
        return path1.empty() && path2.empty();
    const auto full = [](const std::filesystem::path& path) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(path, error);
        return Engine::Utf8ToUpper((error ? path : absolute).lexically_normal().string());
    };
    return full(path1) == full(path2);
}

} // namespace Vesk::Utils::Helpers::FileHelper
