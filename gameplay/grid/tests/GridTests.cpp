/*
 * Tests the grid through small machines drawn as rows of text, where S is a source, A an action
 * gear, P a percentage gear and a dot an empty cell. The first row is y = 0 and x runs along the
 * string. The cases cover change signals, cell lookup, the searches with their allocations,
 * placement strategies, predefined gears and the cheat tile. Most build a GearMachineScene on top
 * of the shared fixture, act on it, and check slots, results or the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/CheatSlot.h"
#include "gameplay/grid/GearPlacementStrategies.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridHelpers.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/grid/PredefinedGearPlacement.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/testing/GearMachineScene.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/scene/Transform.h"
#include "platform/testing/AllocationCounter.h"

namespace Cogfront::GridTests
{
namespace
{

using Testing::GearMachineScene;

// Creates the game before each test, after the base fixture is set up.
class GridTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }
};

TEST_F(GridTest, FiveMovesInOneFrameGiveOneChangeAndOnePreview)
{
    GearMachineScene machine({"S..", "...", "..."});
    machine.grid->Initialize();
    int dispatches = 0;
    int previews = 0;
    // Two kinds of listener are counted: the plain one for the change itself and the EOF one for
    // the preview that follows.
    machine.grid->OnGridChangedSignal().AddListener([&dispatches] { ++dispatches; });
    machine.grid->OnGridChangedSignal().AddEOFListener(Engine::Delegate<void()>([&previews] { ++previews; }));
    Step();

    const auto driven = machine.Place(machine.action, 1, 0);
    machine.Place(machine.action, 2, 2);
    machine.Place(machine.percentage, 0, 2);
    Engine::Ptr<ABaseGearController<>> previous;
    // The gear from (2, 2) moves to (2, 1) and the next line moves it back. With the three
    // placements above that makes five changes, all before the next Step.
    machine.Slot(2, 1)->SetGear(machine.GearAt(2, 2), previous);
    machine.Slot(2, 2)->SetGear(machine.GearAt(2, 1), previous);
    Step(3);

    // The counts run from before the first Step, so they also show that no other change was
    // signalled in the whole test.
    EXPECT_EQ(dispatches, 1);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ActionGearController>(driven)->PreviewText(), "0.2/s");
}

TEST_F(GridTest, CellsOutsideTheGridHaveNoSlotAndACornerTwoNeighbours)
{
    GearMachineScene machine(Engine::Vector2Int(3, 2));
    // The grid is 3 wide and 2 high, so x = 3 and y = 2 are the first cells past each edge; the
    // other two are just below zero.
    for (const Engine::Vector2Int outside :
         {Engine::Vector2Int(3, 0), Engine::Vector2Int(0, 2), Engine::Vector2Int(-1, 0), Engine::Vector2Int(0, -1)})
    {
        // Starts out holding a real slot, so the null check below proves that a failed lookup
        // clears its output.
        Engine::Ptr<GridSlotController> slot = machine.Slot(0, 0);
        EXPECT_FALSE(machine.grid->TryGetSlot(outside, slot)) << outside.x << ", " << outside.y;
        EXPECT_EQ(slot, nullptr);
    }
    const auto corner = machine.Slot(0, 0);
    GridSlotController* neighbour = nullptr;
    EXPECT_TRUE(corner->TryGetNeighbour(GridNeighbourDirection::Top, neighbour));
    // Top is toward larger y: the neighbour above (0, 0) is (0, 1).
    EXPECT_EQ(neighbour, machine.Slot(0, 1).get());
    EXPECT_TRUE(corner->TryGetNeighbour(GridNeighbourDirection::Right, neighbour));
    EXPECT_FALSE(corner->TryGetNeighbour(GridNeighbourDirection::Bottom, neighbour));
    EXPECT_FALSE(corner->TryGetNeighbour(GridNeighbourDirection::Left, neighbour));
    // The lookup to the right had set this pointer, so null here shows that a failed neighbour
    // lookup resets it.
    EXPECT_EQ(neighbour, nullptr);
    // Adjacent cells turn opposite ways, as meshed gears do.
    EXPECT_EQ(machine.Slot(1, 0)->RotationDirection(), RotationDirection::CounterClockwise);
    EXPECT_EQ(machine.Slot(1, 1)->RotationDirection(), RotationDirection::Clockwise);
    // Indices run row by row: y * width + x = 1 * 3 + 2 = 5, and the next check goes back the
    // other way.
    EXPECT_EQ(machine.grid->GetIndexFromPosition(Engine::Vector2Int(2, 1)), 5);
    EXPECT_EQ(machine.grid->GetPositionFromIndex(5), Engine::Vector2Int(2, 1));
}

TEST_F(GridTest, APlacedGearReachesItsSlotsScaleInAThirdOfASecond)
{
    GearMachineScene machine(Engine::Vector2Int(2, 1));
    machine.Slot(1, 0)->SetGearScale(0.8f);
    const auto gear = machine.factory->CreateGear(machine.action);
    // The gear starts at 2.0, well away from the slot's 0.8, so the change of scale has a distance
    // to cover.
    gear->transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
    machine.Slot(1, 0)->SetGear(gear);
    Step(10);
    // Ten steps in, the scale must still be on its way; a jump straight to 0.8 would fail here.
    EXPECT_GT(gear->transform()->localScale().x, 0.81f);
    // Ten steps of 1/64 second are 0.15625 s, so this adds the remaining 0.17375 s to make 0.33 s
    // in total.
    StepSeconds(0.33 - 10.0 / 64.0);
    EXPECT_NEAR(gear->transform()->localScale().x, 0.8f, 1e-5f);
    EXPECT_NEAR(gear->transform()->localScale().z, 0.8f, 1e-5f);
    EXPECT_EQ(gear->transform()->parent(), machine.Slot(1, 0)->transform());
}

// One grid layout with the groups expected in it, in the order the search returns them.
struct ComponentCase
{
    const char* name;
    std::vector<std::string> rows;
    // Per component: its transmission gears and its sources.
    std::vector<std::pair<size_t, size_t>> components;
};

class ComponentsTest : public GridTest, public ::testing::WithParamInterface<ComponentCase>
{
};

TEST_P(ComponentsTest, GroupsAreFoundFromTheirGears)
{
    GearMachineScene machine(GetParam().rows);
    // The counts below are compared by index, so the order of the groups matters as well as their
    // sizes.
    const auto components = GridHelpers::GetConnectedComponentsOfGraph(*machine.grid);
    ASSERT_EQ(components.size(), GetParam().components.size());
    for (size_t index = 0; index < components.size(); ++index)
    {
        EXPECT_EQ(components[index].TransmissionGears().size(), GetParam().components[index].first) << index;
        EXPECT_EQ(components[index].Sources().size(), GetParam().components[index].second) << index;
    }
}

// A group starts from a transmission gear, so a lone source gives none. In SourceBetweenTwoChains
// the source does not join its two sides: the left group has two action gears and the percentage
// gear below them, the right has two action gears, and both count the same source. The diagonal
// case gives two groups because only cells sharing an edge connect.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ComponentsTest,
    ::testing::Values(ComponentCase{"Empty", {"...", "..."}, {}}, ComponentCase{"LoneSource", {".S.", "..."}, {}},
                      ComponentCase{"LoneAction", {".A.", "..."}, {{1, 0}}},
                      ComponentCase{"SourceBetweenTwoChains", {"AASAA", "P...."}, {{3, 1}, {2, 1}}},
                      ComponentCase{"DiagonalChains", {"A.", ".A"}, {{1, 0}, {1, 0}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GridTest, AHitReachesTheGearsBehindItsNeighbourBreadthFirstButNotTheSource)
{
    GearMachineScene machine({"SAA.", ".P..", ".A.."});
    std::vector<ASlotController*> reached;
    GridHelpers::GetConnectedSlots(machine.Slot(1, 0).get(), &GridHelpers::CanTransmitRotation, reached);
    // The start comes first, then its neighbours (1, 1) and (2, 0), top before right, and last (1,
    // 2), which is two steps away. A depth-first walk would put (1, 2) before (2, 0). The source
    // at (0, 0) touches the start but is left out.
    const std::vector<ASlotController*> expected{machine.Slot(1, 0).get(), machine.Slot(1, 1).get(),
                                                 machine.Slot(2, 0).get(), machine.Slot(1, 2).get()};
    EXPECT_EQ(reached, expected);

    // An empty start slot is still returned, alone. The list held four slots from the search
    // above, so this also shows that old results are dropped.
    GridHelpers::GetConnectedSlots(machine.Slot(3, 2).get(), &GridHelpers::CanTransmitRotation, reached);
    EXPECT_EQ(reached, std::vector<ASlotController*>{machine.Slot(3, 2).get()});
}

TEST_F(GridTest, TheSearchesBorrowTheirScratchSetsAndAllocateOnlyTheirResults)
{
    GearMachineScene machine({"AAAA", "ASAA", "AAAA", "AAPA"});
    std::vector<ASlotController*> reached;
    // These first runs let the pooled scratch sets and the result list grow, so that the counts
    // below do not include that growth.
    GridHelpers::GetConnectedSlots(machine.Slot(0, 0).get(), &GridHelpers::CanTransmitRotation, reached);
    GridHelpers::GetConnectedComponentsOfGraph(*machine.grid);

    // The same search into a list that has its room already: nothing at all.
    long before = Engine::AllocationCounter::Count();
    GridHelpers::GetConnectedSlots(machine.Slot(0, 0).get(), &GridHelpers::CanTransmitRotation, reached);
    EXPECT_EQ(Engine::AllocationCounter::Count() - before, 0);
    // All 16 cells hold a gear, and each one but the source is reached.
    ASSERT_EQ(reached.size(), 15u);

    // Into a new list: exactly what filling that list costs.
    before = Engine::AllocationCounter::Count();
    std::vector<ASlotController*> fresh;
    GridHelpers::GetConnectedSlots(machine.Slot(0, 0).get(), &GridHelpers::CanTransmitRotation, fresh);
    const long searchAllocations = Engine::AllocationCounter::Count() - before;
    before = Engine::AllocationCounter::Count();
    std::vector<ASlotController*> filled;
    // Adds the slots one at a time without reserving, so the list grows through the same steps as
    // the one the search fills.
    for (ASlotController* slot : reached)
        filled.push_back(slot);
    EXPECT_EQ(searchAllocations, Engine::AllocationCounter::Count() - before);

    // The groups: the result list and each group's two lists, grown as they fill.
    before = Engine::AllocationCounter::Count();
    const auto components = GridHelpers::GetConnectedComponentsOfGraph(*machine.grid);
    const long componentAllocations = Engine::AllocationCounter::Count() - before;
    before = Engine::AllocationCounter::Count();
    {
        // Rebuilds the expected result by hand, one group with its gears and its single source, to
        // measure what the lists alone cost.
        std::vector<GridHelpers::ConnectedComponent> result;
        auto& component = result.emplace_back();
        for (ITransmissionGear* gear : components.front().TransmissionGears())
            component.AddTransmissionGear(gear);
        component.AddSource(components.front().Sources().front());
    }
    EXPECT_EQ(componentAllocations, Engine::AllocationCounter::Count() - before);
}

TEST_F(GridTest, OnAThreeByThreeGridTheNonBorderStrategyAllowsOnlyTheCentre)
{
    const NonBorderGearPlacementStrategy nonBorder;
    // The temporary scene lives until the end of the full expression, so its grid is valid during
    // the call.
    EXPECT_EQ(nonBorder.GetPossiblePositions(*GearMachineScene(Engine::Vector2Int(3, 3)).grid),
              std::vector<Engine::Vector2Int>{Engine::Vector2Int(1, 1)});
    // With a width of 2, both columns are border, so no cell is left whatever the height.
    EXPECT_TRUE(nonBorder.GetPossiblePositions(*GearMachineScene(Engine::Vector2Int(2, 4)).grid).empty());

    GearMachineScene machine({"...", ".S.", "..."});
    const auto nextToSource = Engine::MakeObject<NextToSourceGearPlacementStrategy>();
    const auto notNextToSource = Engine::MakeObject<NextToSourceGearPlacementStrategy>(true);
    // Results come in index order, here 1, 3, 5 and 7, and the comparison depends on it.
    EXPECT_EQ(nextToSource->GetPossiblePositions(*machine.grid),
              (std::vector<Engine::Vector2Int>{{1, 0}, {0, 1}, {2, 1}, {1, 2}}));
    // The inverted strategy gives the four corners; the source's own cell is in neither list.
    EXPECT_EQ(notNextToSource->GetPossiblePositions(*machine.grid),
              (std::vector<Engine::Vector2Int>{{0, 0}, {2, 0}, {0, 2}, {2, 2}}));
    const CompoundGearPlacementStrategy any(CompoundGearPlacementStrategy::Mode::Any,
                                            {Engine::MakeObject<FixedBaseGearPlacementStrategy>(0, 0),
                                             Engine::MakeObject<FixedBaseGearPlacementStrategy>(2, 2)});
    // Any joins the lists of its parts: (0, 0) and (2, 2) make two cells.
    EXPECT_EQ(any.GetPossiblePositions(*machine.grid).size(), 2u);
    const CompoundGearPlacementStrategy all(CompoundGearPlacementStrategy::Mode::All,
                                            {nextToSource, Engine::MakeObject<FixedBaseGearPlacementStrategy>(2, 1)});
    // All keeps only cells that every part allows: of the four beside the source, just (2, 1).
    EXPECT_EQ(all.GetPossiblePositions(*machine.grid), std::vector<Engine::Vector2Int>{Engine::Vector2Int(2, 1)});
}

// A definition of a type the factory does not know, used to make gear creation fail.
class UnknownGearDefinition final : public ABaseGearDefinition
{
public:
    bool IsUnlocked() const override { return true; }
};

// Builds an entry tied to one cell, which takes the random choice out of the result.
Engine::Ptr<RandomPredefinedGridEntry> Entry(Engine::Ptr<ABaseGearDefinition> definition, int32_t x, int32_t y,
                                             bool immovable = true)
{
    auto entry = Engine::MakeObject<RandomPredefinedGridEntry>();
    entry->SetGearDefinition(std::move(definition));
    entry->SetPlacementStrategy(Engine::MakeObject<FixedBaseGearPlacementStrategy>(x, y));
    entry->SetIsImmovable(immovable);
    return entry;
}

TEST_F(GridTest, PredefinedGearsArePlacedInOrderAndOnesThatCannotBeAreSkippedWithAnError)
{
    GearMachineScene machine(Engine::Vector2Int(3, 1));
    auto unknown = Engine::MakeObject<UnknownGearDefinition>();
    // This id is what the error for the skipped entry must show.
    unknown->SetSaveID("mystery");
    LevelGridConfig config;
    // The second entry wants the cell the source has just taken, so it has no position. The third
    // has a free cell but no gear can be made for it. The fourth comes after both failures and
    // must still be placed, this time as movable.
    config.SetPredefinedGears({Entry(machine.source, 0, 0), Entry(machine.action, 0, 0), Entry(unknown, 2, 0),
                               Entry(machine.action, 1, 0, false)});
    machine.grid->Initialize();
    PredefinedGearPlacement::PlacePredefinedGears(*machine.grid, *machine.factory, config);

    EXPECT_TRUE(log().ContainsFragment("Not found position for gear: action"));
    EXPECT_TRUE(log().ContainsFragment("Unknown gear type"));
    EXPECT_TRUE(log().ContainsFragment("No gear made for predefined gear: mystery"));
    // A failed creation leaves the chosen cell empty.
    EXPECT_TRUE(machine.Slot(2, 0)->IsEmpty());
    EXPECT_TRUE(machine.Slot(0, 0)->IsImmovable());
    EXPECT_FALSE(machine.Slot(1, 0)->IsImmovable());
    ASSERT_NE(machine.GearAt<ActionGearController>(1, 0), nullptr);
}

TEST_F(GridTest, ACheatTileFillsTheFirstFreeSlotAndNothingOnAFullGridOrForAnUnknownGear)
{
    const auto levels = Engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    // The load must have finished by the time it returns, since no step is run to complete it.
    ASSERT_TRUE(levels->Load(nullptr).IsCompletedSuccessfully());
    GearMachineScene machine({"S.", ".."});
    const auto handler = machine.grid->gameObject()->AddComponent<LevelSceneHandler>();
    handler->SetGridController(machine.grid);
    handler->SetGearFactory(machine.factory);
    const auto tileObject = Engine::GameObject::Create("Tile");
    const auto button = tileObject->AddComponent<Engine::Button>();
    const auto tile = tileObject->AddComponent<CheatSlot>();
    tile->SetViews(nullptr, {}, button);
    tile->Initialize(machine.action);

    button->onClick().Dispatch();
    EXPECT_NE(machine.GearAt<ActionGearController>(1, 0), nullptr);
    // The first click fills (1, 0) while (0, 1) stays free, so the search goes along the row
    // first.
    EXPECT_TRUE(machine.Slot(0, 1)->IsEmpty());
    // These two clicks fill (0, 1) and (1, 1), after which the grid is full.
    button->onClick().Dispatch();
    button->onClick().Dispatch();
    EXPECT_NE(machine.GearAt<ActionGearController>(1, 1), nullptr);
    button->onClick().Dispatch();
    // On a full grid the click ends without reporting a failed gear, so running out of slots does
    // not count as an error.
    EXPECT_FALSE(log().ContainsFragment("No gear made"));

    // Frees a slot again; on a full grid the next click could not show that the unknown gear is
    // the reason nothing is placed.
    machine.Slot(1, 1)->UnequipAndDestroy();
    const auto unknownObject = Engine::GameObject::Create("Unknown tile");
    const auto unknownTile = unknownObject->AddComponent<CheatSlot>();
    unknownTile->Initialize(Engine::MakeObject<UnknownGearDefinition>());
    // The unknown type is already reported while the tile is being initialised, before any click.
    EXPECT_TRUE(log().ContainsFragment("Unknown gear type UnknownGearDefinition"));
    // This tile was given no button, so the click handler is called directly.
    unknownTile->OnClick();
    EXPECT_TRUE(log().ContainsFragment("No gear made for the tile: nothing placed"));
    EXPECT_TRUE(machine.Slot(1, 1)->IsEmpty());
}

} // namespace
} // namespace Cogfront::GridTests
