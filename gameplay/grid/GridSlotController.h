#pragma once

#include "gameplay/gears/GearSpeedInfo.h"
#include "gameplay/grid/ASlotController.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

/// A cell of the grid, with its drag highlights and merge animation.
class GridSlotController : public ASlotController
{
public:
    /// Kept for the slot; the gear logic does not read it.
    GearSpeedInfo BaseGearSpeedInfo;

    /// "_MergeAnimationController", "_DragHighlight", "_TargetDragHighlight" (each optional).
    void SetMergeAnimationController(Engine::Ptr<Vesk::Tweens::TweenAnimationController> controller);
    void SetDragHighlights(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> dragHighlight,
                           Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> targetDragHighlight);

    /// Sets the dragging highlight (when present).
    void SetDraggingHighlight(bool state);
    /// Sets the drop-target highlight (when present).
    void SetDragTargetHighlight(bool state);
    /// Plays the merge animation (when present).
    void PlayMergeAnimation();

private:
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_MergeAnimationController;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_DragHighlight;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_TargetDragHighlight;
};

} // namespace Cogfront
