/*
 * Turns slots into drag positions and keeps the pointer state of a running drag. The kind of slot
 * is found by its dynamic type, so a null slot, or one that is neither grid nor shop, gives a
 * default position.
 */
#include "gameplay/dragging/DragData.h"

#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"

namespace Cogfront
{

DragPosition DragPosition::GetDragFromSlot(const ASlotController* slot)
{
    if (dynamic_cast<const GridSlotController*>(slot) != nullptr)
        return DragPosition(DragPositionType::Grid, slot->GridPosition());
    if (dynamic_cast<const ShopSlotController*>(slot) != nullptr)
        return DragPosition(DragPositionType::Shop, {});
    return DragPosition();
}

// The start position is read from the member, as the parameter has been moved from by then. This
// needs `_previousSlot` to be declared before `_startPosition`.
DragData::DragData(Engine::Ptr<ABaseGearController<>> gearController, Engine::Ptr<ASlotController> previousSlot)
    : _gearController(std::move(gearController)), _previousSlot(std::move(previousSlot)),
      _startPosition(DragPosition::GetDragFromSlot(_previousSlot.get()))
{
}

bool DragData::IsDraggingFromShop() const { return dynamic_cast<const ShopSlotController*>(_previousSlot.get()); }

void DragData::UpdateDrag(Engine::Vector3 worldPosition, Engine::Vector2 screenPosition)
{
    _worldPosition = worldPosition;
    _screenPosition = screenPosition;
}

} // namespace Cogfront
