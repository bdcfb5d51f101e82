/*
 * Puts units into the running level and follows them until they die. The player and enemy entry
 * points choose a unit instance and pass it to SpawnUnit, which creates the object from the
 * definition's template, initialises it, hands it to the modifiers, places it, and adds it to the
 * level and the world UI before announcing it. When the unit terminates, OnUnitDied takes it out
 * of the modifiers and announces the death. A spawn that fails returns null and announces nothing.
 */
#include "gameplay/spawning/UnitSpawnerController.h"

#include <exception>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/BattlefieldPhysics.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/worldui/WorldUIComponent.h"
#include "gameplay/worldui/WorldUIController.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

namespace
{

// The service kept by the spawner while it lives, looked up again while missing (the spawner may wake first).
template <class T> const Engine::Ptr<T>& SpawnerService(Engine::Ptr<T>& kept)
{
    // The lookup writes into the caller's own field, so a service found once is reused until it is
    // no longer alive.
    if (!Engine::IsAlive(kept))
        AGame::TryGetService(kept);
    return kept;
}

std::string SpawnedUnitName(const AUnitDefinition* definition)
{
    return definition != nullptr ? "'" + definition->Name() + "'" : std::string("(none)");
}

} // namespace

UnitSpawnerController::UnitSpawnerController() = default;
UnitSpawnerController::~UnitSpawnerController() = default;

void UnitSpawnerController::Awake()
{
    AGame::TryGetService(_levelManager);
    // Looked up through a local because the field holds the manager weakly and does not keep it
    // alive.
    if (Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers; AGame::TryGetService(modifiers))
        _modifierManager = modifiers;
    AGame::TryGetService(_gameplaySaveDataManager);
}

Engine::Ptr<AUnitController> UnitSpawnerController::SpawnPlayerUnit(const Engine::Ptr<AUnitDefinition>& unitDefinition)
{
    // The first saved unit with this very definition object is used; null entries are skipped.
    if (const auto& saves = SpawnerService(_gameplaySaveDataManager); saves != nullptr)
        for (const Engine::Ptr<UnitInstance>& instance : saves->PlayerUnits())
            if (instance != nullptr && instance->Definition() == unitDefinition)
                return SpawnUnit(instance, GameplayGlobalData::PLAYER_TEAM, 1.0f);
    // Every configured kind has a saved unit; a kind outside the configuration spawns nothing.
    VDEBUG_LOG_ERROR(LogHeader::For<UnitSpawnerController>() + "The player has no saved unit " +
                     SpawnedUnitName(unitDefinition.get()) + ": nothing spawned");
    return nullptr;
}

Engine::Ptr<AUnitController> UnitSpawnerController::SpawnEnemyUnit(const Engine::Ptr<AUnitDefinition>& unitDefinition)
{
    // Enemies do not come from the save data: each call makes a new instance.
    return SpawnUnit(Engine::MakeObject<UnitInstance>(unitDefinition, 1), GameplayGlobalData::ENEMY_TEAM, 1.0f);
}

