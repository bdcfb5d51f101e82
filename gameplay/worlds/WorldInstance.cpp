/*
 * Joins a world's definition with its saved progress and answers which mission is next. Progress
 * is read and written through one save record, fetched on first need and then kept. Completing a
 * mission goes through the same setter as a direct change, so listeners are told either way.
 */
#include "gameplay/worlds/WorldInstance.h"

#include <algorithm>

#include "gameplay/level/LevelInstance.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldProgressSaveData.h"
#include "gameplay/worlds/WorldSaveData.h"

namespace Cogfront
{

WorldInstance::WorldInstance(Engine::Ptr<WorldDefinition> definition, int32_t worldIndex,
                             Engine::Ptr<WorldProgressSaveData> progressSaveData)
    : _Definition(std::move(definition)), _worldIndex(worldIndex), _progressSaveData(std::move(progressSaveData))
{
}

bool WorldInstance::IsUnlocked() const
{
    // With world 2 as the highest completed, index 3 is unlocked and index 4 is not.
    return static_cast<int64_t>(_progressSaveData->HighestCompletedWorldIndex()) + 1 >= _worldIndex;
}

int32_t WorldInstance::CompletedMissions() { return SaveData().CompletedMissions(); }

void WorldInstance::SetCompletedMissions(int32_t count)
{
    SaveData().SetCompletedMissions(count);
    // Dispatched after the store, so listeners that read the count see the new value.
    _onDataChanged.Dispatch();
}

int32_t WorldInstance::CurrentMissionIndex()
{
    const int32_t missionCount = TotalMissionCount();
    if (missionCount <= 0)
        return -1;
    // With 5 missions, a count of 5 gives index 4.
    return std::clamp(CompletedMissions(), 0, missionCount - 1);
}

int32_t WorldInstance::TotalMissionCount() const { return _Definition ? _Definition->MissionCount() : 0; }

void WorldInstance::RecordMissionCompleted(int32_t missionIndex)
{
    // The INT32_MAX test keeps the addition below from overflowing.
    if (missionIndex < CompletedMissions() || missionIndex == INT32_MAX)
        return;
    SetCompletedMissions(missionIndex + 1);
}

Engine::Ptr<LevelInstance> WorldInstance::CreateLevelInstance(int32_t missionIndex, int32_t missionRank)
{
    return Engine::MakeObject<LevelInstance>(SharedAs<WorldInstance>(), missionIndex, missionRank);
}

WorldSaveData& WorldInstance::SaveData()
{
    if (!_worldSaveData)
        _worldSaveData = _progressSaveData->GetOrCreateWorldSaveData(_worldIndex, _Definition.get());
    return *_worldSaveData;
}

} // namespace Cogfront
