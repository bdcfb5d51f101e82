/*
 * Builds a running level before a test and takes it apart afterwards. SetUp goes from the bottom
 * up: type registration, sample content and global data, then the managers, the current run, and
 * last the scene with its spawners. A stage that fails to load ends SetUp through a fatal
 * assertion. TearDown starts at the scene end, and finishes by resetting the static state that
 * would otherwise reach the next test.
 */
#include "gameplay/testing/BattleLevelFixture.h"

#include <gtest/gtest.h>

#include "core/loader/ILoadable.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/battle/BattlefieldPhysics.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/units/GameplaySaveData.h"
#include "platform/assets/Addressables.h"
#include "platform/pooling/Pool.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront::Testing
{

void BattleLevelFixture::SetUp()
{
    DataContainerFixture::SetUp();
    RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    // The global data is static state, so it is emptied before the load as well as in TearDown;
    // the test then starts from the content just copied.
    Vesk::Data::GlobalData::ResetForTests();
    content = dataFolder() / "content";
    database = LoadSampleGame(content);
    ASSERT_TRUE(database->FailedFiles().empty());
    // This load is started here and given two steps to finish, unlike the manager loads below,
    // which must be complete as soon as Load returns.
    Engine::Task<> globalData = Vesk::Data::GlobalData::Instance()->Load(nullptr);
    Step(2);
    ASSERT_TRUE(globalData.IsCompletedSuccessfully());
    Vesk::Data::GlobalDataSaveSource::Install();

    modifiers = Engine::GameObject::Create("Modifiers")->AddComponent<Vesk::Modifiers::ModifierManager>();
    ASSERT_TRUE(modifiers->Load(nullptr).IsCompletedSuccessfully());
    saves = Engine::GameObject::Create("GameplaySaveData")->AddComponent<GameplaySaveDataManager>();
    saves->SetSaveDataVariable(MakeVariable<GameplaySaveDataVariable>(MakeDefinition("gameplay"), "gameplaySaveData"));
    ASSERT_TRUE(static_cast<Vesk::Loader::ILoadable&>(*saves).Load(nullptr).IsCompletedSuccessfully());
    levels = Engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    ASSERT_TRUE(levels->Load(nullptr).IsCompletedSuccessfully());
    level = Engine::MakeObject<LevelInstance>(nullptr, 0, 1);
    levels->SetCurrentLevelInstanceForTests(level);

    const auto sceneObject = Engine::GameObject::Create("LevelScene");
    scene = sceneObject->AddComponent<LevelSceneHandler>();
    const auto spawnerObject = Engine::GameObject::Create("UnitSpawner");
    spawnerObject->transform()->SetParent(sceneObject->transform());
    spawner = spawnerObject->AddComponent<UnitSpawnerController>();
    std::vector<Engine::Ptr<SpawnPoint>> points;
    // The order matters as well as the place: the first point, x = -5, is the player's and the
    // second, x = 5, the enemies'.
    for (const float x : {-5.0f, 5.0f})
    {
        const auto point = Engine::GameObject::Create("SpawnPoint");
        point->transform()->SetParent(sceneObject->transform());
        point->transform()->SetPosition(Engine::Vector3(x, 0.0f, 0.0f));
        points.push_back(point->AddComponent<SpawnPoint>());
        // With no random spread a unit's spawn height is predictable, so tests can compare exact
        // positions.
        points.back()->RandomYRange = 0.0f;
    }
    spawner->SetTeamSpawnPoints(std::move(points));
    scene->SetUnitSpawnerController(spawner);
    const auto projectileObject = Engine::GameObject::Create("ProjectileSpawner");
    projectileObject->transform()->SetParent(sceneObject->transform());
    projectiles = projectileObject->AddComponent<ProjectileSpawnerController>();
    scene->SetProjectileSpawnerController(projectiles);
}

// GoogleTest calls TearDown even when a fatal assertion stopped SetUp halfway, so each step here
// has to cope with members that were never set.
void BattleLevelFixture::TearDown()
{
    // Units made by a test list themselves as targets without entering the level: a unit holds the list that holds it.
    if (level != nullptr)
    {
        level->BattleTargets()->clear();
        level->Projectiles().clear();
    }
    if (Engine::IsAlive(scene))
        Engine::DestroyImmediate(scene->gameObject());
    // The managers go in the reverse of the order SetUp made them, and after the scene.
    for (const Engine::Ptr<Engine::Component>& service :
         std::initializer_list<Engine::Ptr<Engine::Component>>{levels, saves, modifiers})
        if (Engine::IsAlive(service))
            Engine::DestroyImmediate(service->gameObject());
    // The fixture's own references are dropped before the pool and the database are emptied, so
    // that it does not keep scene objects alive past them.
    scene.reset();
    spawner.reset();
    projectiles.reset();
    level.reset();
    levels.reset();
    saves.reset();
    modifiers.reset();
    Engine::Pool::ResetForTests();
    if (database)
        database->Clear();
    // The addressables were given a plain pointer to the database, which the fixture owns; they
    // are reset here, before the fixture's destructor frees it.
    Engine::Addressables::ResetForTests();
    Vesk::Data::GlobalData::ResetForTests();
    DataContainerFixture::TearDown();
}

} // namespace Cogfront::Testing
