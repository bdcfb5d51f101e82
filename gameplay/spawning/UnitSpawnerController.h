#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::Modifiers
{
class ModifierManager;
} // namespace Vesk::Modifiers

namespace Cogfront
{

class AUnitController;
class AUnitDefinition;
class GameplaySaveDataManager;
class LevelManager;
class SpawnPoint;
class UnitInstance;

/// Makes the level's units: the player's when a spawning gear fires, the enemies of each wave. A new unit is
/// initialised for its team, registered with the modifier manager (so the active modifiers reach its stats), entered
/// into the running level's battle entities, given a health bar (when the level shows world-space UI) and placed at
/// its team's spawn point.
class UnitSpawnerController : public Engine::MonoBehaviour
{
public:
    UnitSpawnerController();
    ~UnitSpawnerController() override;

    /// "_UnitsRoot": the parent of every spawned unit.
    const Engine::Ptr<Engine::Transform>& UnitsRoot() const { return m_UnitsRoot; }
    void SetUnitsRoot(Engine::Ptr<Engine::Transform> root) { m_UnitsRoot = std::move(root); }
    /// "_TeamSpawnPoints", by team: the player's first, then the enemies'.
    const std::vector<Engine::Ptr<SpawnPoint>>& TeamSpawnPoints() const { return m_TeamSpawnPoints; }
    void SetTeamSpawnPoints(std::vector<Engine::Ptr<SpawnPoint>> points) { m_TeamSpawnPoints = std::move(points); }

    /// A unit that ended (killed, destroyed or despawned), after it left the modifier manager.
    Engine::Signal<Engine::Ptr<AUnitController>>& OnUnitDiedSignal() { return _onUnitDiedSignal; }
    Engine::Signal<Engine::Ptr<AUnitController>>& OnUnitSpawnedSignal() { return _onUnitSpawnedSignal; }

    /// The player's saved unit of `unitDefinition` (the first one), for the player's team at power 1; none, logged,
    /// when the player has no such unit.
    Engine::Ptr<AUnitController> SpawnPlayerUnit(const Engine::Ptr<AUnitDefinition>& unitDefinition);
    /// A new, unsaved level-1 unit of `unitDefinition` for the enemies' team at power 1.
    Engine::Ptr<AUnitController> SpawnEnemyUnit(const Engine::Ptr<AUnitDefinition>& unitDefinition);
    /// A unit of `unitInstance` for `team`; none, logged, without a running level or a usable template.
    Engine::Ptr<AUnitController> SpawnUnit(const Engine::Ptr<UnitInstance>& unitInstance, int32_t team,
                                           float powerFactor);
    /// A random position of the team's spawn point; the origin when the team has none.
    Engine::Vector3 GetSpawnPosition(int32_t team) const;

protected:
    /// Takes the level manager, the modifier manager and the gameplay save data manager.
    void Awake() override;

private:
    void OnUnitDied(const Engine::Weak<AUnitController>& unit);

    Engine::Ptr<Engine::Transform> m_UnitsRoot;
    std::vector<Engine::Ptr<SpawnPoint>> m_TeamSpawnPoints;
    Engine::Ptr<LevelManager> _levelManager;
    Engine::Weak<Vesk::Modifiers::ModifierManager> _modifierManager;
    Engine::Ptr<GameplaySaveDataManager> _gameplaySaveDataManager;
    Engine::Signal<Engine::Ptr<AUnitController>> _onUnitDiedSignal;
    Engine::Signal<Engine::Ptr<AUnitController>> _onUnitSpawnedSignal;
};

/// The active-units debug display: retired; it removes its own object as soon as it starts.
class ActiveUnitsDebugDisplay final : public Engine::MonoBehaviour
{
protected:
    void Start() override;
};

} // namespace Cogfront
