#pragma once

#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "data/saving/savetree/APersistentSaveRoot.h"
#include "data/saving/savetree/APersistentTreeVariable.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

class AUnitDefinition;
class UnitInstance;
struct PlayerUnitRecord;

/// The gameplay state kept across runs: the player's units ("PlayerUnits"), in the order they were first made.
class GameplaySaveData : public Vesk::Saving::SaveTree::APersistentSaveRoot
{
public:
    const std::vector<Engine::Ptr<UnitInstance>>& PlayerUnits() const { return _playerUnits; }

    /// Links every loaded unit as a node of this root.
    void Initialize() override;
    /// Unlinks the units, then the root's own disposal.
    void Dispose() override;
    /// Appends an entry for every record whose unit has none (unlocked at its start level, else at 0) and marks the
    /// root dirty when it made one; existing entries stay as they are.
    void InitializeUnitsSaveData(const std::vector<PlayerUnitRecord>& records);
    /// Drops saved entries whose unit no longer exists and puts a negative level at 0 (locked), logging each one;
    /// answers whether anything changed.
    bool RepairLoadedUnits();

    static void DescribeJson(Vesk::Serialization::JsonDescription<GameplaySaveData>& json);

private:
    std::vector<Engine::Ptr<UnitInstance>> _playerUnits;
};

/// The persistent variable of the gameplay save data; a new save starts with no units.
class GameplaySaveDataVariable final : public Vesk::Saving::SaveTree::APersistentTreeVariable<GameplaySaveData>
{
protected:
    Engine::Ptr<GameplaySaveData> GetDefaultValue() override { return Engine::MakeObject<GameplaySaveData>(); }
};

/// Serves the player's units: on load every unit of the player-units configuration gets its entry.
class GameplaySaveDataManager : public Vesk::Loader::ALoadableServiceManager<GameplaySaveDataManager>,
                                public Engine::IAssetFieldReader
{
public:
    const Engine::Ptr<GameplaySaveDataVariable>& SaveDataVariable() const { return m_SaveData; }
    void SetSaveDataVariable(Engine::Ptr<GameplaySaveDataVariable> variable) { m_SaveData = std::move(variable); }
    /// The loaded save data; null before the load.
    const Engine::Ptr<GameplaySaveData>& SaveData() const { return _saveData; }
    /// The player's units; empty before the load.
    const std::vector<Engine::Ptr<UnitInstance>>& PlayerUnits() const;
    /// True when an entry of exactly `unit` has a level above 0.
    bool IsUnitUnlocked(const AUnitDefinition* unit) const;

    /// Reads "_SaveData" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Takes the saved units, repairs damaged entries and completes them from the configuration; completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's, and global data: the configuration is global data and the save is read through it.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    Engine::Ptr<GameplaySaveDataVariable> m_SaveData;
    Engine::Ptr<GameplaySaveData> _saveData;
};

} // namespace Cogfront
