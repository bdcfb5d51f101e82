/*
 * Builds a gear grid in code, without any content files, for tests to place gears on. One root
 * object carries the grid and the gear factory, with a child object for each slot. The constructor
 * also makes four gear definitions, which Definition maps to letters, so a machine can be written
 * as rows of text. Gears enter the grid through Place, which asks the factory for a gear and sets
 * it on the slot.
 */
#include "gameplay/testing/GearMachineScene.h"

#include "gameplay/gears/AGearSpeedModifier.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::Testing
{

namespace
{
template <class TController> Engine::Ptr<Engine::Prefab> GearTemplate(const std::string& name)
{
    // The builder is stored in the prefab and can run after this function has returned, so it
    // captures the name by value.
    return Engine::Prefab::FromBuilder(name, [name]() {
        const auto gear = Engine::GameObject::Create(name);
        gear->AddComponent<TController>();
        return gear;
    });
}

template <class TDefinition> Engine::Ptr<TDefinition> MakeDefinition(const std::string& id)
{
    // The id serves as the display name too, so one string identifies the gear in both places.
    auto definition = Engine::MakeObject<TDefinition>();
    definition->SetSaveID(id);
    definition->SetName(id);
    return definition;
}
} // namespace

GearMachineScene::GearMachineScene(Engine::Vector2Int size)
{
    const auto root = Engine::GameObject::Create("Level");
    grid = root->AddComponent<GridController>();
    factory = root->AddComponent<GearFactory>();
    // The percentage and multiplier templates use the same controller type and differ only in
    // name; the definition made below with SetUseMultiplierTemplate(true) asks for the latter.
    factory->SetTemplates(
        GearTemplate<ActionGearController>("ActionGear"), GearTemplate<SourceGearController>("SourceGear"),
        GearTemplate<ModifierGearController>("ModifierGear"), GearTemplate<ModifierGearController>("MultiplierGear"));
    std::vector<Engine::Ptr<GridSlotController>> slots;
    // Makes one slot for each cell, numbered from 0: a size of 3 by 2 gives "Slot 0" to "Slot 5".
    for (int32_t index = 0; index < size.x * size.y; ++index)
        slots.push_back(Engine::GameObject::Create("Slot " + std::to_string(index), root->transform())
                            ->AddComponent<GridSlotController>());
    grid->SetSlots(size, std::move(slots));

    source = MakeDefinition<SourceGearDefinition>("source");
    action = MakeDefinition<ActionGearDefinition>("action");
    percentage = MakeDefinition<ModifierGearDefinition>("percentage");
    auto bonus = Engine::MakeObject<BasePercentageGearSpeedModifier>();
    bonus->SetPercentageBonus(50.0f);
    percentage->SetModifier(bonus);
    multiplier = MakeDefinition<ModifierGearDefinition>("multiplier");
    auto times = Engine::MakeObject<MultiplyGearSpeedModifier>();
    times->SetSpeedMultiplier(2.0f);
    multiplier->SetModifier(times);
    multiplier->SetUseMultiplierTemplate(true);
}

// Delegating first makes the grid and the definitions that the loop relies on. The first row sets
// the width, so `rows` must not be empty and no later row may be longer. For {"SA", "P."} the grid
// is 2 by 2, with the source at (0, 0), the action at (1, 0) and the percentage gear at (0, 1).
GearMachineScene::GearMachineScene(const std::vector<std::string>& rows)
    : GearMachineScene(Engine::Vector2Int(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size())))
{
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (const auto definition = Definition(rows[y][x]))
                Place(definition, static_cast<int32_t>(x), static_cast<int32_t>(y));
}

Engine::Ptr<ABaseGearDefinition> GearMachineScene::Definition(char symbol) const
{
    switch (symbol)
    {
    case 'S':
        return source;
    case 'A':
        return action;
    case 'P':
        return percentage;
    case 'X':
        return multiplier;
    default:
        // Any other character, such as '.' or a space, means an empty slot, because the
        // constructor places nothing for null.
        return nullptr;
    }
}

Engine::Ptr<ABaseGearController<>> GearMachineScene::Place(const Engine::Ptr<ABaseGearDefinition>& definition,
                                                           int32_t x, int32_t y)
{
    auto gear = factory->CreateGear(definition);
    // The slot is used unchecked, so the position must lie inside the grid.
    Slot(x, y)->SetGear(gear);
    return gear;
}

Engine::Ptr<GridSlotController> GearMachineScene::Slot(int32_t x, int32_t y) const
{
    // Starts as null and is what the caller gets if the grid does not fill it in.
    Engine::Ptr<GridSlotController> slot;
    grid->TryGetSlot(Engine::Vector2Int(x, y), slot);
    return slot;
}

Engine::Ptr<ABaseGearController<>> GearMachineScene::GearAt(int32_t x, int32_t y) const
{
    // Needs a position inside the grid, as Place does.
    return Slot(x, y)->CurrentGear();
}

} // namespace Cogfront::Testing
