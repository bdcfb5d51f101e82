#pragma once

// Atomic file replacement: write a temporary file beside the target, flush it to disk, rename it over the target.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine
{

/// The steps of an atomic write, in order; named in error messages and by the fault injector.
enum class AtomicWriteStep
{
    CreateTemporary,
    Write,
    Flush,
    Rename,
};

/// Writes whole files so that readers see either the old content or the new, never a mix: on any failure the old
/// file stays as it was and the temporary file is removed. The parent folder must exist. Each write first removes
/// the temporary files of the same target that a crashed process left behind (those of running processes and of
/// this process's writes in flight stay); no other file is touched.
class AtomicFile
{
public:
    AtomicFile() = delete;

    /// Returns true to make the given step fail, as if the system had refused it (tests only).
    using FaultInjector = std::function<bool(AtomicWriteStep step)>;

    /// Replaces path's content with text. On failure returns false and error reads
    /// "Could not write '<path>': <what failed>: <reason>".
    static bool TryWriteAllText(const std::filesystem::path& path, std::string_view text, std::string& error);

    /// TryWriteAllText for secrets: the file is readable and writable by its owner only (0600) from its creation.
    static bool TryWriteOwnerOnlyText(const std::filesystem::path& path, std::string_view text, std::string& error);

    /// Replaces path's content with text, or throws IOException with the message TryWriteAllText gives.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);

    /// Byte form of TryWriteAllText.
    static bool TryWriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error);

    /// Byte form of WriteAllText.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    /// Installs a process-wide fault injector (tests only); an empty one switches injection off.
    static void SetFaultInjector(FaultInjector injector);

    /// Name of a step as error messages write it ("writing the temporary file").
    static const char* StepDescription(AtomicWriteStep step);
};

} // namespace Engine
