/*
 * Stores the campaign's progress and keeps its per-world records linked to the save tree. Changes
 * made through the setters or by adding a record mark the root dirty for the end of the frame. The
 * setters take indices as given; ClampLoadedValues is the step that checks the loaded values
 * against the records and each other, so it has to run before they are relied on.
 */
#include "gameplay/worlds/WorldProgressSaveData.h"

#include <algorithm>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldSaveData.h"

namespace Cogfront
{
namespace
{

using Vesk::Saving::Dirty::DirtyFlag;

// Puts `value` into [low, high], logging a value that was outside.
bool ClampSavedWorldValue(const std::string& field, int32_t& value, int32_t low, int32_t high)
{
    // std::clamp needs low <= high; the callers' bounds keep to this even with no records, when
    // they are -1 to -1 and then 0 to 0.
    const int32_t clamped = std::clamp(value, low, high);
    if (clamped == value)
        return false;
    VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<WorldProgressSaveData>() + "Saved " + field + " " +
                     std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high) +
                     " - using " + std::to_string(clamped));
    value = clamped;
    return true;
}

} // namespace

void WorldProgressSaveData::SetCurrentWorldIndex(int32_t index)
{
    _currentWorldIndex = index;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void WorldProgressSaveData::SetHighestCompletedWorldIndex(int32_t index)
{
    _highestCompletedWorldIndex = index;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void WorldProgressSaveData::WriteDefaults()
{
    _highestCompletedWorldIndex = -1;
    _worldSaveData.clear();
}

void WorldProgressSaveData::Initialize()
{
    APersistentSaveRoot::Initialize();
    // Records that came with the loaded table never passed through GetOrCreateWorldSaveData, which
    // links new ones, so they are linked here. Null entries can still be present, as
    // ClampLoadedValues is what drops them.
    for (const auto& [index, record] : _worldSaveData)
        if (record)
            RegisterNode(record.get());
}

void WorldProgressSaveData::Dispose()
{
    // Mirrors Initialize in reverse: the records are unlinked first, while the root has not yet
    // been disposed.
    for (const auto& [index, record] : _worldSaveData)
        if (record)
            UnregisterNode(record.get());
    APersistentSaveRoot::Dispose();
}

bool WorldProgressSaveData::TryGetWorldSaveData(int32_t worldIndex, Engine::Ptr<WorldSaveData>& saveData) const
{
    // A find rather than operator[], which would insert an empty entry for an unknown world. An
    // entry holding null counts as no record, so GetOrCreateWorldSaveData replaces it.
    const auto found = _worldSaveData.find(worldIndex);
    saveData = found != _worldSaveData.end() ? found->second : nullptr;
    return saveData != nullptr;
}

Engine::Ptr<WorldSaveData> WorldProgressSaveData::GetOrCreateWorldSaveData(int32_t worldIndex,
                                                                           const WorldDefinition* worldDefinition)
{
    Engine::Ptr<WorldSaveData> record;
    if (TryGetWorldSaveData(worldIndex, record))
        return record;
    record = worldDefinition != nullptr ? worldDefinition->CreateNewSaveData() : Engine::MakeObject<WorldSaveData>();
    RegisterNode(record.get());
    _worldSaveData[worldIndex] = record;
    SetDirty(DirtyFlag::OnEndOfFrame);
    return record;
}

bool WorldProgressSaveData::ClampLoadedValues()
{
    bool changed = false;
    for (auto entry = _worldSaveData.begin(); entry != _worldSaveData.end();)
    {
        if (!entry->second)
        {
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<WorldProgressSaveData>() + "Saved \"worldData\" of world " +
                             std::to_string(entry->first) + " is empty - dropped");
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            // Empty entries must be gone before the count below, or they would pass as records.
            entry = _worldSaveData.erase(entry);
            changed = true;
            continue;
        }
        int32_t completed = entry->second->CompletedMissions();
        // With INT32_MAX as the upper bound, this catches negative counts alone; a count above the
        // world's missions is left as it is.
        if (ClampSavedWorldValue("\"complMissions\" of world " + std::to_string(entry->first), completed, 0, INT32_MAX))
        {
            entry->second->SetCompletedMissions(completed);
            changed = true;
        }
        ++entry;
    }
    // Completing a world records its missions, so every world up to the highest completed one has a record: a
    // higher index than the records bear out is damage, and would make the load create that many worlds.
    int32_t recordsFromZero = 0;
    while (_worldSaveData.count(recordsFromZero) != 0)
        ++recordsFromZero;
    // With records for worlds 0, 1 and 3 the count stops at 2, so a saved 5 becomes 1.
    if (ClampSavedWorldValue("\"hcWI\"", _highestCompletedWorldIndex, -1, recordsFromZero - 1))
        changed = true;
    // Uses the highest completed index as just corrected, so the order of these two checks
    // matters: with that at 1, a saved current world of 7 becomes 2.
    if (ClampSavedWorldValue("\"currWI\"", _currentWorldIndex, 0, _highestCompletedWorldIndex + 1))
        changed = true;
    if (changed)
        SetDirty(DirtyFlag::OnEndOfFrame);
    return changed;
}

void WorldProgressSaveData::DescribeJson(Vesk::Serialization::JsonDescription<WorldProgressSaveData>& json)
{
    json.Base<APersistentSaveRoot>();
    // These keys are the names in the save data; changing one would leave values stored under the
    // old name unread.
    json.Member("currWI", &WorldProgressSaveData::_currentWorldIndex);
    json.Member("hcWI", &WorldProgressSaveData::_highestCompletedWorldIndex);
    json.Member("worldData", &WorldProgressSaveData::_worldSaveData).Replace();
}

} // namespace Cogfront
