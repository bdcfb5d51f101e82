/*
 * Turns the saved campaign progress into world instances and mission positions for the rest of the
 * game. LoadRoutine takes the progress object from its variable, repairs it and hands it to each
 * instance made later, so manager and instances work on the same data. Instances are created
 * lazily and in index order, and their data changes are passed on through the manager's own
 * signal. Until the load has run there is no progress, and the accessors answer with null, -1 or
 * false.
 */
#include "gameplay/worlds/WorldManager.h"

#include <algorithm>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/globaldata/GlobalData.h"
#include "gameplay/worlds/AfterLevelRewardsConfig.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldProgressSaveData.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

int32_t WorldManager::HighestWorldIndexCompleted() const
{
    return _saveData ? _saveData->HighestCompletedWorldIndex() : -1;
}

void WorldManager::SetHighestWorldIndexCompleted(int32_t index)
{
    if (!_saveData)
        return;
    // Anything below -1 becomes -1, which makes world 0 current again; an index of 2 makes world 3
    // current.
    index = std::max(index, -1);
    _saveData->SetHighestCompletedWorldIndex(index);
    _saveData->SetCurrentWorldIndex(index + 1);
    // Dispatched once, after both values are stored, so listeners never see the new completed
    // world paired with the old current one.
    _onWorldsChanged.Dispatch();
}

int32_t WorldManager::HighestWorldReachedIndex() const { return HighestWorldIndexCompleted() + 1; }

Engine::Ptr<WorldInstance> WorldManager::GetCurrentWorld()
{
    return _saveData ? GetOrCreateWorldInstance(_saveData->CurrentWorldIndex()) : nullptr;
}

void WorldManager::SetCurrentWorld(const Engine::Ptr<WorldInstance>& world)
{
    if (!world || !_saveData)
        return;
    _saveData->SetCurrentWorldIndex(world->WorldIndex());
    _onWorldsChanged.Dispatch();
}

Engine::Ptr<WorldInstance> WorldManager::GetOrCreateWorldInstance(int32_t index)
{
    if (index < 0 || !_saveData)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<WorldManager>() + "No world instance " + std::to_string(index) +
                         (_saveData ? "" : ": the world progress is not loaded"));
        return nullptr;
    }
    // A world's position in the vector is its index, so gaps are filled from the end upwards: with
    // two instances held, asking for 4 makes 2, 3 and 4.
    while (static_cast<int32_t>(_worldInstances.size()) <= index)
    {
        const auto worldIndex = static_cast<int32_t>(_worldInstances.size());
        // Without a group, or if it gives no definition, the instance is still made with a null
        // definition, which keeps the later positions aligned.
        Engine::Ptr<WorldDefinition> definition = m_WorldGroup ? m_WorldGroup->GetWorldDefinition(worldIndex) : nullptr;
        auto instance = Engine::MakeObject<WorldInstance>(std::move(definition), worldIndex, _saveData);
        instance->OnDataChanged().AddListener(
            Engine::Signal<>::Callback::Bind(this, &WorldManager::DispatchWorldsChanged));
        _worldInstances.push_back(std::move(instance));
    }
    return _worldInstances[static_cast<size_t>(index)];
}

bool WorldManager::TryGetNextWorld(Engine::Ptr<WorldInstance>& next)
{
    next = _saveData ? GetOrCreateWorldInstance(_saveData->CurrentWorldIndex() + 1) : nullptr;
    return next != nullptr;
}

bool WorldManager::TryGetPreviousWorld(Engine::Ptr<WorldInstance>& previous)
{
    const int32_t current = _saveData ? _saveData->CurrentWorldIndex() : 0;
    previous = current > 0 ? GetOrCreateWorldInstance(current - 1) : nullptr;
    return previous != nullptr;
}

int32_t WorldManager::GetTotalMissionIndex(int32_t worldIndex, int32_t missionIndex)
{
    // With 5 missions in world 0 and 7 in world 1, mission 3 of world 2 gives 3 + 5 + 7 = 15.
    int32_t total = missionIndex;
    for (int32_t index = 0; index < worldIndex; ++index)
        if (const Engine::Ptr<WorldInstance> world = GetOrCreateWorldInstance(index))
            total += world->TotalMissionCount();
    return total;
}

int32_t WorldManager::GetMissionRank(int32_t worldIndex, int32_t missionIndex)
{
    if (worldIndex < 0)
        return 0;
    const Engine::Ptr<WorldInstance> world = GetOrCreateWorldInstance(worldIndex);
    const int32_t missionCount = world ? world->TotalMissionCount() : 0;
    // With 5 missions in world 0 and 7 in world 1, mission 2 of world 1 ranks 3 + 5 = 8, and
    // mission 9 is capped to 7 + 5 = 12.
    const int32_t inWorld = missionIndex >= missionCount ? missionCount : missionIndex + 1;
    return GetTotalMissionIndex(worldIndex, 0) + inWorld;
}

void WorldManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_AfterLevelRewardsConfig", m_AfterLevelRewardsConfig);
    context.ReadReference(fields, "_WorldGroup", m_WorldGroup);
    context.ReadReference(fields, "_SaveDataVariable", m_SaveDataVariable);
}

Engine::Task<> WorldManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (!m_WorldGroup)
        VDEBUG_LOG_ERROR(LogHeader::For<WorldManager>() + "No '_WorldGroup': every world is empty");
    if (m_SaveDataVariable)
        _saveData = m_SaveDataVariable->GetValue();
    if (!_saveData)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<WorldManager>() +
                         "No '_SaveDataVariable': the world progress starts fresh and is not saved");
        _saveData = Engine::MakeObject<WorldProgressSaveData>();
        _saveData->WriteDefaults();
    }
    // This count is the one OnDestroy gives back; the two calls must stay paired.
    _saveData->PushReferenceCount();
    // Must come before any instance is made, because the current index decides how many the load
    // creates.
    _saveData->ClampLoadedValues();
    // Instances from an earlier load hold the progress object they were made with, so they are
    // dropped.
    _worldInstances.clear();
    // Asking for the last earlier world makes all those before it too: current world 3 creates 0
    // to 2, and world 3 itself follows on first request.
    if (_saveData->CurrentWorldIndex() > 0)
        GetOrCreateWorldInstance(_saveData->CurrentWorldIndex() - 1);
    if (progress)
        progress(1.0f);
    co_return;
}

void WorldManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::Data::GlobalData));
}

void WorldManager::OnDestroy()
{
    // The held progress links back to its variable; released here so the two do not keep each other.
    if (_saveData)
        _saveData->PopReferenceCount();
    ALoadableServiceManager::OnDestroy();
}

} // namespace Cogfront
