#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/IEvent.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Vesk::Seasonality
{

class BattlePassTrackDefinition;

/// How a claim picks its tiers.
enum class BattlePassClaimMode : int32_t
{
    /// One tier on one track.
    Single = 0,
    /// The unclaimed tiers up to a tier on one track.
    UpToTier = 1,
    /// The unclaimed tiers up to a tier on every track.
    UpToTierAllTracks = 2,
    /// Everything up to the current tier.
    All = 3,
    /// As All, when the pass window opens.
    UponOpen = 4,
    /// As All; a pass of this default mode claims by itself after every tier rise and track unlock.
    Auto = 5,
};

/// The mode's name ("UponOpen"); "Unknown" for another value.
std::string ToString(BattlePassClaimMode mode);

/// Triggered after every claim attempt that got past the tier and track checks.
struct BattlePassRewardClaimedEvent final : public Core::Events::IEvent
{
    std::string SeasonName;
    std::string BpType;
    std::vector<Engine::Ptr<BattlePassTrackDefinition>> BpTrack;
    int32_t Tier = 0;
    /// What was granted; empty when nothing was.
    Engine::Ptr<Rewards::MultiRewardInstance> Reward;
    std::string ClaimType;
};

/// Triggered when the bonus bank paid out.
struct BattlePassBonusBankClaimedEvent final : public Core::Events::IEvent
{
    std::string SeasonName;
    std::string BpType;
    Engine::Ptr<Rewards::MultiRewardInstance> Reward;
};

/// Triggered when a tier was skipped.
struct BattlePassTierSkippedEvent final : public Core::Events::IEvent
{
    std::string SeasonName;
    std::string BpType;
    int32_t TierOld = 0;
    int32_t TierNew = 0;
};

} // namespace Vesk::Seasonality

template <> struct Engine::EnumRange<Vesk::Seasonality::BattlePassClaimMode>
{
    static constexpr auto First = Vesk::Seasonality::BattlePassClaimMode::Single,
                          Last = Vesk::Seasonality::BattlePassClaimMode::Auto;
};
