/*
 * Holds a drag to one gear definition, one start and one end. DragManager asks CanStartDrag before
 * a drag exists and IsDragTargetValid on release, once the slot under the pointer has been looked
 * up again. The stored drag result plays no part in either answer.
 */
#include "gameplay/dragging/DragConstraints.h"

#include "gameplay/dragging/DragData.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"

namespace Cogfront
{

BasicDragConstraint::BasicDragConstraint(Engine::Ptr<ABaseGearDefinition> towerDefinition,
                                         Cogfront::DragResultType dragResult, DragPosition startPosition,
                                         DragPosition endPosition)
    : _towerDefinition(std::move(towerDefinition)), _dragResult(dragResult), _startPosition(startPosition),
      _endPosition(endPosition)
{
}

bool BasicDragConstraint::CanStartDrag(const Engine::Ptr<ABaseGearController<>>& gear) const
{
    // Definitions are compared by pointer: another definition with the same content does not
    // match.
    if (gear == nullptr || gear->BaseGearDefinition() != _towerDefinition)
        return false;
    const auto slot = gear->CurrentSlot();
    switch (_startPosition.Type())
    {
    case DragPositionType::Grid:
        // The cast comes first, so a gear with no slot, or one in another kind of slot, is refused
        // before a cell is compared.
        return dynamic_cast<const GridSlotController*>(slot.get()) != nullptr &&
               slot->GridPosition() == _startPosition.Position();
    case DragPositionType::Shop:
        // Any shop slot will do; the position stored in the start is not looked at.
        return dynamic_cast<const ShopSlotController*>(slot.get()) != nullptr;
    case DragPositionType::None:
    case DragPositionType::Trash:
        return false;
    }
    return false;
}

bool BasicDragConstraint::IsDragTargetValid(const DragData& dragData) const
{
    switch (_endPosition.Type())
    {
    case DragPositionType::Grid:
        return dragData.OverlappingSlot != nullptr &&
               dragData.OverlappingSlot->GridPosition() == _endPosition.Position();
    case DragPositionType::Trash:
        return dragData.IsHoveringOverSellArea;
    case DragPositionType::None:
        // Valid only while no grid slot lies under the pointer.
        return dragData.OverlappingSlot == nullptr;
    case DragPositionType::Shop:
        return false;
    }
    return false;
}

} // namespace Cogfront