Engine::Ptr<AUnitController> UnitSpawnerController::SpawnUnit(const Engine::Ptr<UnitInstance>& unitInstance,
                                                              int32_t team, float powerFactor)
{
    const std::string& header = LogHeader::For<UnitSpawnerController>();
    const auto& levels = SpawnerService(_levelManager);
    const Engine::Ptr<LevelInstance> level = levels != nullptr ? levels->CurrentLevelInstance() : nullptr;
    const AUnitDefinition* definition = unitInstance != nullptr ? unitInstance->Definition().get() : nullptr;
    // Checked before anything is created, because the unit needs the level's battle targets to
    // initialise.
    if (level == nullptr)
    {
        VDEBUG_LOG_ERROR(header + "No running level: the unit " + SpawnedUnitName(definition) + " is not spawned");
        return nullptr;
    }
    // A null instance ends here too, since its definition was taken as null above; the log then
    // says "(none)". Past this point the instance can be dereferenced.
    if (definition == nullptr || definition->ControllerTemplate() == nullptr)
    {
        VDEBUG_LOG_ERROR(header + "The unit " + SpawnedUnitName(definition) + " has no controller template");
        return nullptr;
    }
    const Engine::Ptr<Engine::GameObject> object = Engine::Instantiate(definition->ControllerTemplate(), transform());
    if (object == nullptr)
        return nullptr;
    const Engine::Ptr<AUnitController> unit = object->GetComponent<AUnitController>();
    if (unit == nullptr)
    {
        VDEBUG_LOG_ERROR(header + "The template of the unit " + SpawnedUnitName(definition) +
                         " has no unit controller");
        Engine::Destroy(object);
        return nullptr;
    }
    // Nothing else has been told about the unit yet, so if initialising throws, destroying the
    // object is all the cleanup needed and the exception stops here.
    try
    {
        unit->Initialize(*unitInstance, level->BattleTargets(), team, powerFactor);
    }
    catch (...)
    {
        VDEBUG_LOG_ERROR(header + "The unit " + SpawnedUnitName(definition) +
                         " could not be initialised: " + Engine::DescribeException(std::current_exception()));
        Engine::Destroy(object);
        return nullptr;
    }

    // The kept manager is used while it lives; otherwise a new lookup is made and its result kept
    // for later spawns and for OnUnitDied. With no manager the unit spawns without modifiers.
    if (Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers = _modifierManager.lock(); Engine::IsAlive(modifiers))
        modifiers->AddReceiver(unit);
    else if (AGame::TryGetService(modifiers))
    {
        _modifierManager = modifiers;
        modifiers->AddReceiver(unit);
    }
    // Comes after AddReceiver, so whatever the modifiers change on the unit is in place before its
    // health is reset.
    unit->ResetHealth();
    object->transform()->SetParent(Engine::IsAlive(m_UnitsRoot) ? m_UnitsRoot : transform());
    // Set after the parent, so the change of parent cannot move the unit off its spawn point.
    object->transform()->SetPosition(GetSpawnPosition(team));

    // Both captures are weak: the callback sits in the unit's own signal, so a strong pointer to
    // the unit would keep it alive through itself, and a spawner that is gone is simply skipped.
    const Engine::Weak<UnitSpawnerController> self = SharedAs<UnitSpawnerController>();
    const Engine::Weak<AUnitController> spawned = unit;
    unit->Terminated().AddOnce(Engine::Signal<>::Callback([self, spawned] {
        if (const auto spawner = self.lock())
            spawner->OnUnitDied(spawned);
    }));
    level->AddBattleEntity(unit);
    // The bar follows the unit's own anchor or, without one, the unit's transform. A missing world
    // UI does not stop the spawn.
    if (Engine::Ptr<WorldUIController> worldUI; AGame::TryGetService(worldUI))
        worldUI->DisplayHealthBarDisplay(
            unit, Engine::IsAlive(unit->HpBarPosition()) ? unit->HpBarPosition() : unit->transform(), 1.0f);
    // Dispatched last, so listeners get a unit that is initialised, placed and already part of the
    // level.
    _onUnitSpawnedSignal.Dispatch(unit);
    return unit;
}

void UnitSpawnerController::OnUnitDied(const Engine::Weak<AUnitController>& spawned)
{
    const Engine::Ptr<AUnitController> unit = spawned.lock();
    // If the unit is already gone there is nothing left to remove or announce.
    if (unit == nullptr)
        return;
    // Uses the kept manager without a new lookup, as that is the one SpawnUnit added the unit to.
    if (const auto modifiers = _modifierManager.lock(); Engine::IsAlive(modifiers))
        modifiers->RemoveReceiver(unit);
    _onUnitDiedSignal.Dispatch(unit);
}

Engine::Vector3 UnitSpawnerController::GetSpawnPosition(int32_t team) const
{
    // The team number is the index into the spawn points. With two points, teams 0 and 1 have a
    // place, while -1 and 2 get the zero position, as does a team whose point is no longer alive.
    // The range tests come first so that the list is never read outside its bounds.
    if (team < 0 || static_cast<size_t>(team) >= m_TeamSpawnPoints.size() ||
        !Engine::IsAlive(m_TeamSpawnPoints[static_cast<size_t>(team)]))
        return Engine::Vector3::zero();
    return m_TeamSpawnPoints[static_cast<size_t>(team)]->GetRandomSpawnPosition();
}

// Removes its whole game object as soon as it starts, so the display never stays in a scene.
void ActiveUnitsDebugDisplay::Start() { Engine::Destroy(gameObject()); }

} // namespace Cogfront
