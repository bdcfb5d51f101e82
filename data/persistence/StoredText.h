#pragma once

// Stored bytes as text: what every save reader does with a file's content.

#include <filesystem>
#include <string>

namespace Vesk::Saving::StoredText
{

/// The UTF-8 text of stored bytes. A byte-order mark at the start decides the encoding (UTF-8, UTF-16 or
/// UTF-32, either byte order) and is dropped; without one the bytes are UTF-8. Ill-formed parts become U+FFFD.
std::string Decode(std::string bytes);

/// Reads a whole file as Decode gives it, or throws IOException ("Could not read '<path>': <reason>").
std::string ReadFile(const std::filesystem::path& path);

/// True when a file (or anything else) is at path; false for a missing one. IOException when the system
/// cannot tell (a folder on the way that may not be read).
bool FileExists(const std::filesystem::path& path);

} // namespace Vesk::Saving::StoredText
