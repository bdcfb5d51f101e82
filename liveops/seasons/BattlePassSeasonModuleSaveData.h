#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "liveops/seasons/ASeasonModule.h"
#include "liveops/seasons/BattlePassTrack.h"

namespace Vesk::Seasonality
{

class BattlePassSeasonTemplate;

/// What a season keeps of one battle pass: the points ever added, each track's unlock and claims (keys saved as
/// track references), the bonus-bank tiers paid out and whether the player has opened the pass. Every change is
/// saved at the end of the frame.
class BattlePassSeasonModuleSaveData final : public ASeasonModuleSaveData
{
public:
    using TrackDataMap = std::map<Engine::Ptr<BattlePassTrackDefinition>, BattlePassTrackData>;

    int32_t ProgressPoints() const { return _progressPoints; }
    void SetProgressPoints(int32_t points);
    const TrackDataMap& TrackData() const { return _trackData; }
    int32_t BonusBankClaimedCount() const { return _bonusBankClaimedCount; }
    void SetBonusBankClaimedCount(int32_t count);
    bool HasSeen() const { return _hasSeen; }
    void SetHasSeen(bool seen);
    int32_t MaxTier() const { return _maxTier; }

    /// New data for tracks without any (unlocked when UnlockedByDefault); a track with data becomes unlocked when
    /// it is UnlockedByDefault now and keeps its tier count.
    void InitializeTrackData(const std::vector<Engine::Ptr<BattlePassTrackDefinition>>& tracks,
                             const BattlePassSeasonTemplate& battlePassTemplate);
    bool IsTrackUnlocked(const BattlePassTrackDefinition* track) const;
    void AddUnlockedTrack(const Engine::Ptr<BattlePassTrackDefinition>& track);
    /// The track is unlocked and the tier is not recorded as claimed on it.
    bool IsTierClaimable(int32_t tier, const BattlePassTrackDefinition* track) const;
    void SetTierRewardState(int32_t tier, bool claimed, const BattlePassTrackDefinition* track);
    const BattlePassTrackData* FindTrackData(const BattlePassTrackDefinition* track) const;

    static void DescribeJson(Serialization::JsonDescription<BattlePassSeasonModuleSaveData>& json);

private:
    BattlePassTrackData* MutableTrackData(const BattlePassTrackDefinition* track);
    void MarkDirty();

    int32_t _progressPoints = 0;
    TrackDataMap _trackData;
    int32_t _bonusBankClaimedCount = 0;
    bool _hasSeen = false;
    int32_t _maxTier = 0;
};

} // namespace Vesk::Seasonality
