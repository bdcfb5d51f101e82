/*
 * Starts a level whose mission predefines one source gear and checks that the start places it,
 * makes its slot immovable and sets it turning. The grid, mission and world configs are nested in
 * one another and reach the controller through the level instance, while the scene handler
 * supplies the grid and the gear factory. A second source placed after the start must stay still.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GearPlacementStrategies.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/testing/GearMachineScene.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldProgressSaveData.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::LevelStartGridTests
{
namespace
{

class LevelStartGridTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }
};

TEST_F(LevelStartGridTest, TheStartPlacesTheMissionsGearsAndTurnsOnlyTheSourcesThatAreThen)
{
    Testing::GearMachineScene machine({"...", "...", "..."});
    auto entry = Engine::MakeObject<RandomPredefinedGridEntry>();
    entry->SetGearDefinition(machine.source);
    // In a 3 by 3 grid the only cell off the border is (1, 1), so the random placement has one
    // possible outcome and the test can look there.
    entry->SetPlacementStrategy(Engine::MakeObject<NonBorderGearPlacementStrategy>());
    auto grid = Engine::MakeObject<LevelGridConfig>();
    grid->SetPredefinedGears({entry});
    auto mission = Engine::MakeObject<MissionConfig>();
    mission->SetGridConfig(grid);
    auto world = Engine::MakeObject<WorldDefinition>();
    world->SetMissions({mission});
    const auto level = Engine::MakeObject<LevelInstance>(
        Engine::MakeObject<WorldInstance>(world, 0, Engine::MakeObject<WorldProgressSaveData>()), 0, 1);

    const auto scene = Engine::GameObject::Create("LevelScene");
    const auto handler = scene->AddComponent<LevelSceneHandler>();
    const auto controller = scene->AddComponent<LevelController>();
    controller->SetLevelSceneHandler(handler);
    // The grid and the factory must be in the handler before StartLevel places the gears.
    handler->SetGridController(machine.grid);
    handler->SetGearFactory(machine.factory);
    controller->StartLevel(level);

    const auto source = machine.GearAt<SourceGearController>(1, 1);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(machine.Slot(1, 1)->IsImmovable());
    // Placed only after StartLevel, so it goes through the same steps as the first source but
    // missed the start.
    const auto late = std::dynamic_pointer_cast<SourceGearController>(machine.Place(machine.source, 0, 0));
    Step(20);
    EXPECT_TRUE(source->IsRotating());
    EXPECT_NE(source->CurrentRotation(), 0.0f);
    EXPECT_FALSE(late->IsRotating());
}

} // namespace
} // namespace Cogfront::LevelStartGridTests
