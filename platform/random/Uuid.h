#pragma once

// Random identifiers from the operating system's random source, never from the engine's seeded generator: every
// install must draw its own.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Engine
{

class Uuid
{
public:
    /// Fills `bytes` from the random-bytes source in use.
    using BytesSource = std::function<void(std::span<uint8_t> bytes)>;

    Uuid() = delete;

    /// A new random version-4 UUID as 36 characters: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and
    /// 12, separated by hyphens.
    static std::string NewV4();
    /// The version-4 text form of 16 bytes (version and variant bits set over them).
    static std::string FormatV4(std::span<const uint8_t, 16> bytes);
    /// Puts `source` in place of the operating system's random source; none goes back to it.
    static void SetBytesSource(BytesSource source);
};

} // namespace Engine
