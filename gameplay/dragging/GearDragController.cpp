/*
 * Passes the pointer events of one gear on to the shared drag manager, which keeps the drag state;
 * only weak references are held here. Initialize must run first, because until then both
 * references are empty and the events are dropped at the lock.
 */
#include "gameplay/dragging/GearDragController.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "platform/ui/events/PointerEventData.h"

namespace Cogfront
{

void GearDragController::Initialize(const Engine::Ptr<ABaseGearController<>>& gearController)
{
    _dragManager = Vesk::Core::GlobalManager::AGame::Service<DragManager>();
    _gearController = gearController;
}

void GearDragController::OnPointerDown(Engine::PointerEventData& eventData)
{
    if (const auto manager = _dragManager.lock(); Engine::IsAlive(manager))
        manager->TryBeginDrag(_gearController.lock(), eventData);
}

void GearDragController::OnDrag(Engine::PointerEventData& eventData)
{
    if (const auto manager = _dragManager.lock(); Engine::IsAlive(manager))
        manager->HandleDragUpdated(_gearController.lock(), eventData);
}

void GearDragController::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (const auto manager = _dragManager.lock(); Engine::IsAlive(manager))
        manager->HandleDragEnd(_gearController.lock(), eventData);
}

void GearDragController::OnDisable()
{
    // Names the gear, because CancelDrag without one ends the drag of any gear.
    if (const auto manager = _dragManager.lock(); Engine::IsAlive(manager))
        manager->CancelDrag(_gearController.lock());
}

} // namespace Cogfront
