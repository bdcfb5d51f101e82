#pragma once

#include <cstdint>

namespace Entities::Audio
{

/// The two volumes the game keeps.
enum class VolumeType : int32_t
{
    Music = 0,
    Effects = 1,
};

} // namespace Entities::Audio
