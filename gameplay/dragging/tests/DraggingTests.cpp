/*
 * Drives the drag manager over a small board and checks what a drag leaves behind: the reported
 * result, the coins, the gears' places, the sounds and the sell area's state. Most tests hand
 * pointers straight to the manager; one goes through simulated touches and the gear's own drag
 * controller. The fixture builds services and board in BeforeMachine, then places and connects
 * grid and shop in SetUp, and gathers finished drags in results, which the tests read.
 * DragPosition's equality and hash are tested alone, without a scene.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "gameplay/dragging/DragConstraints.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/dragging/GearDragController.h"
#include "gameplay/dragging/SellArea.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/PreviewSlot.h"
#include "gameplay/level/WorldPlane.h"
#include "gameplay/shop/ShopQueueEntry.h"
#include "gameplay/testing/LevelShopFixture.h"
#include "meta/api/SoundManager.h"
#include "platform/assets/Prefab.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "presentation/audio/SoundEffectPlayer.h"
#include "progression/sequences/GlobalSequencer.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::DraggingTests
{
namespace
{

// Slots and the sell area share one layer and gears have the other, so the manager's slot ray
// ignores the gear held under the pointer, while the event raycaster finds gears only.
constexpr int kSlotLayer = 8;
constexpr int kGearLayer = 9;
// An orthographic camera of size 5 over 1080 x 1920 pixels: 192 pixels a unit, the origin at (540, 960).
constexpr float kPixelsPerUnit = 192.0f;

Engine::Vector2 ScreenOf(Engine::Vector2 world)
{
    // World (1, 1) becomes (540 + 192, 960 + 192) = (732, 1152). The sell area at (4, 0) gets x =
    // 1308, beyond the 1080 pixels of the screen, so tests reach it with pointers given straight
    // to the manager.
    return Engine::Vector2(540.0f + world.x * kPixelsPerUnit, 960.0f + world.y * kPixelsPerUnit);
}

template <class TController> Engine::Ptr<Engine::Prefab> DraggableGear(const std::string& name)
{
    return Engine::Prefab::FromBuilder(name, [name]() {
        const auto gear = Engine::GameObject::Create(name);
        gear->SetLayer(kGearLayer);
        // At 0.8 a side the box is smaller than the one-unit spacing of the cells, which leaves
        // 0.2 between the colliders of neighbouring gears.
        gear->AddComponent<Engine::BoxCollider2D>()->SetSize(Engine::Vector2(0.8f, 0.8f));
        gear->AddComponent<GearDragController>();
        gear->AddComponent<TController>();
        return gear;
    });
}

Engine::Ptr<Engine::GameObject> Target(const std::string& name, Engine::Vector2 world)
{
    const auto object = Engine::GameObject::Create(name);
    object->SetLayer(kSlotLayer);
    object->transform()->SetPosition(Engine::Vector3(world.x, world.y, 0.0f));
    object->AddComponent<Engine::BoxCollider2D>();
    return object;
}

// A build phase's board: a 3 × 2 grid with cell (x, y) at world (x, y), the shop's three slots at (x, -3), the sell
// area at (4, 0), the drag manager over them, sounds of every drag step, and the claimer that pays sales.
class DragTest : public Testing::LevelShopFixture
{
protected:
    Engine::Vector2Int MachineSize() const override { return Engine::Vector2Int(3, 2); }

    void BeforeMachine() override
    {
        services = Engine::GameObject::Create("Services");
        ASSERT_TRUE(Engine::GameObject::Create("Sequencer", services->transform())
                        ->AddComponent<Vesk::SequenceActions::GlobalSequencer>()
                        ->Load(nullptr)
                        .IsCompletedSuccessfully());
        ASSERT_TRUE(Engine::GameObject::Create("Windows", services->transform())
                        ->AddComponent<Vesk::View::WindowManager>()
                        ->Load(nullptr)
                        .IsCompletedSuccessfully());
        const auto claimer =
            Engine::GameObject::Create("Claimer", services->transform())->AddComponent<GlobalRewardClaimer>();
        auto wallet = Engine::MakeObject<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>();
        wallet->ClaimSilently = true;
        *claimer->m_Claimers = {wallet};
        ASSERT_TRUE(claimer->Load(nullptr).IsCompletedSuccessfully());

        const auto sounds = Engine::GameObject::Create("Sounds", services->transform());
        player = sounds->AddComponent<Vesk::Audio::SoundEffectPlayer>();
        for (const char* name : {DragManager::SFX_DRAG_START, DragManager::SFX_DRAG_END, DragManager::SFX_DRAG_MERGE,
                                 DragManager::SFX_COINS})
        {
            Vesk::Audio::SoundEffectItem item;
            item.m_Name = name;
            Vesk::Audio::AudioClipVariation variation;
            // Long enough that no source is reused within a test: the sources list the sounds in order.
            variation.m_AudioClip = Engine::MakeObject<Engine::AudioClip>(name, 1000.0f);
            item.m_AudioClipVariations.push_back(variation);
            player->SoundEffects().push_back(item);
        }
        sounds->AddComponent<SoundManager>()->m_SoundEffectPlayer = player;

        const auto cameraObject = Engine::GameObject::Create("Camera", services->transform());
        cameraObject->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
        const auto camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        cameraObject->AddComponent<Engine::Physics2DRaycaster>()->SetEventMask(Engine::LayerMask(1 << kGearLayer));
        Engine::GameObject::Create("Events", services->transform())->AddComponent<Engine::EventSystem>();

        const auto board = Engine::GameObject::Create("Board");
        // Inactive while it is built, so that the components' start-up callbacks wait until the
        // references between them are set; the last line of this method activates it.
        board->SetActive(false);
        const auto planeObject = Engine::GameObject::Create("Drag plane", board->transform());
        // Turns the local up axis to -z, towards the camera at z = -10, so that the plane lies
        // flat in the x-y plane of the slots.
        planeObject->transform()->SetLocalRotation(Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        const auto plane = planeObject->AddComponent<WorldPlane>();
        plane->SetCamera(camera);
        preview = Engine::GameObject::Create("Preview", board->transform())->AddComponent<PreviewSlot>();
        preview->SetSmoothing(0.05f, Engine::Vector3(0.0f, 0.5f, 0.0f));
        sellArea = Target("Sell area", {4.0f, 0.0f})->AddComponent<SellArea>();
        manager = board->AddComponent<DragManager>();
        factory = board->AddComponent<GearFactory>();
        factory->SetTemplates(DraggableGear<ActionGearController>("ActionGear"),
                              DraggableGear<SourceGearController>("SourceGear"),
                              DraggableGear<ModifierGearController>("ModifierGear"),
                              DraggableGear<ModifierGearController>("MultiplierGear"));
        // The mask is a bit set: 1 << 8 lets the ray see the slot layer alone. The enabled toggle
        // is optional and left out.
        manager->SetSceneReferences(Engine::LayerMask(1 << kSlotLayer), preview, plane, sellArea, factory, nullptr);
        board->SetActive(true);
    }

    void SetUp() override
    {
        LevelShopFixture::SetUp();
        // An ASSERT that fails in the base set-up leaves only the function it is in, so this stops
        // before a missing machine or shop is used.
        if (HasFatalFailure())
            return;
        machine->factory = factory;
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x)
            {
                // Layer, position and collider together let the manager's ray find a slot; the
                // drops in the tests aim at these whole-number centres.
                const auto slot = machine->Slot(x, y);
                slot->gameObject()->SetLayer(kSlotLayer);
                slot->transform()->SetPosition(Engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
                slot->gameObject()->AddComponent<Engine::BoxCollider2D>();
            }
        for (size_t i = 0; i < shop->ShopSlots().size(); ++i)
        {
            const auto& slot = shop->ShopSlots()[i];
            slot->gameObject()->SetLayer(kSlotLayer);
            slot->transform()->SetPosition(Engine::Vector3(static_cast<float>(i), -3.0f, 0.0f));
            slot->gameObject()->AddComponent<Engine::BoxCollider2D>();
        }
        shop->SetSceneReferences(factory, shop->ShopSlots());
        // Two action gears now merge into a multiplier, which the merge row of the drop table
        // relies on.
        machine->action->SetMergeIntoGearDefinition(machine->multiplier);
        SetRunCoins(20);
        // Start leaves dragging disabled, so a frame passes before it is switched on; in the other
        // order Start could switch it off again.
        Step();
        manager->ToggleDraggingEnabled(true);
        // A cancelled drag is reported too, so the size of results also shows that no drag has
        // ended twice.
        manager->OnEndDragging().AddListener([this](const DragResult& result) { results.push_back(result); });
    }

    void TearDown() override
    {
        // Tweens go first, as one still running could reach for an object that is already
        // destroyed.
        Engine::TweenManager::KillAll();
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        // Takes the whole board along: plane, preview slot and factory. It comes before the sell
        // area because disabling the manager ends a drag still running, as the hover test leaves
        // one, and ending a drag sets the sell area idle.
        if (Engine::IsAlive(manager))
            Engine::DestroyImmediate(manager->gameObject());
        if (Engine::IsAlive(sellArea))
            Engine::DestroyImmediate(sellArea->gameObject());
        LevelShopFixture::TearDown();
    }

    // Offers `definition` (not lucky) in the first shop slot.
    Engine::Ptr<ABaseGearController<>> Offer(const Engine::Ptr<ABaseGearDefinition>& definition)
    {
        // One queue entry with a single gear, so that generating the shop's items puts this gear
        // in the first slot, from which it is returned.
        shop->AddGearsToQueue(ShopQueueEntry{{{definition, false}}});
        shop->InitializeGearDrops(nullptr);
        shop->ClearAndGenerateShopItems();
        return shop->ShopSlots().front()->CurrentGear();
    }

    static Engine::PointerEventData Pointer(Engine::Vector2 world)
    {
        Engine::PointerEventData pointer;
        pointer.SetPosition(ScreenOf(world));
        return pointer;
    }

    // Picks `gear` up, moves it over `to` and drops it there; answers whether the drag began.
    bool Drag(const Engine::Ptr<ABaseGearController<>>& gear, Engine::Vector2 to)
    {
        const auto from = Engine::Vector2(gear->transform()->position().x, gear->transform()->position().y);
        if (!manager->TryBeginDrag(gear, Pointer(from)))
            return false;
        // A frame passes after each phase, so that per-frame updates run between pick-up, move and
        // drop.
        Step();
        manager->HandleDragUpdated(gear, Pointer(to));
        Step();
        manager->HandleDragEnd(gear, Pointer(to));
        Step();
        return true;
    }

    // The sounds played so far, in order.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> sounds;
        for (const auto& source : player->PlaybackSources())
            sounds.push_back(source->Source()->clip()->Name());
        return sounds;
    }

    std::string Definition(int32_t x, int32_t y) const
    {
        const auto gear = machine->GearAt(x, y);
        return Engine::IsAlive(gear) ? gear->BaseGearDefinition()->UniqueID() : "-";
    }

    Engine::Ptr<Engine::GameObject> services;
    Engine::Ptr<Vesk::Audio::SoundEffectPlayer> player;
    Engine::Ptr<PreviewSlot> preview;
    Engine::Ptr<SellArea> sellArea;
    Engine::Ptr<DragManager> manager;
    Engine::Ptr<GearFactory> factory;
    std::vector<DragResult> results;
};

// Runs the rows one after another on the same board: clear the lower grid row and the shop, reset
// the coins, put down the occupant and the dragged gear, drag, then compare everything the drop
// may change.
TEST_F(DragTest, EachDropEndsAsItsTargetDecidesAndChargesOnlyABoughtGear)
{
    using enum DragResultType;
    const Engine::Vector2 sell{4.0f, 0.0f};
    const Engine::Vector2 outside{-3.0f, 3.0f};
    struct Case
    {
        const char* name;
        bool fromShop; // else the action gear placed at (0, 0)
        char occupant; // the gear at (1, 0): 'A' action, 'P' percentage, '.' none
        Engine::Vector2 to;
        DragResultType result;
        DragPosition target;
        int32_t coins;        // run coins after the drop (20 before, the action gear costs 5 and sells for 2)
        std::string atTarget; // the gear at (1, 0) afterwards
        std::vector<std::string> sounds;
    };
    const std::string pickUp = DragManager::SFX_DRAG_START;
    const std::string drop = DragManager::SFX_DRAG_END;
    const std::string upgrade = DragManager::SFX_DRAG_MERGE;
    const std::string coins = DragManager::SFX_COINS;
    const DragPosition cell{DragPositionType::Grid, {1, 0}};
    // A bought gear leaves 20 - 5 = 15 coins, placed or merged alike, a sale 20 + 2 = 22, and the
    // other outcomes 20. A drop on the gear's own slot counts as Placed, not Returned. A shop gear
    // refused by an occupied cell still reports that cell as its target, while a drop outside or
    // over the shop reports None. A merge plays the upgrade sound in place of the drop sound, and
    // a sale plays only the coins after the pick-up.
    const Case cases[] = {
        {"own slot", false, '.', {0.0f, 0.0f}, Placed, {DragPositionType::Grid, {0, 0}}, 20, "-", {pickUp, drop}},
        {"shop to empty", true, '.', {1.0f, 0.0f}, Placed, cell, 15, "action", {pickUp, drop, coins}},
        {"shop outside", true, '.', outside, Returned, {}, 20, "-", {pickUp}},
        {"shop to equal", true, 'A', {1.0f, 0.0f}, Merged, cell, 15, "multiplier", {pickUp, upgrade, coins}},
        {"shop to other", true, 'P', {1.0f, 0.0f}, Returned, cell, 20, "percentage", {pickUp}},
        {"grid to other", false, 'P', {1.0f, 0.0f}, Swapped, cell, 20, "action", {pickUp, drop}},
        {"grid to sell", false, '.', sell, Sold, DragPosition::GetTrashPosition(), 22, "-", {pickUp, coins}},
        {"grid to shop", false, '.', {0.0f, -3.0f}, Returned, {}, 20, "-", {pickUp}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Earlier rows leave gears behind. The grid cells used here all have y = 0, so the upper
        // grid row stays empty and needs no clearing.
        for (int32_t x = 0; x < 3; ++x)
            machine->Slot(x, 0)->UnequipAndDestroy();
        shop->ClearShopItems();
        Step();
        // Sounds pile up over the rows, so only those after this count belong to the current one.
        const auto start = player->PlaybackSources().size();
        results.clear();
        SetRunCoins(20);
        if (c.occupant != '.')
            machine->Place(machine->Definition(c.occupant), 1, 0);
        const auto gear = c.fromShop ? Offer(machine->action) : machine->Place(machine->action, 0, 0);
        Step();

        ASSERT_TRUE(Drag(gear, c.to));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Result(), c.result);
        // The empty cell means (0, 0): for Grid that is where the gear was placed, and for Shop
        // the comparison ignores it.
        EXPECT_EQ(results[0].SourcePosition(),
                  c.fromShop ? DragPosition(DragPositionType::Shop, {}) : DragPosition(DragPositionType::Grid, {}));
        EXPECT_EQ(results[0].TargetPosition(), c.target);
        // This is the definition from before the drop: in the merge row it is still the action
        // gear, although a multiplier now lies at (1, 0).
        EXPECT_EQ(results[0].DraggedGear(), machine->action);
        EXPECT_EQ(RunCoins(), c.coins);
        EXPECT_EQ(Definition(1, 0), c.atTarget);
        auto sounds = Sounds();
        sounds.erase(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(start));
        EXPECT_EQ(sounds, c.sounds);
        if (c.fromShop && c.result == Returned)
        {
            EXPECT_EQ(shop->ShopSlots().front()->CurrentGear(), gear);
            EXPECT_EQ(shop->ShopSlots().front()->Price()->GetValue<int32_t>(), 5);
        }
        EXPECT_TRUE(preview->IsEmpty());
        EXPECT_EQ(sellArea->State(), SellAreaState::Idle);
    }
}

// A shop gear leaves the sell area idle from pick-up to drop and goes back to its slot. A grid
// gear takes the area to DraggingGear at the pick-up and to GearHover once above it.
TEST_F(DragTest, AShopGearOverTheSellAreaNeverHoversAndIsNotSoldThere)
{
    const auto gear = Offer(machine->action);
    ASSERT_TRUE(manager->TryBeginDrag(gear, Pointer({0.0f, -3.0f})));
    EXPECT_EQ(sellArea->State(), SellAreaState::Idle);
    manager->HandleDragUpdated(gear, Pointer({4.0f, 0.0f}));
    EXPECT_EQ(sellArea->State(), SellAreaState::Idle);
    EXPECT_FALSE(manager->CurrentDragData()->IsHoveringOverSellArea);
    manager->HandleDragEnd(gear, Pointer({4.0f, 0.0f}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result(), DragResultType::Returned);
    EXPECT_EQ(shop->ShopSlots().front()->CurrentGear(), gear);

    // A grid gear shows the hover state over it.
    const auto placed = machine->Place(machine->action, 0, 0);
    ASSERT_TRUE(manager->TryBeginDrag(placed, Pointer({0.0f, 0.0f})));
    EXPECT_EQ(sellArea->State(), SellAreaState::DraggingGear);
    manager->HandleDragUpdated(placed, Pointer({4.0f, 0.0f}));
    EXPECT_EQ(sellArea->State(), SellAreaState::GearHover);
}

TEST_F(DragTest, CoinsSpentDuringTheDragReturnTheShopGearAtTheDropWithNothingCharged)
{
    const auto gear = Offer(machine->action);
    // Exactly the price of 5, so this also shows that equal coins are enough to begin.
    SetRunCoins(5);
    ASSERT_TRUE(manager->TryBeginDrag(gear, Pointer({0.0f, -3.0f})));
    SetRunCoins(4); // spent meanwhile
    manager->HandleDragUpdated(gear, Pointer({1.0f, 0.0f}));
    manager->HandleDragEnd(gear, Pointer({1.0f, 0.0f}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result(), DragResultType::Returned);
    // With 4 coins against a price of 5 the check at the drop refuses the purchase, so nothing is
    // deducted and the cell stays empty.
    EXPECT_EQ(RunCoins(), 4);
    EXPECT_TRUE(machine->Slot(1, 0)->IsEmpty());
    EXPECT_EQ(shop->ShopSlots().front()->CurrentGear(), gear);
    EXPECT_EQ(shop->ShopSlots().front()->Price()->GetValue<int32_t>(), 5);

    // With too few coins at the pick-up nothing starts.
    EXPECT_FALSE(manager->TryBeginDrag(gear, Pointer({0.0f, -3.0f})));
    EXPECT_FALSE(manager->IsDragging());
}

// The cases stop a drag in three ways: through the enabled flag, through the manager's OnDisable,
// and through the gear's drag controller, whose OnDisable calls CancelDrag for its gear.
TEST_F(DragTest, StoppingDraggingCancelsTheRunningDragAndItsLaterDropIsIgnored)
{
    struct Case
    {
        const char* name;
        std::function<void(const Engine::Ptr<ABaseGearController<>>&)> stop;
        std::function<void(const Engine::Ptr<ABaseGearController<>>&)> restart;
    };
    // Enabling the manager again is enough for the next case to begin its drag, so the dragging
    // flag survives the component being disabled. The last restart is empty because only a refused
    // pick-up follows it.
    const Case cases[] = {
        {"dragging switched off", [this](const auto&) { manager->ToggleDraggingEnabled(false); },
         [this](const auto&) { manager->ToggleDraggingEnabled(true); }},
        {"manager disabled", [this](const auto&) { manager->SetEnabled(false); },
         [this](const auto&) { manager->SetEnabled(true); }},
        {"gear's drag controller disabled",
         [](const auto& gear) { gear->gameObject()->template GetComponent<GearDragController>()->SetEnabled(false); },
         [](const auto&) {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        results.clear();
        machine->Slot(0, 0)->UnequipAndDestroy();
        const auto gear = machine->Place(machine->action, 0, 0);
        ASSERT_TRUE(manager->TryBeginDrag(gear, Pointer({0.0f, 0.0f})));
        // Held over the sell area, so that a later drop that still counted would sell the gear and
        // raise the coins from 20 to 22.
        manager->HandleDragUpdated(gear, Pointer({4.0f, 0.0f}));
        c.stop(gear);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Result(), DragResultType::Returned);
        EXPECT_EQ(machine->GearAt(0, 0), gear);
        EXPECT_FALSE(manager->IsDragging());
        EXPECT_EQ(sellArea->State(), SellAreaState::Idle);

        manager->HandleDragEnd(gear, Pointer({4.0f, 0.0f}));
        EXPECT_EQ(results.size(), 1u);
        EXPECT_EQ(RunCoins(), 20);
        c.restart(gear);
    }
    manager->ToggleDraggingEnabled(false);
    EXPECT_FALSE(manager->TryBeginDrag(machine->GearAt(0, 0), Pointer({0.0f, 0.0f})));
}

TEST_F(DragTest, ABasicConstraintAllowsOnlyItsGearFromItsStartToItsEnd)
{
    // The shop gear and the grid gear share one definition, so the grid one can only be refused
    // for where it starts; the percentage gear has the wrong definition as well.
    const auto shopGear = Offer(machine->action);
    const auto gridGear = machine->Place(machine->action, 0, 0);
    const auto otherGear = machine->Place(machine->percentage, 2, 0);
    // The start matches any shop slot, as equality ignores a shop position's cell, while the end
    // must be exactly cell (2, 1).
    manager->ApplyDragConstraint(Engine::MakeObject<BasicDragConstraint>(machine->action, DragResultType::Placed,
                                                                         DragPosition(DragPositionType::Shop, {}),
                                                                         DragPosition(DragPositionType::Grid, {2, 1})));
    EXPECT_FALSE(manager->TryBeginDrag(otherGear, Pointer({2.0f, 0.0f}))) << "another gear";
    EXPECT_FALSE(manager->TryBeginDrag(gridGear, Pointer({0.0f, 0.0f}))) << "the gear from the grid";

    // Cell (1, 1) is empty and would take the gear without the constraint. The refused drop
    // reports the shop as its target, unlike a drop outside the grid without a constraint, which
    // reports None.
    ASSERT_TRUE(Drag(shopGear, {1.0f, 1.0f}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result(), DragResultType::Returned) << "a valid slot, but not the end";
    EXPECT_EQ(results[0].TargetPosition(), DragPosition(DragPositionType::Shop, {}));
    EXPECT_EQ(RunCoins(), 20);

    // The constraint stays in force after the refused drop, and the returned gear can be picked up
    // again; this time it is charged, 20 - 5 = 15.
    ASSERT_TRUE(Drag(shopGear, {2.0f, 1.0f}));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].Result(), DragResultType::Placed);
    EXPECT_EQ(machine->GearAt(2, 1), shopGear);
    EXPECT_EQ(RunCoins(), 15);
}

// Covers the whole input path: the event system turns a touch into pointer events, the camera's
// raycaster finds the gear's collider on the gear layer, and GearDragController passes press, move
// and release on to the manager.
TEST_F(DragTest, APointerDragOnTheGearThroughItsColliderBuysAndPlacesIt)
{
    const auto gear = Offer(machine->action);
    Step();
    Engine::Input::SimulateTouchBegin(0, ScreenOf({0.0f, -3.0f}));
    Step();
    // The touch first stops at (1, 0.5), halfway between two cells, then moves on to (1, 1). The
    // touch end carries no position of its own, so the last move decides the cell.
    Engine::Input::SimulateTouchMove(0, ScreenOf({1.0f, 0.5f}));
    Step();
    Engine::Input::SimulateTouchMove(0, ScreenOf({1.0f, 1.0f}));
    Step();
    Engine::Input::SimulateTouchEnd(0);
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result(), DragResultType::Placed);
    EXPECT_EQ(machine->GearAt(1, 1), gear);
    EXPECT_EQ(RunCoins(), 15);
}

TEST(DragPositionTest, ShopPositionsAreEqualWhateverTheirCellGridOnesOnlyAtTheSameCell)
{
    struct Case
    {
        DragPosition a;
        DragPosition b;
        bool equal;
    };
    // The shop pair differs in its cell and is still equal; the last pair shares cell (0, 0) and
    // differs by type alone.
    const Case cases[] = {
        {{DragPositionType::Shop, {1, 2}}, {DragPositionType::Shop, {0, 0}}, true},
        {{DragPositionType::Grid, {1, 2}}, {DragPositionType::Grid, {1, 0}}, false},
        {{DragPositionType::Grid, {1, 2}}, {DragPositionType::Grid, {1, 2}}, true},
        {{DragPositionType::Trash, {}}, {DragPositionType::None, {}}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a == c.b, c.equal);
        // Hashes are compared for equal pairs only, since unequal ones may collide: both Grid
        // positions of the second row hash to 1.
        if (c.equal)
        {
            EXPECT_EQ(c.a.Hash(), c.b.Hash());
        }
    }
}

} // namespace
} // namespace Cogfront::DraggingTests
