#pragma once

#include <vector>

#include "gameplay/grid/GridNeighbourUtils.h"
#include "platform/math/Vector2Int.h"
#include "gameplay/gears/GearControllerFwd.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Cogfront
{

class GridSlotController;

/// The base of every slot: holds at most one gear, places it (parent, position, scale tween) and tells when its gear
/// changed. Grid slots also know their cell, their checkerboard sense and their four neighbours.
class ASlotController : public Engine::MonoBehaviour
{
public:
    /// The held gear, or none.
    const Engine::Ptr<ABaseGearController<>>& CurrentGear() const { return m_CurrentGear; }
    /// True when no gear is held.
    bool IsEmpty() const { return m_CurrentGear == nullptr; }
    /// The sense a gear in this slot turns in.
    Cogfront::RotationDirection RotationDirection() const { return m_RotationDirection; }
    /// The neighbour slots by `GridNeighbourDirection`, null outside the grid; empty for slots without neighbours.
    /// Non-owning: the grid keeps its slots alive.
    const std::vector<GridSlotController*>& Neighbours() const { return m_CachedNeighbours; }
    /// The slot's cell.
    Engine::Vector2Int GridPosition() const { return m_GridPosition; }
    /// Dispatched when a gear is placed here or taken out with notification.
    Engine::Signal<>& OnGearChanged() { return _onGearChanged; }
    /// Fixed in place: no drag starts here and no gear is swapped in.
    bool IsImmovable() const { return m_IsImmovable; }
    void SetIsImmovable(bool value) { m_IsImmovable = value; }
    /// "_GearScale": the scale a placed gear is brought to.
    float GearScale() const { return m_GearScale; }
    void SetGearScale(float scale) { m_GearScale = scale; }
    /// "_GearParent": where the held gear hangs; the slot's own transform when not set.
    Engine::Ptr<Engine::Transform> GearParent() const;
    void SetGearParent(Engine::Ptr<Engine::Transform> parent) { m_GearParent = std::move(parent); }

    /// Stores the cell and the neighbours and takes the checkerboard sense of the cell.
    virtual void Initialize(Engine::Vector2Int position, std::vector<GridSlotController*> neighbours);
    /// The neighbour in `direction`: false and null when there is none.
    bool TryGetNeighbour(GridNeighbourDirection direction, GridSlotController*& neighbour) const;

    /// Destroys the held gear (with notification), then places `gear`.
    void SetGear(const Engine::Ptr<ABaseGearController<>>& gear);
    /// Takes the held gear out silently into `previousGear` (the caller disposes of it), then places `gear` when
    /// given, first taking it out of the slot it still refers to.
    void SetGear(const Engine::Ptr<ABaseGearController<>>& gear, Engine::Ptr<ABaseGearController<>>& previousGear);
    /// Takes the held gear out with notification and destroys its object; nothing when empty.
    void UnequipAndDestroy();
    /// Takes the held gear out with notification: true and the gear when there was one.
    bool TryToUnequipGear(Engine::Ptr<ABaseGearController<>>& gear);

protected:
    /// Returns the held gear, detached (no parent) and forgotten; dispatches `OnGearChanged` when `notify`.
    bool TryUnequipGearInternal(bool notify, Engine::Ptr<ABaseGearController<>>& gear);
    /// Parents, centres and scales the gear, keeps it, tells it its slot and dispatches `OnGearChanged`.
    void SetGearInternal(const Engine::Ptr<ABaseGearController<>>& gear);

private:
    std::vector<GridSlotController*> m_CachedNeighbours;
    Engine::Vector2Int m_GridPosition;
    Cogfront::RotationDirection m_RotationDirection = Cogfront::RotationDirection::Clockwise;
    Engine::Ptr<Engine::Transform> m_GearParent;
    Engine::Ptr<ABaseGearController<>> m_CurrentGear;
    float m_GearScale = 1.0f;
    Engine::Signal<> _onGearChanged;
    bool m_IsImmovable = false;
};

} // namespace Cogfront
