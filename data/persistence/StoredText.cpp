/*
 * Turns stored bytes into UTF-8 text, with ReadFile passing what it reads through Decode, and
 * tells a missing file from one that cannot be checked.
 */
#include "data/persistence/StoredText.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/text/TextDecoding.h"

namespace Vesk::Saving::StoredText
{

std::string Decode(std::string bytes) { return Engine::DecodeText(std::move(bytes)); }

std::string ReadFile(const std::filesystem::path& path)
{
    std::string bytes;
    std::string error;
    if (!Engine::TryReadAllText(path, bytes, error))
        throw Engine::IOException(error);
    return Decode(std::move(bytes));
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    // A missing name and a path below a plain file both count as absent. Other errors throw, so an
    // unreachable save is not taken for no save.
    if (code && code != std::errc::no_such_file_or_directory && code != std::errc::not_a_directory)
        throw Engine::IOException(fmt::format("Could not read '{}': {}", path.string(), code.message()));
    return std::filesystem::exists(status);
}

} // namespace Vesk::Saving::StoredText
