#pragma once

#include <cstdint>
#include <vector>

#include "liveops/seasons/ASeasonModule.h"
#include "liveops/seasons/SeasonModules.h"

namespace Vesk::Seasonality
{

class BattlePassSeasonModule;

/// Which grouped pass is active, saved with the season (a module identifier reference).
class MultiBattlePassSeasonModuleSaveData final : public ASeasonModuleSaveData
{
public:
    const Engine::Ptr<SeasonModuleID>& CurrentActiveBattlePassModule() const { return _currentActiveBattlePassModule; }
    void SetCurrentActiveBattlePassModule(Engine::Ptr<SeasonModuleID> id);

    static void DescribeJson(Serialization::JsonDescription<MultiBattlePassSeasonModuleSaveData>& json);

private:
    Engine::Ptr<SeasonModuleID> _currentActiveBattlePassModule;
};

/// Groups several battle passes of one season of which exactly one, the active one, takes points; initialised
/// after the passes.
class MultiBattlePassSeasonModule final : public UniqueSeasonModule
{
public:
    int32_t InitPriority() const override { return 1000; }
    const std::vector<Engine::Ptr<SeasonModuleID>>& BattlePassModules() const { return m_BattlePassModules; }
    void SetBattlePassModules(std::vector<Engine::Ptr<SeasonModuleID>> ids) { m_BattlePassModules = std::move(ids); }

    Engine::Ptr<MultiBattlePassSeasonModuleSaveData> SaveData();
    /// The listed passes of the season, in order; identifiers without a pass are left out.
    std::vector<Engine::Ptr<BattlePassSeasonModule>> GetBattlePassModules() const;
    Engine::Ptr<SeasonModuleID> GetActiveBattlePassModule();
    /// Saves the identifier as active and lets only that pass take points.
    void SetActiveBattlePassModule(const Engine::Ptr<SeasonModuleID>& id);
    void SetDisplayedBattlePassModule(const Engine::Ptr<SeasonModuleID>& id) { _displayedPassChanged.Dispatch(id); }
    bool HasUnclaimedRewards() const;

    Engine::Signal<Engine::Ptr<SeasonModuleID>>& SignalOnActivePassChanged() { return _activePassChanged; }
    Engine::Signal<Engine::Ptr<SeasonModuleID>>& SignalOnDisplayedPassChanged() { return _displayedPassChanged; }

    /// Saves the first listed pass as active when none is, then activates the saved one.
    void Initialize() override;

    /// Reads the unique module's fields and "_BattlePassModules".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<MultiBattlePassSeasonModule>& json);

private:
    std::vector<Engine::Ptr<SeasonModuleID>> m_BattlePassModules;
    Engine::Ptr<MultiBattlePassSeasonModuleSaveData> _saveData;
    Engine::Signal<Engine::Ptr<SeasonModuleID>> _activePassChanged;
    Engine::Signal<Engine::Ptr<SeasonModuleID>> _displayedPassChanged;
};

} // namespace Vesk::Seasonality
