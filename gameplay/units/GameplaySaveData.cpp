/*
 * Keeps the player's units in the save tree and brings the list into a usable state at load.
 * `LoadRoutine` takes the save data from its variable, or makes a fresh one, then repairs the
 * loaded entries and only afterwards adds entries for configured units, so a unit whose broken
 * entry was dropped can get a new one. List membership and node registration go together: code
 * that adds or removes a unit also registers or unregisters it.
 */
#include "gameplay/units/GameplaySaveData.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/globaldata/GlobalData.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/units/PlayerUnitsConfig.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Saving::Dirty::DirtyFlag;

void GameplaySaveData::Initialize()
{
    APersistentSaveRoot::Initialize();
    for (const auto& unit : _playerUnits)
        if (unit)
            RegisterNode(unit.get());
}

void GameplaySaveData::Dispose()
{
    // Units are unlinked before the base disposes, the reverse of the order in `Initialize`.
    for (const auto& unit : _playerUnits)
        if (unit)
            UnregisterNode(unit.get());
    APersistentSaveRoot::Dispose();
}

void GameplaySaveData::InitializeUnitsSaveData(const std::vector<PlayerUnitRecord>& records)
{
    bool created = false;
    for (const PlayerUnitRecord& record : records)
    {
        if (!record.UnitDefinition)
            continue;
        // Entries match by save ID, not by object. The scan also sees entries appended earlier in
        // this call, so of two records with the same ID only the first makes an entry.
        bool found = false;
        for (const auto& unit : _playerUnits)
            if (unit && unit->Definition() && unit->Definition()->SaveID() == record.UnitDefinition->SaveID())
            {
                found = true;
                break;
            }
        if (found)
            continue;
        // Level 0 means locked: with a start level of 3, a unit unlocked by default gets 3 and any
        // other gets 0.
        auto unit =
            Engine::MakeObject<UnitInstance>(record.UnitDefinition, record.IsUnlockedByDefault ? record.StartLevel : 0);
        _playerUnits.push_back(unit);
        // `Initialize` links only the units present when it runs, so an entry added here has to be
        // linked here.
        RegisterNode(unit.get());
        created = true;
    }
    if (created)
        SetDirty(DirtyFlag::OnEndOfFrame);
}

bool GameplaySaveData::RepairLoadedUnits()
{
    bool changed = false;
    // The index advances only past kept entries. In [A, bad, C] the erase at 1 moves C to 1, where
    // it is checked next; logged indices therefore refer to the already shortened list.
    for (size_t index = 0; index < _playerUnits.size();)
    {
        // This refers to the slot in the vector, so logging and unlinking must come before the
        // erase, which shifts or ends that slot.
        const Engine::Ptr<UnitInstance>& unit = _playerUnits[index];
        if (!unit || !unit->Definition() || !unit->Definition()->IsValid())
        {
            const std::string id = unit && unit->Definition() ? unit->Definition()->SaveID() : std::string();
            VDEBUG_LOG_ERROR(LogHeader::For<GameplaySaveData>() + "Saved \"PlayerUnits\"[" + std::to_string(index) +
                             "] names no unit definition" + (id.empty() ? std::string() : " ('" + id + "')") +
                             " - dropped");
            if (unit)
                UnregisterNode(unit.get());
            _playerUnits.erase(_playerUnits.begin() + static_cast<std::ptrdiff_t>(index));
            changed = true;
            continue;
        }
        if (unit->Level() < 0)
        {
            VDEBUG_LOG_ERROR(LogHeader::For<GameplaySaveData>() + "Saved \"Level\" " + std::to_string(unit->Level()) +
                             " of '" + unit->Definition()->SaveID() + "' is negative - using 0 (locked)");
            unit->SetLevel(0);
            changed = true;
        }
        ++index;
    }
    if (changed)
        SetDirty(DirtyFlag::OnEndOfFrame);
    return changed;
}

void GameplaySaveData::DescribeJson(Vesk::Serialization::JsonDescription<GameplaySaveData>& json)
{
    json.Base<APersistentSaveRoot>();
    json.Member("PlayerUnits", &GameplaySaveData::_playerUnits).Replace();
}

const std::vector<Engine::Ptr<UnitInstance>>& GameplaySaveDataManager::PlayerUnits() const
{
    // Gives callers a valid empty list to refer to while no save data is held.
    static const std::vector<Engine::Ptr<UnitInstance>> none;
    return _saveData ? _saveData->PlayerUnits() : none;
}

bool GameplaySaveDataManager::IsUnitUnlocked(const AUnitDefinition* unit) const
{
    // Compares definitions by address, unlike the save ID match used when entries are created.
    for (const auto& entry : PlayerUnits())
        if (entry && entry->Definition().get() == unit && entry->Level() > 0)
            return true;
    return false;
}

void GameplaySaveDataManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_SaveData", m_SaveData);
}

Engine::Task<> GameplaySaveDataManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (m_SaveData)
        _saveData = m_SaveData->GetValue();
    if (!_saveData)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<GameplaySaveDataManager>() +
                         "No '_SaveData': the player's units start fresh and are not saved");
        _saveData = Engine::MakeObject<GameplaySaveData>();
    }
    // Balanced by `PopReferenceCount` in `OnDestroy`.
    _saveData->PushReferenceCount();
    _saveData->RepairLoadedUnits();
    const auto globalData = GameplayGlobalData::Instance();
    if (Engine::IsAlive(globalData) && globalData->PlayerUnitsConfig())
        _saveData->InitializeUnitsSaveData(globalData->PlayerUnitsConfig()->Records());
    if (progress)
        progress(1.0f);
    co_return;
}

void GameplaySaveDataManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::Data::GlobalData));
}

void GameplaySaveDataManager::OnDestroy()
{
    // The held save data links back to its variable; released here so the two do not keep each other.
    if (_saveData)
        _saveData->PopReferenceCount();
    ALoadableServiceManager::OnDestroy();
}

} // namespace Cogfront
