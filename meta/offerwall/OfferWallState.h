#pragma once

#include <cstdint>

namespace Cogfront::Entities::OfferWall
{

/// The offer-wall button's look; the member names are the multi-state ids.
enum class OfferWallState : int32_t
{
    Unavailable = 0,
    Ready = 1,
    Opened = 2,
};

/// The member name ("Ready").
const char* ToString(OfferWallState state);

} // namespace Cogfront::Entities::OfferWall
