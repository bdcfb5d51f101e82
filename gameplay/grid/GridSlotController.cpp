/*
 * Passes highlight and merge animation requests on to views supplied through the setters. Each
 * view is optional: it is checked for being alive on every call, so a request to a missing or
 * destroyed view does nothing.
 */
#include "gameplay/grid/GridSlotController.h"

#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

void GridSlotController::SetMergeAnimationController(Engine::Ptr<Vesk::Tweens::TweenAnimationController> controller)
{
    m_MergeAnimationController = std::move(controller);
}

void GridSlotController::SetDragHighlights(
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> dragHighlight,
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> targetDragHighlight)
{
    m_DragHighlight = std::move(dragHighlight);
    m_TargetDragHighlight = std::move(targetDragHighlight);
}

// `GridController` calls this on all its slots when a drag starts and again when it ends.
void GridSlotController::SetDraggingHighlight(bool state)
{
    if (Engine::IsAlive(m_DragHighlight))
        m_DragHighlight->SetState(state, false);
}

// Uses a view of its own, so switching it leaves the general drag highlight as it is.
void GridSlotController::SetDragTargetHighlight(bool state)
{
    if (Engine::IsAlive(m_TargetDragHighlight))
        m_TargetDragHighlight->SetState(state, false);
}

void GridSlotController::PlayMergeAnimation()
{
    if (Engine::IsAlive(m_MergeAnimationController))
        m_MergeAnimationController->Play();
}

} // namespace Cogfront
