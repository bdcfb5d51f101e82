#pragma once

#include <cstdint>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Cogfront
{

class AfterLevelRewardsConfig;
class WorldGroup;
class WorldInstance;
class WorldProgressSaveData;
class WorldProgressSaveDataVariable;

/// The campaign's progress service: which world is current, which was completed last, one instance per world index
/// handed out on request, and the position of a mission in the whole campaign (its rank, which scales the level).
class WorldManager : public Vesk::Loader::ALoadableServiceManager<WorldManager>, public Engine::IAssetFieldReader
{
public:
    /// The saved highest completed world (-1 when none).
    int32_t HighestWorldIndexCompleted() const;
    /// Stores `index` (a negative one as -1), makes the world after it current and raises OnWorldsChanged.
    void SetHighestWorldIndexCompleted(int32_t index);
    /// The furthest world open to the player: highest completed + 1.
    int32_t HighestWorldReachedIndex() const;
    /// The loaded progress; null before the load.
    const Engine::Ptr<WorldProgressSaveData>& SaveData() const { return _saveData; }
    /// Raised, without arguments, when the current world or a world's progress changes.
    Engine::Signal<>& OnWorldsChanged() { return _onWorldsChanged; }

    /// The instance of the saved current world.
    Engine::Ptr<WorldInstance> GetCurrentWorld();
    /// Makes `world` current and raises OnWorldsChanged; nothing for null.
    void SetCurrentWorld(const Engine::Ptr<WorldInstance>& world);
    /// The instance of `index`, made (with those of every missing index below it, in order) when needed. Null
    /// (logged) for a negative index or before the load.
    Engine::Ptr<WorldInstance> GetOrCreateWorldInstance(int32_t index);
    /// The world after the current one (made when needed); true whenever there is one.
    bool TryGetNextWorld(Engine::Ptr<WorldInstance>& next);
    /// The world before the current one; false with null at world 0.
    bool TryGetPreviousWorld(Engine::Ptr<WorldInstance>& previous);
    /// The mission's 0-based position in the campaign: `missionIndex` plus the missions of every earlier world.
    int32_t GetTotalMissionIndex(int32_t worldIndex, int32_t missionIndex);
    /// The mission's 1-based position in the campaign; a mission index past the world's last mission counts as the
    /// last one, a negative world index gives 0.
    int32_t GetMissionRank(int32_t worldIndex, int32_t missionIndex);

    /// What a won mission pays ("_AfterLevelRewardsConfig").
    const Engine::Ptr<Cogfront::AfterLevelRewardsConfig>& AfterLevelRewardsConfig() const
    {
        return m_AfterLevelRewardsConfig;
    }
    void SetAfterLevelRewardsConfig(Engine::Ptr<Cogfront::AfterLevelRewardsConfig> config)
    {
        m_AfterLevelRewardsConfig = std::move(config);
    }
    /// The authored worlds ("_WorldGroup").
    const Engine::Ptr<WorldGroup>& Group() const { return m_WorldGroup; }
    void SetWorldGroup(Engine::Ptr<WorldGroup> group) { m_WorldGroup = std::move(group); }
    /// The variable the progress is saved in ("_SaveDataVariable").
    const Engine::Ptr<WorldProgressSaveDataVariable>& SaveDataVariable() const { return m_SaveDataVariable; }
    void SetSaveDataVariable(Engine::Ptr<WorldProgressSaveDataVariable> variable)
    {
        m_SaveDataVariable = std::move(variable);
    }

    /// Reads "_AfterLevelRewardsConfig", "_WorldGroup" and "_SaveDataVariable".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Takes the saved progress (and holds it), puts damaged values back in range and makes the instances of every
    /// world before the current one; completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's, and global data: the saved progress is read through the save serializer, which needs it loaded.
    void PopulateDependencies(DependencySet& dependencies) override;
    /// Lets go of the progress, then the base's teardown.
    void OnDestroy() override;

private:
    void DispatchWorldsChanged() { _onWorldsChanged.Dispatch(); }

    Engine::Ptr<Cogfront::AfterLevelRewardsConfig> m_AfterLevelRewardsConfig;
    Engine::Ptr<WorldGroup> m_WorldGroup;
    Engine::Ptr<WorldProgressSaveDataVariable> m_SaveDataVariable;
    Engine::Ptr<WorldProgressSaveData> _saveData;
    std::vector<Engine::Ptr<WorldInstance>> _worldInstances;
    Engine::Signal<> _onWorldsChanged;
};

} // namespace Cogfront
