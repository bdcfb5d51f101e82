#pragma once

#include <cstdint>
#include <string>

namespace Vesk::Audio
{

/// A 128-bit globally unique identifier: the handle of a looping sound.
struct Guid
{
    uint64_t High = 0;
    uint64_t Low = 0;

    /// A new random identifier (never the empty one).
    static Guid NewGuid();
    /// The usual 8-4-4-4-12 hexadecimal text.
    std::string ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

} // namespace Vesk::Audio
