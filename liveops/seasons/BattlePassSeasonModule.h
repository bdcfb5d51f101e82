#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "liveops/seasons/BattlePassEvents.h"
#include "liveops/seasons/BattlePassSeasonModuleSaveData.h"
#include "liveops/seasons/BattlePassSeasonTemplate.h"
#include "liveops/seasons/BattlePassTrack.h"
#include "liveops/seasons/SeasonModules.h"
#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/unlockables/IRequirement.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Vesk::VisualPresets
{
class VisualPresetDefinition;
}

namespace Vesk::Seasonality
{

struct PassData;

/// A battle pass: points earned in the season climb tiers, each holding a reward on every track; beyond the last
/// track tier a bonus bank pays its bonus per tier. The season's copy shares the authored template and tracks.
class BattlePassSeasonModule final : public UniqueSeasonModule
{
public:
    using TrackPtr = Engine::Ptr<BattlePassTrackDefinition>;
    using RewardPtr = Engine::Ptr<Rewards::Interface::IRewardInstance>;
    using MultiRewardPtr = Engine::Ptr<Rewards::MultiRewardInstance>;
    using TrackList = std::vector<TrackPtr>;

    BattlePassSeasonModule();
    ~BattlePassSeasonModule() override;

    const Engine::Ptr<BattlePassSeasonTemplate>& Template() const { return m_Template; }
    void SetTemplate(Engine::Ptr<BattlePassSeasonTemplate> battlePassTemplate)
    {
        m_Template = std::move(battlePassTemplate);
    }
    const std::vector<Engine::Ptr<BattlePassTrackRecord>>& Tracks() const { return m_Tracks; }
    void SetTracks(std::vector<Engine::Ptr<BattlePassTrackRecord>> tracks) { m_Tracks = std::move(tracks); }
    BattlePassClaimMode DefaultClaimMode() const { return m_DefaultClaimMode; }
    void SetDefaultClaimMode(BattlePassClaimMode mode) { m_DefaultClaimMode = mode; }
    const Engine::Ptr<VisualPresets::VisualPresetDefinition>& VisualBundle() const { return m_VisualBundle; }
    const Engine::Ptr<Unlockables::IRequirement>& UnlockRequirement() const { return m_UnlockRequirement; }
    void SetUnlockRequirement(Engine::Ptr<Unlockables::IRequirement> requirement)
    {
        m_UnlockRequirement = std::move(requirement);
    }
    Modifiers::FloatModifiableVariable& PointsMultiplierVariable() { return _pointsMultiplierVariable; }

    bool PointListenersActive() const { return _pointController && _pointController->IsActive(); }
    void SetPointListenersActive(bool active);

    /// The season's data of this pass, made on first use; none without a parent season or identifier.
    Engine::Ptr<BattlePassSeasonModuleSaveData> SaveData();
    int32_t CurrentTier() const { return _currentTier; }
    int32_t MaxTrackTier() const;
    int32_t CumulativeProgressPoints();
    /// The points inside the current tier.
    int32_t ProgressPoints();
    /// The points of the current step: its entry below the last track tier, the bank's per tier from there on.
    int32_t RequiredPoints() const;
    int32_t BonusBankRequiredPoints() const;
    int32_t BonusBankTiers() const;
    int32_t BonusBankClaimedCount();
    /// The requirement's answer; true without one.
    bool IsBattlePassUnlocked() const;
    bool HasSeen();
    void SetHasSeen(bool seen);
    void MarkAsSeen() { SetHasSeen(true); }

    Engine::Signal<int32_t, int32_t>& ProgressPointsChanged() { return _progressPointsChanged; }
    Engine::Signal<int32_t, int32_t>& TierLevelUp() { return _tierLevelUp; }
    Engine::Signal<int32_t, TrackPtr>& TierRewardClaimed() { return _tierRewardClaimed; }
    Engine::Signal<TrackPtr>& TrackUnlocked() { return _trackUnlocked; }

