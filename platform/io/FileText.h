#pragma once

// Whole-file reads with clear error texts.

#include <filesystem>
#include <string>

namespace Engine
{

/// Reads a whole file (bytes as they are) into text. On failure text is empty and error reads
/// "Could not read '<path>': <reason>".
bool TryReadAllText(const std::filesystem::path& path, std::string& text, std::string& error);

/// Reads a whole file, or throws IOException with the message TryReadAllText gives.
std::string ReadAllText(const std::filesystem::path& path);

} // namespace Engine
