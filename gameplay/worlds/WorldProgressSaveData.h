#pragma once

#include <cstdint>
#include <map>

#include "data/saving/savetree/APersistentSaveRoot.h"

namespace Cogfront
{

class WorldDefinition;
class WorldSaveData;

/// The saved campaign: the current world, the highest completed world and one record per world index played.
class WorldProgressSaveData : public Vesk::Saving::SaveTree::APersistentSaveRoot
{
public:
    using WorldTable = std::map<int32_t, Engine::Ptr<WorldSaveData>>;

    /// The world played now ("currWI"); 0 in a new save.
    int32_t CurrentWorldIndex() const { return _currentWorldIndex; }
    /// Stores the index and marks the root dirty for the end of the frame.
    void SetCurrentWorldIndex(int32_t index);
    /// The highest world whose missions are all completed ("hcWI"); -1 when none.
    int32_t HighestCompletedWorldIndex() const { return _highestCompletedWorldIndex; }
    /// Stores the index and marks the root dirty for the end of the frame.
    void SetHighestCompletedWorldIndex(int32_t index);

    /// The records by world index ("worldData").
    const WorldTable& WorldData() const { return _worldSaveData; }

    /// Highest completed -1 and an empty table; the current world is left as it is.
    void WriteDefaults() override;
    /// Links every stored record as a node of this root.
    void Initialize() override;
    /// Unlinks the records, then the root's own disposal.
    void Dispose() override;

    /// The record of `worldIndex`; false with null when there is none.
    bool TryGetWorldSaveData(int32_t worldIndex, Engine::Ptr<WorldSaveData>& saveData) const;
    /// The record of `worldIndex`, made by `worldDefinition` (a fresh record without one), linked and stored, with
    /// the root marked dirty, when there is none yet.
    Engine::Ptr<WorldSaveData> GetOrCreateWorldSaveData(int32_t worldIndex, const WorldDefinition* worldDefinition);

    /// Puts saved values that no play could have written back in range, logging each one: a negative record count
    /// becomes 0, the highest completed world at most the last of the records held from world 0 on without a gap,
    /// the current world from 0 to the one after the highest completed. Answers whether anything changed.
    bool ClampLoadedValues();

    static void DescribeJson(Vesk::Serialization::JsonDescription<WorldProgressSaveData>& json);

private:
    int32_t _currentWorldIndex = 0;
    int32_t _highestCompletedWorldIndex = -1;
    WorldTable _worldSaveData;
};

} // namespace Cogfront