    /// The total needed to reach `tier` (the bank's steps counted above the track tiers).
    int64_t GetCumulativeRequiredPoints(int32_t tier) const;
    bool IsTrackUnlocked(const BattlePassTrackDefinition* track);
    /// False when already unlocked; otherwise unlocks, dispatches TrackUnlocked and claims when Auto.
    bool TryUnlockTrack(const TrackPtr& track);
    /// A track that is not UnlockedByDefault is unlocked.
    bool IsAnyTrackPurchased();
    /// The unlocked track of the records with the greatest index (the first of equal ones); none when none is.
    TrackPtr GetHighestUnlockedTrack();
    const BattlePassTrackData* TryGetTrackData(const BattlePassTrackDefinition* track);

    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> GetCurrentTierSkipCost() const;
    /// Below the top tier: adds the points of the whole current step, without multiplier. Payment is the caller's.
    bool TrySkipTier();

    /// The handler of every listener signal: only while unlocked and active, the points times the multiplier.
    void OnAddProgressPoints(int32_t points);
    /// Adds points as they are.
    void AddProgressPoints(int32_t points);

    /// The one claim entry of views and of the automatic claims.
    bool TryClaimReward(BattlePassClaimMode mode, int32_t tier, const TrackPtr& track);
    bool TryClaimSingle(int32_t tier, const TrackPtr& track, MultiRewardPtr& receivedReward,
                        const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData);
    bool TryClaimRewardsUpToTier(int32_t tier, const TrackPtr& track, MultiRewardPtr& receivedReward,
                                 TrackList& claimedTracks,
                                 const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData);
    bool TryClaimAllRewards(MultiRewardPtr& receivedReward, TrackList& claimedTracks,
                            const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData);
    /// The reward of the tier on the track, its claimed flag from the save; none without a record for the track,
    /// an empty reward without a slot or when nothing is generated.
    RewardPtr GetTierReward(int32_t tier, const BattlePassTrackDefinition* track);
    MultiRewardPtr GetTierRewardsUpToTier(int32_t tier, const BattlePassTrackDefinition* track, bool includeClaimed);
    BattlePassTierState GetRewardState(int32_t tier, const BattlePassTrackDefinition* track);
    /// Over the tracks of the records only (data kept for a removed track shows nowhere).
    bool HasUnclaimedRewards();
    int32_t GetNumberOfUnclaimedRewards();

    bool IsBonusBankClaimable();
    /// The bonus of the highest unlocked track, once per bank tier reached and not yet paid (each a copy).
    MultiRewardPtr GetBonusBankReward();
    bool TryClaimBonusBankReward(const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData);

    void Initialize() override;
    void Terminate() override;
    void PopulateDependencies(DependencySet& dependencies) override;
    /// Shares the template, the look and the requirement, and copies the track records.
    void ShareReferencesOf(const ASeasonModule& moduleTemplate) override;

    /// Reads "_ID", "_Template", "_Tracks", "_DefaultClaimMode", "_VisualBundle" and "_UnlockRequirement".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<BattlePassSeasonModule>& json);

private:
    const BattlePassTrackRecord* FindRecord(const BattlePassTrackDefinition* track) const;
    const PassData* FindPassData() const;
    void RefreshRewardNotification();
    void RefreshSeasonNotification();
    void AttachPointSignals();
    void DetachPointSignals();
    std::string SeasonName() const;
    // Grants `reward` through the global reward claimer, whole or not at all.
    bool TryGrant(const RewardPtr& reward, const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData) const;

    Engine::Ptr<BattlePassSeasonTemplate> m_Template;
    std::vector<Engine::Ptr<BattlePassTrackRecord>> m_Tracks;
    BattlePassClaimMode m_DefaultClaimMode = BattlePassClaimMode::Single;
    Engine::Ptr<VisualPresets::VisualPresetDefinition> m_VisualBundle;
    Engine::Ptr<Unlockables::IRequirement> m_UnlockRequirement;
    Modifiers::FloatModifiableVariable _pointsMultiplierVariable{1.0f};
    std::optional<BattlePassPointController> _pointController;
    ABattlePassPointsListener::PointSignals _pointListeners;
    Engine::Ptr<BattlePassSeasonModuleSaveData> _saveData;
    int32_t _currentTier = 0;
    Engine::Signal<int32_t, int32_t> _progressPointsChanged;
    Engine::Signal<int32_t, int32_t> _tierLevelUp;
    Engine::Signal<int32_t, TrackPtr> _tierRewardClaimed;
    Engine::Signal<TrackPtr> _trackUnlocked;
};

} // namespace Vesk::Seasonality
