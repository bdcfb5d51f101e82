#include "presentation/audio/Guid.h"

#include <fmt/format.h>

#include <random>

namespace Vesk::Audio
{

Guid Guid::NewGuid()
{
    // Not the engine's random stream: handles must not shift the game's seeded draws.
    static std::mt19937_64 generator{std::random_device{}()};
    Guid guid;
    do
    {
        guid.High = generator();
        guid.Low = generator();
    } while (guid == Guid{});
    return guid;
}

std::string Guid::ToString() const
{
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", High >> 32, (High >> 16) & 0xFFFFu, High & 0xFFFFu,
                       Low >> 48, Low & 0xFFFFFFFFFFFFull);
}

} // namespace Vesk::Audio
