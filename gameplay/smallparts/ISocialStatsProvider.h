#pragma once

#include <cstdint>

namespace Cogfront
{

/// The share of other players the player beats in a world, shown after a level.
class ISocialStatsProvider
{
public:
    virtual ~ISocialStatsProvider() = default;
    /// A share in (0, 1).
    virtual float GetBetterThanPercentageOfPlayersForWorld(int32_t worldIndex) = 0;
};

/// A made-up share that grows with the world, drawn afresh on every call.
class FakeSocialStatsProvider final : public ISocialStatsProvider
{
public:
    /// 1 - max(0.0001, e^(r / 10 - 0.35 (worldIndex + 1))), r uniform in [0, 1].
    float GetBetterThanPercentageOfPlayersForWorld(int32_t worldIndex) override;
};

} // namespace Cogfront
