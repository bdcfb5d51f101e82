/*
 * Tests how chance tables turn into weighted bags, how the shop fills its slots from a queue or a
 * bag, and how rerolls are granted and charged. The small helpers build tables in memory, while
 * GearChanceTableContentTest writes table files and loads them through the database. ShopTest runs
 * on a level's shop, and RerollTest adds a reroll controller to it and records every reroll event.
 * Tests that roll the shop remove chance by offering a single gear, fixing the luck or sorting the
 * offers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/CurrencyAmount.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/ContentFixture.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/GearDefinitionsTranslator.h"
#include "gameplay/grid/CheatSlot.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/shop/CheatGearShopController.h"
#include "platform/assets/Prefab.h"
#include "gameplay/modifiers/FreeRerollModifier.h"
#include "gameplay/modifiers/ShopLuckModifier.h"
#include "gameplay/root/ShopRerollEvent.h"
#include "gameplay/shop/GearChanceTablePreset.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/shop/GearShopGlobalConfig.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/shop/RerollController.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/testing/GearMachineScene.h"
#include "gameplay/testing/LevelShopFixture.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/random/Random.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/modifiers/SimpleModifierProvider.h"

namespace Cogfront::ShopTests
{
namespace
{

using Vesk::Core::Events::EventHandler;
using Vesk::Core::GlobalManager::AGame;

// A gear whose unlock state is a plain field, so a test can lock it without any player progress.
// The gear factory does not know this type, which the test of a gear that cannot be made depends
// on.
class LockableGearDefinition final : public ABaseGearDefinition
{
public:
    bool IsUnlocked() const override { return Unlocked; }
    bool Unlocked = true;
};

Engine::Ptr<LockableGearDefinition> Gear(const std::string& id, bool unlocked = true)
{
    auto gear = Engine::MakeObject<LockableGearDefinition>();
    gear->SetSaveID(id);
    gear->Unlocked = unlocked;
    return gear;
}

// Makes a record with no gear of its own: the definition is null and the frequency is the share of
// the whole nested table.
Engine::Ptr<GearChanceRecord> Nested(Engine::Ptr<GearChanceTablePreset> table, float frequency)
{
    auto record = Engine::MakeObject<GearChanceRecord>(nullptr, frequency);
    record->SetNestedTable(std::move(table));
    return record;
}

// Duplicates stay allowed unless a test turns them off, which is why a table of a single gear can
// fill all three shop slots.
Engine::Ptr<GearChanceTablePreset> Table(const std::string& id, std::vector<Engine::Ptr<GearChanceRecord>> records)
{
    auto table = Engine::MakeObject<GearChanceTablePreset>();
    table->SetSaveID(id);
    table->SetDefinitions(std::move(records));
    return table;
}

// "id weight" per entry of the bag, in order.
std::vector<std::string> BagOf(const GearChanceTablePreset& table)
{
    std::vector<std::string> entries;
    const auto bag = table.CreateBag();
    // std::to_string writes six decimals, so the first four characters of "0.500000" give "0.50".
    // Two decimals come out only for weights below 10.
    for (const auto& entry : bag->Entries())
        entries.push_back(entry.Item->UniqueID() + " " + std::to_string(entry.Weight).substr(0, 4));
    return entries;
}

class GearChanceTableTest : public Engine::LogCaptureTest
{
};

// The nested table has frequency 2 and its gears weigh 1 and 3, so B gets 2 * 1/4 = 0.5 and C gets
// 2 * 3/4 = 1.5. Locking B drops its entry but leaves C at 1.5: the lost share is not handed on,
// and the total falls from 4 to 3.5. Z has frequency 0 and never enters the bag.
TEST_F(GearChanceTableTest, NestedTablesSpreadTheirFrequencyOverTheirUnlockedGears)
{
    for (const bool bUnlocked : {true, false})
    {
        const auto nested = Table("N", {Engine::MakeObject<GearChanceRecord>(Gear("B", bUnlocked), 1.0f),
                                        Engine::MakeObject<GearChanceRecord>(Gear("C"), 3.0f)});
        const auto table = Table("T", {Engine::MakeObject<GearChanceRecord>(Gear("A"), 2.0f), Nested(nested, 2.0f),
                                       Engine::MakeObject<GearChanceRecord>(Gear("Z"), 0.0f)});
        const std::vector<std::string> expected = bUnlocked ? std::vector<std::string>{"A 2.00", "B 0.50", "C 1.50"}
                                                            : std::vector<std::string>{"A 2.00", "C 1.50"};
        EXPECT_EQ(BagOf(*table), expected) << "B unlocked: " << bUnlocked;
        EXPECT_FLOAT_EQ(table->CreateBag()->AccumulatedWeight(), bUnlocked ? 4.0f : 3.5f);
    }
}

// Covers a table nested in itself, a cycle through a second table, and a nested table whose only
// gear weighs 0. In each case the bad record is dropped and A keeps its weight of 2, so one faulty
// record does not spoil the rest of the bag.
TEST_F(GearChanceTableTest, ATableThatIncludesItselfOrANestedTableSummingToZeroIsSkippedAndReported)
{
    const auto a = Gear("A");
    struct Case
    {
        const char* name;
        const char* error;
    };
    for (const Case& c :
         {Case{"self", "includes itself"}, Case{"loop", "includes itself"}, Case{"zero", "frequencies sum to 0"}})
    {
        // Each case checks the first error in the log, so messages from the case before must be
        // gone.
        log().Clear();
        const auto table = Table("T", {Engine::MakeObject<GearChanceRecord>(a, 2.0f)});
        const auto other = Table("O", {Engine::MakeObject<GearChanceRecord>(Gear("B"), 0.0f)});
        // A table has to exist before a record can point to it, so the cycles are closed by
        // replacing the records of tables already made.
        if (std::string(c.name) == "self")
            table->SetDefinitions({Engine::MakeObject<GearChanceRecord>(a, 2.0f), Nested(table, 1.0f)});
        else if (std::string(c.name) == "loop")
        {
            other->SetDefinitions({Nested(table, 1.0f)});
            table->SetDefinitions({Engine::MakeObject<GearChanceRecord>(a, 2.0f), Nested(other, 1.0f)});
        }
        else
            table->SetDefinitions({Engine::MakeObject<GearChanceRecord>(a, 2.0f), Nested(other, 1.0f)});

        EXPECT_EQ(BagOf(*table), std::vector<std::string>{"A 2.00"}) << c.name;
        // This must stop the test on failure, because the next checks call front(), which is
        // undefined on an empty vector.
        ASSERT_FALSE(log().Messages(Engine::LogLevel::Error).empty()) << c.name;
        EXPECT_NE(log().Messages(Engine::LogLevel::Error).front().find("Table T"), std::string::npos)
            << log().Messages(Engine::LogLevel::Error).front();
        EXPECT_NE(log().Messages(Engine::LogLevel::Error).front().find(c.error), std::string::npos)
            << log().Messages(Engine::LogLevel::Error).front();
        // Break the cycle the case made, so the sanitizer sees no leak.
        table->SetDefinitions({});
        other->SetDefinitions({});
    }
}

// Checks the same faults at load time: the tables are written as asset files and read by the
// database, and a bad one shows up as a failed file.
class GearChanceTableContentTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The files name their type as a string, so the gameplay types must be registered before a
        // test calls LoadAll.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }

    // A table file `id` whose records nest the tables `nested` (with frequency 1), or one empty record of `frequency`.
    void WriteTable(const std::string& id, const std::vector<std::string>& nested, float frequency = 1.0f) const
    {
        // For nested = {"Leaf", "Leaf"} this builds two "_NestedTable" records joined by a comma.
        // Neither writes a "_Frequency", so the frequency argument counts only when nested is
        // empty.
        std::string records;
        for (const auto& table : nested)
            records += std::string(records.empty() ? "" : ", ") + R"({"_NestedTable": {"$ref": ")" + table + R"("}})";
        if (nested.empty())
            records = R"({"_Frequency": )" + std::to_string(frequency) + "}";
        // The id serves as file name, guid and "_UniqueID" at once, so references, error messages
        // and the list of failed files can all be matched by the same word.
        Write(id + ".json", R"({"$type": "Cogfront.GearChanceTablePreset", "guid": ")" + id + R"(", "_UniqueID": ")" +
                                id + R"(", "_Definitions": [)" + records + "]}");
    }
};

// Both members of a loop fail, whichever is loaded first. Zero itself loads, as a sum of 0 is an
// error only for the table that includes it. Fine nests Leaf twice and loads, which shows that a
// repeated table is not mistaken for a cycle.
TEST_F(GearChanceTableContentTest, TablesThatIncludeThemselvesOrAZeroSumTableFailTheirLoad)
{
    WriteTable("Loop1", {"Loop2"});
    WriteTable("Loop2", {"Loop1"});
    WriteTable("Self", {"Self"});
    WriteTable("Zero", {}, 0.0f);
    WriteTable("HasZero", {"Zero"});
    WriteTable("Leaf", {}, 2.0f);
    WriteTable("Fine", {"Leaf", "Leaf"});
    database->LoadAll();

    auto failed = database->FailedFiles();
    // Sorting keeps the check independent of the order in which the database reports its failures.
    std::ranges::sort(failed);
    EXPECT_EQ(failed, (std::vector<std::string>{"HasZero.json", "Loop1.json", "Loop2.json", "Self.json"}));
    EXPECT_TRUE(log().ContainsFragment("Table Self includes itself"));
    EXPECT_TRUE(log().ContainsFragment("Table HasZero includes Zero, whose frequencies sum to 0"));
}

// A level's shop over the sample game's content: run coins, modifiers, three shop slots and the gear factory.
class ShopTest : public Testing::LevelShopFixture
{
protected:
    // The offered definitions' prices, "-" for an empty slot, "*" after a discounted one's.
    std::vector<std::string> Offers() const
    {
        std::vector<std::string> offers;
        // Slots are listed in shop order and empty ones keep their place, so a position in the
        // result identifies the slot.
        for (const auto& slot : shop->ShopSlots())
            offers.push_back(Engine::IsAlive(slot->CurrentGear())
                                 ? slot->CurrentGear()->BaseGearDefinition()->UniqueID() + " " +
                                       std::to_string(slot->Price()->GetValue<int32_t>())
                                 : "-");
        return offers;
    }
};

// The table holds only the multiplier, so any other gear on offer must come from the queue. A
// queued entry with fewer gears than slots leaves the remaining slots empty instead of filling
// them from the bag. Each entry serves one roll, so the third roll, with the queue used up, draws
// from the table.
TEST_F(ShopTest, AQueuedEntryFillsItsSlotsAtItsPricesAndTheNextRollIsRandomAgain)
{
    shop->InitializeGearDrops(Table("T", {Engine::MakeObject<GearChanceRecord>(machine->multiplier, 1.0f)}));
    shop->AddGearsToQueue(ShopQueueEntry{{{machine->action, true}, {machine->percentage, true}}});
    shop->ClearAndGenerateShopItems();
    const std::string action = machine->action->UniqueID();
    const std::string percentage = machine->percentage->UniqueID();
    // Half prices round to even: 5 costs 2, 7 costs 4.
    EXPECT_EQ(Offers(), (std::vector<std::string>{action + " 2", percentage + " 4", "-"}));

    shop->AddGearsToQueue(ShopQueueEntry{{{machine->action, false}}});
    shop->ClearAndGenerateShopItems();
    EXPECT_EQ(Offers(), (std::vector<std::string>{action + " 5", "-", "-"}));

    // The base luck is fixed so that the three random offers come out at one expected price.
    shop->ShopLuck().SetBaseValue(2.0f);
    shop->ClearAndGenerateShopItems();
    const std::string multiplier = machine->multiplier->UniqueID() + " 0";
    EXPECT_EQ(Offers(), (std::vector<std::string>{multiplier, multiplier, multiplier}));
    Engine::Ptr<ShopSlotController> found;
    // All three slots hold the multiplier at this point, so the search has to return the first
    // match.
    EXPECT_TRUE(shop->TryGetShopSlotWithGear(machine->multiplier, found));
    EXPECT_EQ(found, shop->ShopSlots().front());
}

// A failed gear keeps its place: the action gear still lands in the second slot and does not move
// up into the first. The failed slot's price reads 0.
TEST_F(ShopTest, AGearTheFactoryCannotMakeLeavesItsSlotEmptyAndTheOthersAreOffered)
{
    shop->AddGearsToQueue(ShopQueueEntry{{{Gear("odd"), false}, {machine->action, false}}});
    // A queued roll needs no chance table, and setting the table, here to null, does not discard
    // the entry queued before it.
    shop->InitializeGearDrops(nullptr);
    shop->ClearAndGenerateShopItems();
    EXPECT_EQ(Offers(), (std::vector<std::string>{"-", machine->action->UniqueID() + " 5", "-"}));
    EXPECT_TRUE(log().ContainsFragment("Unknown gear type"));
    EXPECT_EQ(shop->ShopSlots().front()->Price()->GetValue<int32_t>(), 0);
}

// Two gears without duplicates cannot fill three slots, so the last slot stays empty and exactly
// one error is logged.
TEST_F(ShopTest, WithoutDuplicatesABagThatRunsOutLogsOnceAndLeavesTheRestEmpty)
{
    Engine::Random::InitState(7);
    const auto table = Table("T", {Engine::MakeObject<GearChanceRecord>(machine->action, 1.0f),
                                   Engine::MakeObject<GearChanceRecord>(machine->percentage, 1.0f)});
    table->SetAllowDuplicateGears(false);
    // Without luck both gears are offered at their full prices, 5 and 7.
    shop->ShopLuck().SetBaseValue(0.0f);
    shop->InitializeGearDrops(table);
    shop->ClearAndGenerateShopItems();

    auto offers = Offers();
    // The empty slot must be the last one; it is taken off before the sort, which lets the two
    // gears come in either order.
    EXPECT_EQ(offers.back(), "-");
    offers.pop_back();
    std::ranges::sort(offers);
    EXPECT_EQ(offers,
              (std::vector<std::string>{machine->action->UniqueID() + " 5", machine->percentage->UniqueID() + " 7"}));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[GearShopController] No gear definition remaining in bag!"});
}

TEST_F(ShopTest, TheCheatShopMakesASlotForEveryGearDefinitionInTheirOrder)
{
    const auto parent = Engine::GameObject::Create("Cheat slots");
    const auto cheats = Engine::GameObject::Create("Cheat shop")->AddComponent<CheatGearShopController>();
    // The slot prefab is built from a function that adds a CheatSlot to the object it is given, so
    // the test needs no prefab asset.
    cheats->SetSceneReferences(Engine::Prefab::FromFiller("Cheat slot",
                                                          [](const Engine::Ptr<Engine::GameObject>& slotObject) {
                                                              slotObject->AddComponent<CheatSlot>();
                                                          }),
                               parent->transform());
    Step();
    std::vector<std::string> shown;
    for (const auto& slot : parent->GetComponentsInChildren<CheatSlot>())
        shown.push_back(slot->GearDefinition()->UniqueID());
    std::vector<std::string> expected;
    for (const auto& definition : GearDefinitionsTranslator::Instance()->Definitions())
        expected.push_back(definition->UniqueID());
    // Without this check, two empty lists would compare equal and the test would pass without
    // showing a single slot.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(shown, expected);
}

// The configuration gives waves 0 and 1 the starter table and wave 2 onwards the later one, with
// wave 500 standing for a wave far along. The world holds its own range in every case, so it is
// the flag that decides and not whether the range exists.
TEST_F(ShopTest, TheWaveRangesPickTheTableOfAWaveAndAWorldOverridesThemOnlyWhenItSaysSo)
{
    const auto config = GameplayGlobalData::Instance()->GearShopGlobalConfig();
    // The configuration is dereferenced in the loop, so a missing one has to end the test here.
    ASSERT_NE(config, nullptr);
    auto own = Engine::MakeObject<ShopChanceTableWaveRangeElement>();
    // The single range has index 3, yet it is expected to serve both wave 1 and wave 500.
    own->SetIndex(3);
    own->SetChancePreset(Table("own", {}));
    const auto world = Engine::MakeObject<WorldDefinition>();
    struct Case
    {
        int32_t wave;
        bool overrides;
        std::string expected;
    };
    const Case cases[] = {
        {0, false, "shop-table-starter"},
        {1, false, "shop-table-starter"},
        {2, false, "shop-table-later"},
        {500, false, "shop-table-later"},
        {1, true, "own"},
        {500, true, "own"},
    };
    for (const Case& c : cases)
    {
        world->SetTowerChanceTableWaveRange({own}, c.overrides);
        const auto table = world->GetShopChanceTableForWave(c.wave);
        EXPECT_EQ(table != nullptr ? table->UniqueID() : "none", c.expected) << c.wave << " " << c.overrides;
        if (!c.overrides)
        {
            // Comparing the pointers shows that the world hands out the configuration's own table,
            // not merely one with the same ID.
            EXPECT_EQ(table, config->GetShopChanceTableForWave(c.wave));
        }
    }
    // A configuration without ranges yields null, so callers must be ready for a wave without a
    // table.
    EXPECT_EQ(GearShopGlobalConfig().GetShopChanceTableForWave(1), nullptr);
}

// The flat modifier comes first: 0.2 + 0.1 = 0.3, and 50 percent more gives 0.45. Applying the
// percentage to the base alone would give 0.4, so the last check also fixes the order of the two
// steps.
TEST_F(ShopTest, ShopLuckModifiersStackOnTheBaseLuck)
{
    EXPECT_FLOAT_EQ(shop->ShopLuck().CurrentValue(), 0.2f);
    auto flat = Engine::MakeObject<ShopLuckModifier>();
    flat->SetID("flat");
    flat->SetValue(0.1f);
    flat->SetModifierType(Vesk::Modifiers::FloatModifierType::Flat);
    auto percentage = Engine::MakeObject<ShopLuckModifier>();
    percentage->SetID("percentage");
    percentage->SetValue(50.0f);
    percentage->SetModifierType(Vesk::Modifiers::FloatModifierType::AdditivePercentage);
    auto provider = Engine::MakeObject<Vesk::Modifiers::SimpleModifierProvider>(
        std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>>{flat});
    modifiers->AddProvider(provider);
    EXPECT_FLOAT_EQ(shop->ShopLuck().CurrentValue(), 0.3f);
    provider->Modifiers().push_back(percentage);
    // The provider's list was changed in place after it was added, so this dispatch is what
    // announces the new modifier.
    provider->ModifiersUpdatedSignal().Dispatch(provider.get());
    EXPECT_FLOAT_EQ(shop->ShopLuck().CurrentValue(), 0.45f);
}

// One free reroll, then 10 run coins and 5 more for each further paid one.
class RerollTest : public ShopTest
{
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        const auto object = Engine::GameObject::Create("Reroll");
        // The object stays inactive while it is set up, so that Awake and Start run only after the
        // costs and references are in place. Start calls Reset, which needs the authored free
        // reroll count.
        object->SetActive(false);
        reroll = object->AddComponent<RerollController>();
        reroll->SetCosts(10, 5, 1);
        reroll->SetSceneReferences(shop, nullptr, nullptr);
        object->SetActive(true);
        // Start has to run before a test rerolls, as it takes the currency manager and sets the
        // free rerolls.
        Step();
        AGame::GlobalEventAggregator()->Register(EventHandler<ShopRerollEvent>([this](ShopRerollEvent& event) {
            spent.push_back(event.CurrencySpent != nullptr ? event.CurrencySpent->GetValue<int32_t>() : -1);
        }));
        // A reroll is refused outside the build phase, so the shop is given a table and filled
        // before any test begins.
        shop->InitializeGearDrops(Table("T", {Engine::MakeObject<GearChanceRecord>(machine->action, 1.0f)}));
        shop->ClearAndGenerateShopItems();
    }

    Engine::Ptr<RerollController> reroll;
    // The amount of each reroll event, -1 for a free one.
    std::vector<int32_t> spent;
};

// From 50 coins the free reroll takes nothing and the paid ones take 10 + 15 + 20 = 45, leaving 5.
// The fifth would cost 10 + 3 * 5 = 25 and is refused, with no event, no charge and no rise in
// cost.
TEST_F(RerollTest, OneFreeRerollThenCostsRiseAndARefusedOneChangesNothing)
{
    SetRunCoins(50);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(reroll->TryReroll());
    EXPECT_EQ(spent, (std::vector<int32_t>{-1, 10, 15, 20}));
    EXPECT_EQ(RunCoins(), 5);

    // The table offers one gear only, so a refilled slot would show the same definition. Comparing
    // the gear object itself reveals whether the slot was touched.
    const auto offered = shop->ShopSlots().front()->CurrentGear();
    EXPECT_FALSE(reroll->TryReroll());
    EXPECT_EQ(spent.size(), 4u);
    EXPECT_EQ(RunCoins(), 5);
    EXPECT_EQ(reroll->CurrentCost()->GetValue<int32_t>(), 25);
    EXPECT_EQ(shop->ShopSlots().front()->CurrentGear(), offered);
}

// ClearShopItems ends the build phase, so a reroll that could be paid for is still refused.
TEST_F(RerollTest, OutsideTheBuildPhaseARerollIsRefusedAndTheShopStaysEmpty)
{
    SetRunCoins(50);
    EXPECT_TRUE(reroll->TryReroll());
    shop->ClearShopItems();

    EXPECT_FALSE(reroll->TryReroll());
    EXPECT_EQ(spent, std::vector<int32_t>{-1});
    EXPECT_EQ(RunCoins(), 50);
    EXPECT_EQ(Offers(), (std::vector<std::string>{"-", "-", "-"}));

    // InitializeGearDrops is enough to make rerolls possible again. The charge is 10, the first
    // paid price, so the refused attempt was not counted.
    shop->InitializeGearDrops(Table("T", {Engine::MakeObject<GearChanceRecord>(machine->action, 1.0f)}));
    EXPECT_TRUE(reroll->TryReroll());
    EXPECT_EQ(RunCoins(), 40);
}

// One authored free reroll and a modifier of 2 give three free ones. The fourth costs the base 10,
// since free rerolls do not raise the price.
TEST_F(RerollTest, FreeRerollModifiersAddToTheFreeRerollsOfTheLevel)
{
    auto extra = Engine::MakeObject<FreeRerollModifier>();
    extra->SetID("extra");
    extra->SetValue(2);
    modifiers->AddProvider(Engine::MakeObject<Vesk::Modifiers::SimpleModifierProvider>(
        std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>>{extra}));
    // The modifier arrived after Start had already set up the level, so Reset begins a new count
    // with it in place.
    reroll->Reset();
    SetRunCoins(50);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(reroll->TryReroll());
    EXPECT_EQ(spent, (std::vector<int32_t>{-1, -1, -1, 10}));
    EXPECT_EQ(RunCoins(), 40);
}

} // namespace
} // namespace Cogfront::ShopTests
