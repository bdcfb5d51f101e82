#pragma once

#include "gameplay/dragging/DragPosition.h"
#include "gameplay/gears/GearControllerFwd.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class DragData;

/// What a tutorial allows to be dragged, and where to.
class ADragConstraint : public Engine::Object
{
public:
    virtual bool CanStartDrag(const Engine::Ptr<ABaseGearController<>>& gear) const = 0;
    virtual bool IsDragTargetValid(const DragData& dragData) const = 0;
};

/// Exactly one gear definition, from one place to one place.
class BasicDragConstraint : public ADragConstraint
{
public:
    BasicDragConstraint(Engine::Ptr<ABaseGearDefinition> towerDefinition, DragResultType dragResult,
                        DragPosition startPosition, DragPosition endPosition);

    const Engine::Ptr<ABaseGearDefinition>& TowerDefinition() const { return _towerDefinition; }
    /// Kept for the tutorial that made the constraint.
    Cogfront::DragResultType DragResult() const { return _dragResult; }
    DragPosition StartPosition() const { return _startPosition; }
    DragPosition EndPosition() const { return _endPosition; }

    /// A gear of the definition, in the grid cell of the start or in the shop when the start is the shop.
    bool CanStartDrag(const Engine::Ptr<ABaseGearController<>>& gear) const override;
    /// The grid cell of the end, the sell area, or nowhere (None); never the shop.
    bool IsDragTargetValid(const DragData& dragData) const override;

private:
    Engine::Ptr<ABaseGearDefinition> _towerDefinition;
    Cogfront::DragResultType _dragResult;
    DragPosition _startPosition;
    DragPosition _endPosition;
};

} // namespace Cogfront
