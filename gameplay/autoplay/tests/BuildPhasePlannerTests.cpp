/*
 * Checks which grid slots the planner reaches and which drag it proposes next, on small machines
 * drawn as rows of text. The first test pins the order of the chain and of the free cells around
 * it. The second runs a table of machines, each with one offered gear at a fixed price, and
 * compares the drag as text. The fixture keeps the shop slots, which are handed to the planner and
 * also used to name the slots of the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "currency/model/CurrencyAmount.h"
#include "gameplay/autoplay/BuildPhasePlanner.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/testing/GearMachineScene.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::BuildPhasePlannerTests
{
namespace
{

// An action that reports spawning, for gears the planner should accept as spawners. A copy is of
// the same type, so it gives the same answer.
class SpawningAction final : public AGearAction
{
public:
    bool SpawnsUnits() const override { return true; }
    Engine::Ptr<AGearAction> GetCopy() const override { return Engine::MakeObject<SpawningAction>(); }
};

class BuildPhasePlannerTest : public GameTests::GameFixture
{
protected:
    // The cell of a grid slot as "x,y", "shop N" for a shop slot.
    std::string Where(const Engine::Ptr<ASlotController>& slot) const
    {
        // Shop slots are recognised by identity; whatever is not in the list is named by its grid
        // position, so the slot must not be null.
        for (size_t i = 0; i < shopSlots.size(); ++i)
            if (slot == shopSlots[i])
                return "shop " + std::to_string(i);
        return std::to_string(slot->GridPosition().x) + "," + std::to_string(slot->GridPosition().y);
    }

    // Offers `definition` at `price` in a new shop slot.
    void Offer(Testing::GearMachineScene& machine, const Engine::Ptr<ABaseGearDefinition>& definition, int32_t price)
    {
        const auto slot = Engine::GameObject::Create("Shop slot")->AddComponent<ShopSlotController>();
        slot->SetGear(machine.factory->CreateGear(definition));
        slot->SetPrice(Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(std::string("run coins"), price));
        shopSlots.push_back(slot);
    }

    // The position in this list is the N of "shop N".
    std::vector<Engine::Ptr<ShopSlotController>> shopSlots;
};

TEST_F(BuildPhasePlannerTest, TheChainGrowsBreadthFirstFromTheSource)
{
    Testing::GearMachineScene machine({"SA..", "...."});
    std::vector<std::string> chain;
    for (const auto* slot : BuildPhasePlanner::SourceChain(*machine.grid))
        chain.push_back(std::to_string(slot->GridPosition().x) + "," + std::to_string(slot->GridPosition().y));
    EXPECT_EQ(chain, (std::vector<std::string>{"0,0", "1,0"}));
    std::vector<std::string> candidates;
    for (const auto* slot : BuildPhasePlanner::PlacementCandidates(*machine.grid))
        candidates.push_back(std::to_string(slot->GridPosition().x) + "," + std::to_string(slot->GridPosition().y));
    // The three free cells touch the chain: 0,1 lies below 0,0, while 1,1 and 2,0 border 1,0. Only
    // the first place is pinned, so the list is sorted before the full comparison.
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates.front(), "0,1") << "the source's own free neighbour first";
    std::ranges::sort(candidates);
    EXPECT_EQ(candidates, (std::vector<std::string>{"0,1", "1,1", "2,0"}));
}

TEST_F(BuildPhasePlannerTest, MergesComeFirstThenAnAffordableSpawningGearBesideTheChain)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        bool spawning;
        int32_t coins;
        std::string expected; // "from -> to", "none"
    };
    // The offer costs 5 throughout: 10 coins cover it and 4 do not. With 0 coins the grid pair
    // still merges, as that drag buys nothing.
    const Case cases[] = {
        {"offer merges", {"SA.", "..."}, true, 10, "shop 0 -> 1,0"},
        {"grid pair merges", {"SA.", ".A."}, false, 0, "1,1 -> 1,0"},
        {"spawner placed", {"S..", "..."}, true, 10, "shop 0 -> 0,1"},
        {"too dear", {"S..", "..."}, true, 4, "none"},
        {"not spawning", {"S..", "..."}, false, 10, "none"},
    };
    for (const Case& c : cases)
    {
        // Drops the previous case's offer, so the new one is "shop 0" again.
        shopSlots.clear();
        Testing::GearMachineScene machine(c.rows);
        machine.action->SetMergeIntoGearDefinition(machine.multiplier);
        if (c.spawning)
            machine.action->SetActions({Engine::MakeObject<SpawningAction>()});
        Offer(machine, machine.action, 5);
        const auto drag = BuildPhasePlanner::NextDrag(*machine.grid, shopSlots, *machine.factory, c.coins);
        EXPECT_EQ(drag ? Where(drag->From) + " -> " + Where(drag->To) : "none", c.expected) << c.name;
    }
}

} // namespace
} // namespace Cogfront::BuildPhasePlannerTests
