#pragma once

#include <string>
#include <vector>

#include "gameplay/gears/GearControllerFwd.h"
#include "platform/math/Vector2Int.h"
#include "platform/object/Object.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Cogfront
{
class ABaseGearDefinition;
class ActionGearDefinition;
class GearFactory;
class GridController;
class GridSlotController;
class ModifierGearDefinition;
class SourceGearDefinition;
} // namespace Cogfront

namespace Cogfront::Testing
{

/// A level's gear machine made in code: a grid of slots in the active scene, a gear factory with a template per kind
/// and a few definitions (a source, an action gear of 5 s, a +50 % and a ×2 modifier, the last on the multiplier
/// template). Layouts are drawn as rows from y = 0 up: 'S' source, 'A' action, 'P' +50 %, 'X' ×2, '.' empty.
class GearMachineScene
{
public:
    /// A grid of `size` with its factory; the grid is not yet initialised.
    explicit GearMachineScene(Engine::Vector2Int size);
    /// A grid as wide as the rows and as high as their count, holding the drawn gears.
    explicit GearMachineScene(const std::vector<std::string>& rows);

    /// The definition drawn as `symbol`.
    Engine::Ptr<ABaseGearDefinition> Definition(char symbol) const;
    /// A new gear of `definition` from the factory, put into the slot at (x, y).
    Engine::Ptr<ABaseGearController<>> Place(const Engine::Ptr<ABaseGearDefinition>& definition, int32_t x, int32_t y);
    /// The slot at (x, y).
    Engine::Ptr<GridSlotController> Slot(int32_t x, int32_t y) const;
    /// The gear at (x, y), as T.
    template <class T> Engine::Ptr<T> GearAt(int32_t x, int32_t y) const
    {
        return std::dynamic_pointer_cast<T>(GearAt(x, y));
    }
    Engine::Ptr<ABaseGearController<>> GearAt(int32_t x, int32_t y) const;

    Engine::Ptr<GridController> grid;
    Engine::Ptr<GearFactory> factory;
    Engine::Ptr<SourceGearDefinition> source;
    Engine::Ptr<ActionGearDefinition> action;
    Engine::Ptr<ModifierGearDefinition> percentage;
    Engine::Ptr<ModifierGearDefinition> multiplier;
};

} // namespace Cogfront::Testing
