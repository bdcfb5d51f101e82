/*
 * Makes up a share of outranked players from a world index and a random draw.
 */
#include <algorithm>
#include <cmath>

#include "gameplay/smallparts/ISocialStatsProvider.h"
#include "platform/random/Random.h"

namespace Cogfront
{

float FakeSocialStatsProvider::GetBetterThanPercentageOfPlayersForWorld(int32_t worldIndex)
{
    const float draw = Engine::Random::Value();
    // With a draw of 0, world 0 gives about 0.30 and world 1 about 0.50; the floor below caps the
    // result at 0.9999.
    const float exponent = draw / 10.0f - 0.35f * static_cast<float>(worldIndex + 1);
    return 1.0f - std::max(0.0001f, std::exp(exponent));
}

} // namespace Cogfront
