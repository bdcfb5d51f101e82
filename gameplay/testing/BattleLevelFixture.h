#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/testing/DataContainerTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/object/Object.h"
#include "platform/reflection/RebootRegistry.h"

namespace Vesk::Modifiers
{
class ModifierManager;
} // namespace Vesk::Modifiers

namespace Cogfront
{
class AUnitDefinition;
class GameplaySaveDataManager;
class LevelInstance;
class LevelManager;
class LevelSceneHandler;
class ProjectileSpawnerController;
class SpawnPoint;
class UnitSpawnerController;
} // namespace Cogfront

namespace Cogfront::Testing
{

/// A running level of the sample game for the battle's tests: the sample content and its global data, the player's
/// saved units, the modifier and level managers with a current run, and the level scene's handler with its unit
/// spawner and projectile spawner (the player's spawn point at x = -5, the enemies' at x = 5, both at height 0 with no
/// spread).
class BattleLevelFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The sample unit kind of that file name under "gameplay/units/".
    template <class T = AUnitDefinition> Engine::Ptr<T> Unit(const std::string& name) const
    {
        return database->Get<T>("gameplay/units/" + name);
    }

    Engine::RebootRegistry reboots;
    std::filesystem::path content;
    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    Engine::Ptr<GameplaySaveDataManager> saves;
    Engine::Ptr<LevelManager> levels;
    Engine::Ptr<LevelInstance> level;
    Engine::Ptr<LevelSceneHandler> scene;
    Engine::Ptr<UnitSpawnerController> spawner;
    Engine::Ptr<ProjectileSpawnerController> projectiles;
};

} // namespace Cogfront::Testing
