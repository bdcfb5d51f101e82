/*
 * Moves gears into and out of a slot and keeps the gear's parent, its slot reference and the
 * slot's own pointer in step. Both SetGear overloads empty the slot through TryUnequipGearInternal
 * and fill it through SetGearInternal. Listeners are told after the slot's state has changed, so
 * they can read it from the signal.
 */
#include "gameplay/grid/ASlotController.h"

#include "gameplay/gears/ABaseGearController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace Cogfront
{

namespace
{
// Seconds a placed gear takes to reach its slot's scale.
constexpr float kSlotGearScaleDuration = 0.33f;
} // namespace

Engine::Ptr<Engine::Transform> ASlotController::GearParent() const
{
    return m_GearParent != nullptr ? m_GearParent : transform();
}

void ASlotController::Initialize(Engine::Vector2Int position, std::vector<GridSlotController*> neighbours)
{
    m_CachedNeighbours = std::move(neighbours);
    m_GridPosition = position;
    m_RotationDirection = GridNeighbourUtils::RotationDirectionOf(position);
}

bool ASlotController::TryGetNeighbour(GridNeighbourDirection direction, GridSlotController*& neighbour) const
{
    // Cleared first, so every false return leaves null. An empty list, an index past its end and a
    // null entry at the grid's edge all count as no neighbour.
    neighbour = nullptr;
    const auto index = static_cast<size_t>(direction);
    if (m_CachedNeighbours.empty() || index >= m_CachedNeighbours.size())
        return false;
    neighbour = m_CachedNeighbours[index];
    return neighbour != nullptr;
}

void ASlotController::SetGear(const Engine::Ptr<ABaseGearController<>>& gear)
{
    UnequipAndDestroy();
    SetGearInternal(gear);
}

void ASlotController::SetGear(const Engine::Ptr<ABaseGearController<>>& gear,
                              Engine::Ptr<ABaseGearController<>>& previousGear)
{
    // Silent because SetGearInternal dispatches once for the whole swap. Without a new gear, no
    // dispatch follows.
    TryUnequipGearInternal(false, previousGear);
    if (gear == nullptr)
        return;
    // Unequipping doesn't reset a gear's CurrentSlot, so that slot may hold another gear by now;
    // the last test keeps it from being emptied by mistake. Moving X from slot A to B, which holds
    // Y: Y goes to `previousGear`, A empties and dispatches, then B takes X and dispatches.
    if (const Engine::Ptr<ASlotController> formerSlot = gear->CurrentSlot();
        formerSlot != nullptr && formerSlot.get() != this && formerSlot->m_CurrentGear == gear)
    {
        Engine::Ptr<ABaseGearController<>> taken;
        formerSlot->TryUnequipGearInternal(true, taken);
    }
    SetGearInternal(gear);
}

void ASlotController::UnequipAndDestroy()
{
    Engine::Ptr<ABaseGearController<>> gear;
    if (TryUnequipGearInternal(true, gear) && Engine::IsAlive(gear))
        Engine::Destroy(gear->gameObject());
}

bool ASlotController::TryToUnequipGear(Engine::Ptr<ABaseGearController<>>& gear)
{
    return TryUnequipGearInternal(true, gear);
}

bool ASlotController::TryUnequipGearInternal(bool notify, Engine::Ptr<ABaseGearController<>>& gear)
{
    // The slot is emptied before the dispatch, so listeners already see IsEmpty. An empty slot
    // sets `gear` to null and returns false without dispatching.
    gear = std::move(m_CurrentGear);
    m_CurrentGear = nullptr;
    if (gear == nullptr)
        return false;
    if (Engine::IsAlive(gear))
        gear->transform()->SetParent(nullptr);
    if (notify)
        _onGearChanged.Dispatch();
    return true;
}

void ASlotController::SetGearInternal(const Engine::Ptr<ABaseGearController<>>& gear)
{
    if (gear == nullptr)
        return;
    const Engine::Ptr<Engine::Transform> gearTransform = gear->transform();
    gearTransform->SetParent(GearParent(), false);
    gearTransform->SetLocalPosition(Engine::Vector3::zero());
    // The tween runs on after this method returns, so listeners of the dispatch below can't count
    // on the final scale yet.
    Engine::Tweens::DOScale(gearTransform, m_GearScale, kSlotGearScaleDuration)->SetEase(Engine::Ease::OutCubic);
    // Slot and gear refer to each other before the dispatch, so a listener can follow the link
    // from either side.
    m_CurrentGear = gear;
    gear->SetCurrentSlot(SharedAs<ASlotController>());
    _onGearChanged.Dispatch();
}

} // namespace Cogfront
