#pragma once

#include "liveops/seasons/BattlePassTrack.h"
#include "liveops/seasons/SeasonModuleID.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "rewards/core/ARewardClaimer.h"
#include "rewards/core/ARewardInstance.h"
#include "rewards/generators/ARewardPreset.h"

namespace Vesk::Seasonality
{

class BattlePassSeasonModule;
class SeasonInstance;
class SeasonalityManager;
enum class SeasonState : int32_t;

/// The reward that unlocks a track of a battle pass; what an offer selling a premium track grants.
class BattlePassRewardInstance final : public Rewards::ARewardInstance
{
public:
    BattlePassRewardInstance() = default;
    BattlePassRewardInstance(Engine::Ptr<SeasonModuleID> battlePassID, Engine::Ptr<BattlePassTrackDefinition> track)
        : _battlePassID(std::move(battlePassID)), _track(std::move(track))
    {
    }

    const Engine::Ptr<SeasonModuleID>& BattlePassID() const { return _battlePassID; }
    const Engine::Ptr<BattlePassTrackDefinition>& Track() const { return _track; }
    /// A new unclaimed instance of the same pass and track.
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override;

private:
    Engine::Ptr<SeasonModuleID> _battlePassID;
    Engine::Ptr<BattlePassTrackDefinition> _track;
};

/// The preset of a track-unlock reward ("_BattlePassID", "_Track").
class BattlePassRewardDefinition final : public Rewards::Generators::ARewardPreset
{
public:
    const Engine::Ptr<SeasonModuleID>& BattlePassID() const { return m_BattlePassID; }
    const Engine::Ptr<BattlePassTrackDefinition>& Track() const { return m_Track; }
    void Set(Engine::Ptr<SeasonModuleID> battlePassID, Engine::Ptr<BattlePassTrackDefinition> track)
    {
        m_BattlePassID = std::move(battlePassID);
        m_Track = std::move(track);
    }

    /// Always a new instance of the pass and track.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<SeasonModuleID> m_BattlePassID;
    Engine::Ptr<BattlePassTrackDefinition> m_Track;
};

/// Claims a track-unlock reward by unlocking its track on the active pass of its identifier. A track that is
/// unlocked already counts as claimed: a store purchase delivered again must still complete.
class BattlePassRewardClaimer final : public Rewards::ARewardClaimer<BattlePassRewardInstance>
{
public:
    using ARewardClaimer::TryClaim;

    bool TryClaim(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<Rewards::ClaimResultContext>& resultContext) override;
    void Dispose() override {}
};

/// Met while the active pass of "_BattlePassID" has "_BattlePassTrack" unlocked.
class BattlePassUnlockedRequirement final : public Unlockables::ABoolRequirement
{
public:
    void Set(Engine::Ptr<SeasonModuleID> battlePassID, Engine::Ptr<BattlePassTrackDefinition> track)
    {
        m_BattlePassID = std::move(battlePassID);
        m_BattlePassTrack = std::move(track);
    }

    /// Waits for the seasonality manager, follows its season changes and the watched pass's unlocks.
    void RegisterListeners() override;
    void UnregisterListeners() override;
    bool GetValue() override;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void OnManager(const Engine::Ptr<SeasonalityManager>& manager);
    void Refresh();
    void OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state);
    void OnTrackUnlocked(Engine::Ptr<BattlePassTrackDefinition> track);
    void DetachModule();

    Engine::Ptr<SeasonModuleID> m_BattlePassID;
    Engine::Ptr<BattlePassTrackDefinition> m_BattlePassTrack;
    Engine::Weak<SeasonalityManager> _seasonalityManager;
    Engine::Weak<BattlePassSeasonModule> _module;
    bool _registered = false;
};

} // namespace Vesk::Seasonality
