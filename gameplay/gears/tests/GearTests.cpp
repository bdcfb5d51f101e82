/*
 * Checks the gears by running small machines through game time and comparing recorded times, fills
 * and texts with worked values. A typical test builds a GearMachineScene, adjusts its definitions,
 * places gears and then steps time. The order matters, because a placed gear works on its own copy
 * of the definition's actions. Results are therefore read from the placed gear's action, not from
 * the one put into the definition. The last test loads the sample content from disk and checks the
 * first mission's layout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "currency/model/CurrencyAmount.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/AGearSpeedModifier.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearDefinitionsTranslator.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/grid/GearPlacementStrategies.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/grid/PredefinedGearPlacement.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/testing/GearMachineScene.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront::GearTests
{
namespace
{

using Testing::GearMachineScene;

// Serves as the tolerance for recorded times, since an event can be seen no finer than the frame
// it falls in. As a power of two it is exact in a float.
constexpr float kFrame = 1.0f / 64.0f;

// Records when its gear counted a step and when it fired.
class RecordingAction final : public AGearAction
{
public:
    bool TryStep(ABaseGearController<>&) override
    {
        steps.push_back(Engine::Time::time());
        return true;
    }
    bool TryTrigger(ABaseGearController<>&) override
    {
        triggers.push_back(Engine::Time::time());
        return true;
    }
    // The copy starts with empty records, so what the gear does shows up in its copy and not in
    // the object the test created.
    Engine::Ptr<AGearAction> GetCopy() const override { return Engine::MakeObject<RecordingAction>(); }

    std::vector<float> steps;
    std::vector<float> triggers;
};

// Refuses its first `refusals` firings.
class RefusingAction final : public AGearAction
{
public:
    bool TryTrigger(ABaseGearController<>&) override
    {
        attempts.push_back(Engine::Time::time());
        // The attempt is recorded first, so with two refusals the sizes 1 and 2 are refused and
        // the third attempt succeeds.
        return static_cast<int>(attempts.size()) > refusals;
    }
    // The copy does not take over `refusals`; it has the default of 2 whatever the original was
    // set to.
    Engine::Ptr<AGearAction> GetCopy() const override { return Engine::MakeObject<RefusingAction>(); }

    int refusals = 2;
    std::vector<float> attempts;
};

class GearTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }

    // The recording copy of the action gear at (x, y), its behaviour on.
    static Engine::Ptr<RecordingAction> Recorder(const GearMachineScene& machine, int32_t x, int32_t y)
    {
        const auto gear = machine.GearAt<ActionGearController>(x, y);
        gear->EnableBehaviour();
        // The cast gives null unless the definition's first action was a RecordingAction when the
        // gear was placed.
        return std::dynamic_pointer_cast<RecordingAction>(gear->Actions().front());
    }
};

TEST_F(GearTest, ASourceHitsItsRightNeighbourOncePerTurnAndAHalfFromTheQuarterThatPointsAtIt)
{
    // A clockwise source's marker reaches the right after one quarter, a counter-clockwise one's after three.
    for (const auto& [sourceX, firstHit] : std::vector<std::pair<int32_t, float>>{{0, 0.25f}, {1, 0.75f}})
    {
        // A new machine for each case keeps the gears of the first run out of the second.
        GearMachineScene machine(Engine::Vector2Int(3, 1));
        machine.action->SetActions({Engine::MakeObject<RecordingAction>()});
        machine.Place(machine.source, sourceX, 0);
        machine.Place(machine.action, sourceX + 1, 0);
        const auto recorder = Recorder(machine, sourceX + 1, 0);
        const float start = Engine::Time::time();
        machine.GearAt(sourceX, 0)->EnableBehaviour();
        // A hit is followed by one slowed quarter of 0.65 s and three plain ones of 0.25 s, so
        // hits are 1.4 s apart. The first case hits at about 0.25, 1.65 and 3.05 s, the second at
        // 0.75, 2.15 and 3.55 s; a fourth hit would come after 4.2 s in both.
        StepSeconds(4.2);

        ASSERT_EQ(recorder->steps.size(), 3u) << sourceX;
        EXPECT_NEAR(recorder->steps[0] - start, firstHit, kFrame) << sourceX;
        for (size_t hit = 1; hit < recorder->steps.size(); ++hit)
            EXPECT_NEAR(recorder->steps[hit] - recorder->steps[hit - 1], 1.4f, kFrame) << sourceX << " " << hit;
    }
}

TEST_F(GearTest, ASourceWithoutNeighboursTurnsOnceASecondAndNeverHits)
{
    GearMachineScene machine(Engine::Vector2Int(2, 2));
    const auto source = std::dynamic_pointer_cast<SourceGearController>(machine.Place(machine.source, 0, 0));
    source->EnableBehaviour();
    StepSeconds(0.25);
    // Clockwise turns count downwards, so one quarter from 0 ends at -90, which is stored as 270.
    EXPECT_NEAR(source->CurrentRotation(), 270.0f, 1e-3f);
    StepSeconds(0.75);
    EXPECT_NEAR(source->CurrentRotation(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(source->GetCurrentRotationDuration(), 1.0f);

    // A counter-clockwise source turns the other way; a doubled multiplier halves its turn.
    const auto other = std::dynamic_pointer_cast<SourceGearController>(machine.Place(machine.source, 1, 0));
    // Set before EnableBehaviour, which works out the first quarter's duration from it: 0.25 s / 2
    // = 0.125 s, the time stepped below. The two sources are neighbours but do not hit each other,
    // as a source is not a transmission gear.
    other->SourceGearSpeedMultiplier().SetModifier("boost", 2.0f, Vesk::Modifiers::FloatModifierType::Multiplier);
    other->EnableBehaviour();
    StepSeconds(0.125);
    EXPECT_NEAR(other->CurrentRotation(), 90.0f, 1e-3f);
}

TEST_F(GearTest, AnActionGearFiresWithinAStepWindowAfterItsFourthEighthAndEleventhSteps)
{
    GearMachineScene machine(Engine::Vector2Int(1, 1));
    machine.action->SetActions({Engine::MakeObject<RecordingAction>()});
    machine.Place(machine.action, 0, 0);
    const auto gear = machine.GearAt<ActionGearController>(0, 0);
    const auto recorder = Recorder(machine, 0, 0);
    // The step rate in this speed does not affect the fill, which comes from 1.4 / 5 = 0.28.
    const GearSpeedInfo speed(1.0f / 1.4f, 0.0f, 1.0f);
    EXPECT_NEAR(speed.GetFillPerStep(5.0f), 0.28f, 1e-6f);

    std::vector<float> stepTimes;
    std::vector<float> keptAfterFiring;
    for (int step = 1; step <= 11; ++step)
    {
        gear->PerformStep(nullptr, speed);
        stepTimes.push_back(Engine::Time::time());
        // The fill is read 0.25 s after the step because the firing may take up to 0.2 s. With the
        // 1.15 s below, steps come 1.4 s apart, the pace of a source with one driven neighbour.
        StepSeconds(0.25);
        if (step == 4 || step == 8 || step == 11)
            keptAfterFiring.push_back(gear->CurrentVisualFill());
        StepSeconds(1.15);
    }
    ASSERT_EQ(recorder->triggers.size(), 3u);
    const std::vector<int> firingSteps{4, 8, 11};
    // What is left over after each firing: 4 * 0.28 = 1.12 keeps 0.12, 8 * 0.28 = 2.24 keeps 0.24
    // and 11 * 0.28 = 3.08 keeps 0.08. The surplus carries over, which is why the third firing
    // needs three steps instead of four.
    const std::vector<float> kept{0.12f, 0.24f, 0.08f};
    for (size_t index = 0; index < 3; ++index)
    {
        const float sinceStep = recorder->triggers[index] - stepTimes[static_cast<size_t>(firingSteps[index] - 1)];
        EXPECT_GE(sinceStep, 0.0f) << index;
        EXPECT_LE(sinceStep, 0.2f) << index;
        EXPECT_NEAR(keptAfterFiring[index], kept[index], 1e-4f) << index;
    }
}

TEST_F(GearTest, AStepOfTwoAndAHalfFillsFiresTwiceAndKeepsAHalf)
{
    GearMachineScene machine(Engine::Vector2Int(1, 1));
    machine.action->SetActions({Engine::MakeObject<RecordingAction>()});
    // One step then brings 1.4 / 0.56 = 2.5 fills: two firings and half a bar. It has to be set
    // before the gear is placed.
    machine.action->SetBaseDurationToSpawn(0.56f);
    machine.Place(machine.action, 0, 0);
    const auto gear = machine.GearAt<ActionGearController>(0, 0);
    const auto recorder = Recorder(machine, 0, 0);
    const float start = Engine::Time::time();
    gear->PerformStep(nullptr, GearSpeedInfo(1.0f, 0.0f, 1.0f));
    // Both firings must fit into the same 0.2 s window as a single one; the extra frame allows for
    // the one in which the window closes.
    StepSeconds(0.2 + kFrame);
    ASSERT_EQ(recorder->triggers.size(), 2u);
    EXPECT_LE(recorder->triggers[1] - start, 0.2f + kFrame);
    EXPECT_NEAR(gear->CurrentVisualFill(), 0.5f, 1e-4f);
    EXPECT_NEAR(gear->CurrentRemainingFill(), 0.0f, 1e-6f);
}

// One grid to preview. In the rows S is a source, A an action gear, P the percentage modifier, X
// the multiplier and a dot an empty cell; the gear looked at is the one at (1, 0).
struct PreviewCase
{
    const char* name;
    std::vector<std::string> rows;
    std::string expected;
};

class PreviewTest : public GearTest, public ::testing::WithParamInterface<PreviewCase>
{
};

TEST_P(PreviewTest, TheGridPreviewsTheRateOfItsActionGears)
{
    GearMachineScene machine(GetParam().rows);
    machine.grid->Initialize();
    const auto gear = machine.GearAt<ActionGearController>(1, 0);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->PreviewText(), GetParam().expected);
}

// A rate is the fill of a step times the steps per second. Alone: 0.28 / 1.4 = 0.2; 50% more gives
// 0.3, and doubling that 0.6. With two driven neighbours a turn takes 1.8 s, but both hits reach
// the gear through the connected group, so 2 * 0.28 / 1.8 is about 0.31.
INSTANTIATE_TEST_SUITE_P(Groups, PreviewTest,
                         ::testing::Values(PreviewCase{"Alone", {"SA"}, "0.2/s"},
                                           PreviewCase{"WithFiftyPercent", {"SAP"}, "0.3/s"},
                                           PreviewCase{"WithADoubling", {"SAPX"}, "0.6/s"},
                                           PreviewCase{"TwoDrivenNeighbours", {"SA", "AA"}, "0.31/s"},
                                           PreviewCase{"WithoutASource", {".A"}, "0/s"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GearTest, ModifiersShowTheirValues)
{
    EXPECT_EQ(std::dynamic_pointer_cast<BasePercentageGearSpeedModifier>(
                  GearMachineScene(Engine::Vector2Int(1, 1)).percentage->Modifier())
                  ->GetFormattedValue(),
              "+50%");
    // A new modifier has a bonus of 0, which still shows a plus sign; a negative bonus brings its
    // own sign, and fractions are kept.
    BasePercentageGearSpeedModifier none;
    EXPECT_EQ(none.GetFormattedValue(), "+0%");
    none.SetPercentageBonus(-2.5f);
    EXPECT_EQ(none.GetFormattedValue(), "-2.5%");
    MultiplyGearSpeedModifier times;
    times.SetSpeedMultiplier(1.5f);
    EXPECT_EQ(times.GetFormattedValue(), "x1.5");
}

TEST_F(GearTest, TheSellPriceIsHalfThePriceRoundedDown)
{
    SourceGearDefinition gear;
    // Odd prices show the rounding: 7 / 2 = 3.5 becomes 3, and a price of 1 sells for nothing.
    for (const auto& [price, sell] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {7, 3}, {5, 2}})
    {
        gear.SetPrice(price);
        EXPECT_EQ(gear.SellPrice()->Value(), sell) << price;
        EXPECT_EQ(gear.Price()->Value(), price);
    }
}

TEST_F(GearTest, OnlyTwoGearsOfTheSameMergingDefinitionMerge)
{
    GearMachineScene machine(Engine::Vector2Int(3, 1));
    const auto twin = Engine::MakeObject<ActionGearDefinition>();
    machine.action->SetMergeIntoGearDefinition(machine.multiplier);
    // The twin merges into the same gear as the action definition but is a different object, so
    // the refusal below shows that the definitions themselves are compared and not their targets.
    twin->SetMergeIntoGearDefinition(machine.multiplier);
    const auto first = machine.Place(machine.action, 0, 0);
    const auto second = machine.Place(machine.action, 1, 0);
    const auto other = machine.Place(twin, 2, 0);
    EXPECT_FALSE(machine.factory->CanMerge(first, other));
    EXPECT_FALSE(machine.factory->CanMerge(machine.Place(machine.source, 2, 0), machine.Place(machine.source, 2, 0)));

    Engine::Ptr<ABaseGearController<>> merged;
    ASSERT_TRUE(machine.factory->TryMerge(first, second, merged));
    EXPECT_EQ(merged->BaseGearDefinition(), machine.multiplier);
    EXPECT_EQ(merged->gameObject()->Name(), "MultiplierGear(Clone)");
    // A frame has to pass before the merged gears are checked. The pointers held here keep the
    // objects in memory, so IsAlive can still be asked about them.
    Step();
    EXPECT_FALSE(Engine::IsAlive(first));
    EXPECT_FALSE(Engine::IsAlive(second));
}

// A definition type declared for this test alone, so the factory has no way to make a gear from
// it.
class UnknownGearDefinition final : public ABaseGearDefinition
{
public:
    bool IsUnlocked() const override { return true; }
};

TEST_F(GearTest, AMergeIntoAGearThatCannotBeMadeKeepsBothGears)
{
    GearMachineScene machine(Engine::Vector2Int(2, 1));
    machine.action->SetMergeIntoGearDefinition(Engine::MakeObject<UnknownGearDefinition>());
    const auto first = machine.Place(machine.action, 0, 0);
    const auto second = machine.Place(machine.action, 1, 0);
    Engine::Ptr<ABaseGearController<>> merged;
    EXPECT_FALSE(machine.factory->TryMerge(first, second, merged));
    EXPECT_EQ(merged, nullptr);
    EXPECT_TRUE(log().ContainsFragment("Unknown gear type UnknownGearDefinition"));
    // The frame gives a delayed destruction time to show, so the checks below would catch a merge
    // that gave up its gears before failing.
    Step();
    EXPECT_TRUE(Engine::IsAlive(first));
    EXPECT_TRUE(Engine::IsAlive(second));
}

TEST_F(GearTest, ARefusedFiringHoldsTheBarFullAndIsTriedAgainEveryQuarterSecond)
{
    GearMachineScene machine(Engine::Vector2Int(1, 1));
    machine.action->SetActions({Engine::MakeObject<RefusingAction>()});
    // A step now fills 1.4 / 1.4 = 1, exactly one bar, so a single step is enough to ask for a
    // firing.
    machine.action->SetBaseDurationToSpawn(1.4f);
    machine.Place(machine.action, 0, 0);
    const auto gear = machine.GearAt<ActionGearController>(0, 0);
    gear->EnableBehaviour();
    const auto action = std::dynamic_pointer_cast<RefusingAction>(gear->Actions().front());
    gear->PerformStep(nullptr, GearSpeedInfo(1.0f, 0.0f, 1.0f));
    // The first attempt comes within 0.2 s and the second 0.25 s later, so two fit into 0.5 s.
    // Both are refused and the bar stays full; the third, in the next 0.25 s, succeeds and empties
    // it.
    StepSeconds(0.5);
    ASSERT_EQ(action->attempts.size(), 2u);
    EXPECT_NEAR(action->attempts[1] - action->attempts[0], 0.25f, kFrame);
    EXPECT_GE(gear->CurrentVisualFill(), 1.0f);
    StepSeconds(0.25);
    ASSERT_EQ(action->attempts.size(), 3u);
    EXPECT_NEAR(gear->CurrentVisualFill(), 0.0f, 1e-4f);
}

TEST_F(GearTest, AfterFiringTheGearRestsForItsCooldownIgnoringStepsAndStartsEmpty)
{
    GearMachineScene machine(Engine::Vector2Int(1, 1));
    machine.action->SetActions({Engine::MakeObject<RecordingAction>()});
    // The same step of 2.5 fills that fires twice without a cooldown. Here the first firing starts
    // the rest, and the 1.5 fills left over are lost.
    machine.action->SetBaseDurationToSpawn(0.56f);
    machine.action->SetCooldownAfterTrigger(2.0f);
    machine.Place(machine.action, 0, 0);
    const auto gear = machine.GearAt<ActionGearController>(0, 0);
    const auto recorder = Recorder(machine, 0, 0);
    gear->PerformStep(nullptr, GearSpeedInfo(1.0f, 0.0f, 1.0f));
    StepSeconds(0.5);
    ASSERT_EQ(recorder->triggers.size(), 1u);
    EXPECT_TRUE(gear->IsOnCooldown());
    // This step falls into the rest period, so the action is not told of it and its count stays at
    // 1.
    gear->PerformStep(nullptr, GearSpeedInfo(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(recorder->steps.size(), 1u);
    // The firing came within 0.2 s of the first step, so the 2 s of rest end by 2.2 s, before the
    // 2.5 s reached here.
    StepSeconds(2.0);
    EXPECT_FALSE(gear->IsOnCooldown());
    EXPECT_EQ(gear->CurrentVisualFill(), 0.0f);
    EXPECT_EQ(gear->CurrentRemainingFill(), 0.0f);
    EXPECT_EQ(recorder->triggers.size(), 1u);
}

TEST_F(GearTest, TheFactoryRegistersEachGearWithTheModifiersForItsLife)
{
    // The manager is set up before the gear is placed, so that it is there when the factory makes
    // the gear.
    const auto modifiers = Engine::GameObject::Create("Modifiers")->AddComponent<Vesk::Modifiers::ModifierManager>();
    ASSERT_TRUE(modifiers->Load(nullptr).IsCompletedSuccessfully());
    GearMachineScene machine(Engine::Vector2Int(1, 1));
    const auto source = std::dynamic_pointer_cast<SourceGearController>(machine.Place(machine.source, 0, 0));
    EXPECT_TRUE(modifiers->HasReceiver(source.get()));
    machine.Slot(0, 0)->UnequipAndDestroy();
    Step();
    // The pointer held by the test keeps the address valid, so it can still be looked up after the
    // gear was destroyed.
    EXPECT_FALSE(modifiers->HasReceiver(source.get()));
}

TEST_F(GearTest, AWrongDefinitionForAControllerLeavesItWithoutOne)
{
    const auto gear = Engine::GameObject::Create("Gear")->AddComponent<ActionGearController>();
    // A mismatch is logged and the controller is left without a definition; the call does not
    // throw.
    gear->Initialize(Engine::MakeObject<SourceGearDefinition>());
    EXPECT_EQ(gear->BaseGearDefinition(), nullptr);
    EXPECT_TRUE(log().ContainsFragment("is not of type ActionGearDefinition"));
}

TEST_F(GearTest, TheSampleGamesFirstMissionStartsWithASourceAndASoldierBesideIt)
{
    Engine::RebootRegistry reboots;
    // The types have to be known before LoadAll reads assets that name them, and the content must
    // be copied before that as well.
    RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    const auto content = dataFolder() / "content";
    std::filesystem::create_directories(content);
    Testing::CopyGameplayContent(content);
    Engine::AssetDatabase database(content);
    Engine::Addressables::SetDatabase(&database);
    database.LoadAll();
    // These two checks look for asset paths and names in the log, so a loading message about a
    // gear or the Meadow world fails the test early.
    EXPECT_FALSE(log().ContainsFragment("gameplay/gears/"));
    EXPECT_FALSE(log().ContainsFragment("Meadow"));
    const auto meadow = database.Get<WorldDefinition>("gameplay/worlds/Meadow");
    ASSERT_NE(meadow, nullptr);
    const auto config = meadow->Missions().front()->GridConfig();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->PredefinedGears().size(), 2u);
    // Relies on the order of the mission's list, in which the soldier is the second entry.
    const auto soldier =
        std::dynamic_pointer_cast<ActionGearDefinition>(config->PredefinedGears()[1]->GearDefinition());
    ASSERT_NE(soldier, nullptr);
    // Compares pointers: the asset reference and a lookup by path must lead to the same object.
    EXPECT_EQ(soldier->MergeIntoGearDefinition(), database.Get<ActionGearDefinition>("gameplay/gears/VeteranGear"));
    EXPECT_EQ(
        std::dynamic_pointer_cast<ModifierGearDefinition>(database.Get<ABaseGearDefinition>("gameplay/gears/SpeedGear"))
            ->Modifier()
            ->GetFormattedValue(),
        "+50%");

    // Saved gears come back through the translator; an id no gear has, as an invalid action gear.
    const auto translator = database.Get<GearDefinitionsTranslator>("gameplay/gears/GearDefinitions");
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(translator->GetDefinition("gear-soldier"), soldier);
    const auto unknown = std::dynamic_pointer_cast<ActionGearDefinition>(translator->GetDefinition("gear-gone"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->IsValid());

    GearMachineScene machine(Engine::Vector2Int(5, 4));
    // Placement works on the live grid and factory of this machine, which must have room for the
    // mission's layout; the positions are then found by scanning.
    PredefinedGearPlacement::PlacePredefinedGears(*machine.grid, *machine.factory, *config);
    std::vector<Engine::Vector2Int> sources;
    std::vector<Engine::Vector2Int> soldiers;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            if (const auto gear = machine.GearAt(x, y))
                (gear->AsSourceGear() != nullptr ? sources : soldiers).push_back(Engine::Vector2Int(x, y));
    ASSERT_EQ(sources.size(), 1u);
    ASSERT_EQ(soldiers.size(), 1u);
    // The source is off the border of the 5 by 4 grid, x from 1 to 3 and y from 1 to 2, so it has
    // a cell on each of its four sides.
    EXPECT_TRUE(sources[0].x > 0 && sources[0].x < 4 && sources[0].y > 0 && sources[0].y < 3);
    // A sum of 1 means the two share an edge; cells that touch at a corner would give 2.
    EXPECT_EQ(std::abs(sources[0].x - soldiers[0].x) + std::abs(sources[0].y - soldiers[0].y), 1);
    EXPECT_TRUE(machine.Slot(sources[0].x, sources[0].y)->IsImmovable());
    EXPECT_FALSE(machine.Slot(soldiers[0].x, soldiers[0].y)->IsImmovable());
    // The database is local to this test, so the global pointer to it is cleared before it goes
    // out of scope.
    Engine::Addressables::SetDatabase(nullptr);
}

} // namespace
} // namespace Cogfront::GearTests
