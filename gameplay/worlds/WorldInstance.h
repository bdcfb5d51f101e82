#pragma once

#include <cstdint>

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Cogfront
{

class LevelInstance;
class WorldDefinition;
class WorldProgressSaveData;
class WorldSaveData;

/// One world index of the campaign at run time: its definition and its saved progress. Made only by the world
/// manager, one per index; indices that share a looping definition keep their progress apart.
class WorldInstance : public Engine::Object
{
public:
    WorldInstance(Engine::Ptr<WorldDefinition> definition, int32_t worldIndex,
                  Engine::Ptr<WorldProgressSaveData> progressSaveData);

    /// The 0-based index in the campaign.
    int32_t WorldIndex() const { return _worldIndex; }
    /// The index + 1, as shown to the player.
    int32_t WorldNumber() const { return _worldIndex + 1; }
    /// The definition; null when the group has no world for the index.
    const Engine::Ptr<WorldDefinition>& Definition() const { return _Definition; }
    /// Raised, without arguments, when the completed count changes.
    Engine::Signal<>& OnDataChanged() { return _onDataChanged; }

    /// True when the world is at most one past the highest completed world.
    bool IsUnlocked() const;
    /// The saved count of completed missions (the record is made on first use).
    int32_t CompletedMissions();
    /// Stores the count, marks the record dirty and raises OnDataChanged.
    void SetCompletedMissions(int32_t count);
    /// The mission to play: the completed count clamped to the world's missions (a completed world keeps offering
    /// its last one); -1 when the world has no mission.
    int32_t CurrentMissionIndex();
    /// The definition's mission count (0 without a definition).
    int32_t TotalMissionCount() const;
    /// Whether the world has a mission to start; a world without one (content that failed its checks) is refused.
    bool HasPlayableMission() const { return TotalMissionCount() > 0; }
    /// Counts missions up to `missionIndex` as completed when that is further than the saved count (then marks the
    /// record dirty and raises OnDataChanged); a replay of an earlier mission changes nothing.
    void RecordMissionCompleted(int32_t missionIndex);
    /// A new run of mission `missionIndex` of this world, scaled for `missionRank`.
    Engine::Ptr<LevelInstance> CreateLevelInstance(int32_t missionIndex, int32_t missionRank);

private:
    WorldSaveData& SaveData();

    Engine::Ptr<WorldDefinition> _Definition;
    int32_t _worldIndex = 0;
    Engine::Ptr<WorldProgressSaveData> _progressSaveData;
    Engine::Ptr<WorldSaveData> _worldSaveData;
    Engine::Signal<> _onDataChanged;
};

} // namespace Cogfront
