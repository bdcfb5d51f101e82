#pragma once

#include "gameplay/dragging/DragPosition.h"
#include "gameplay/gears/GearControllerFwd.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Cogfront
{

class GridSlotController;

/// The state of one drag, made when it begins.
class DragData
{
public:
    DragData(Engine::Ptr<ABaseGearController<>> gearController, Engine::Ptr<ASlotController> previousSlot);

    const Engine::Ptr<ABaseGearController<>>& GearController() const { return _gearController; }
    /// The slot the gear was taken from.
    const Engine::Ptr<ASlotController>& PreviousSlot() const { return _previousSlot; }
    /// Where the drag started, fixed when it began.
    DragPosition StartPosition() const { return _startPosition; }
    bool IsDraggingFromShop() const;

    /// The pointer on the drag plane and on the screen.
    Engine::Vector3 WorldPosition() const { return _worldPosition; }
    Engine::Vector2 ScreenPosition() const { return _screenPosition; }
    void UpdateDrag(Engine::Vector3 worldPosition, Engine::Vector2 screenPosition);

    bool ResultsInMerge = false;
    /// The grid slot under the pointer, or none.
    Engine::Ptr<GridSlotController> OverlappingSlot;
    bool IsHoveringOverSellArea = false;

private:
    Engine::Ptr<ABaseGearController<>> _gearController;
    Engine::Ptr<ASlotController> _previousSlot;
    DragPosition _startPosition;
    Engine::Vector3 _worldPosition;
    Engine::Vector2 _screenPosition;
};

} // namespace Cogfront
