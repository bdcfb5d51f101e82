#pragma once

#include <optional>

#include "core/services/AService.h"
#include "gameplay/dragging/DragData.h"
#include "gameplay/gears/GearControllerFwd.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class PointerEventData;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Rewards::Interface
{
class IGlobalRewardClaimer;
} // namespace Vesk::Rewards::Interface

namespace Cogfront
{

class ADragConstraint;
class DragResult;
class GearFactory;
class LevelPositionTranslator;
class PreviewSlot;
class SellArea;
class WorldPlane;

/// Runs the player's drags of gears in a build phase: buying from the shop, placing, merging, swapping, selling and
/// returning, with at most one tutorial constraint. Coins are checked when a shop gear is picked up and again when
/// it is dropped, since they can change meanwhile.
class DragManager : public Vesk::Core::AService<DragManager>
{
public:
    static constexpr const char* SFX_DRAG_START = "SFX_GearPickUp";
    static constexpr const char* SFX_DRAG_END = "SFX_GearDrop";
    static constexpr const char* SFX_DRAG_MERGE = "SFX_GearUpgrade";
    static constexpr const char* SFX_COINS = "SFX_Coins";
    static constexpr const char* DRAGGABLE_SORTING_LAYER = "DraggedElements";
    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    /// "_SlotLayerMask", "_PreviewSlotController", "_DragPlane", "_SellArea", "_GearFactory" and
    /// "_DraggingEnabledToggle" (optional).
    void SetSceneReferences(Engine::LayerMask slotLayerMask, Engine::Ptr<PreviewSlot> previewSlot,
                            Engine::Ptr<WorldPlane> dragPlane, Engine::Ptr<Cogfront::SellArea> sellArea,
                            Engine::Ptr<GearFactory> gearFactory,
                            Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> draggingEnabledToggle);

    /// Sets the enabled toggle and the flag; switching off cancels a running drag (the gear goes back).
    void ToggleDraggingEnabled(bool state);
    bool IsDraggingEnabled() const { return _isDraggingEnabled; }
    bool IsDragging() const { return _isDragging; }

    bool TryBeginDrag(const Engine::Ptr<ABaseGearController<>>& gear, const Engine::PointerEventData& pointer);
    void HandleDragUpdated(const Engine::Ptr<ABaseGearController<>>& gear, const Engine::PointerEventData& pointer);
    void HandleDragEnd(const Engine::Ptr<ABaseGearController<>>& gear, const Engine::PointerEventData& pointer);
    /// Ends a running drag of `gear` (any gear when none is given) as returned: the gear goes back to its slot.
    void CancelDrag(const Engine::Ptr<ABaseGearController<>>& gear = nullptr);

    void ApplyDragConstraint(Engine::Ptr<ADragConstraint> constraint) { _dragConstraint = std::move(constraint); }
    void ClearDragConstraint() { _dragConstraint = nullptr; }
    /// The tutorial constraint in force, else none.
    const Engine::Ptr<ADragConstraint>& DragConstraint() const { return _dragConstraint; }

    Engine::Vector3 ScreenToDragPlane(Engine::Vector2 screenPoint) const;
    /// The slot under the world point (slot layers only).
    bool TryRaycastSlot(Engine::Vector3 worldPoint, Engine::Ptr<ASlotController>& slot) const;
    /// The first T on the collider under the world point or its parents (slot layers only).
    template <class T> bool TryRaycastTarget(Engine::Vector3 worldPoint, Engine::Ptr<T>& target) const
    {
        target = nullptr;
        const Engine::RaycastHit2D hit =
            Engine::Physics2D::Raycast(Engine::Vector2(worldPoint.x, worldPoint.y), Engine::Vector2(),
                                       Engine::Mathf::Infinity, m_SlotLayerMask.value);
        return hit && TryGetFromHitInfo(hit, target);
    }

    /// The running or the last finished drag.
    const std::optional<DragData>& CurrentDragData() const { return _currentDragData; }
    Engine::Signal<const DragData&>& OnStartDragging() { return _onStartDragging; }
    Engine::Signal<const DragResult&>& OnEndDragging() { return _onEndDragging; }

protected:
    /// Takes the translator and the claimer; dragging starts disabled.
    void Start() override;
    /// A drag cannot outlive the manager's component.
    void OnDisable() override;

private:
    template <class T> static bool TryGetFromHitInfo(const Engine::RaycastHit2D& hit, Engine::Ptr<T>& target);
    void UpdatePointer(const Engine::PointerEventData& pointer);
    // The grid slot under the pointer becomes the overlapping slot, and whether the drop would merge.
    void FindOverlappingSlot();
    // Highlights and sorting layers back, the drag ended, the sell area idle.
    void FinishDrag();
    void ReturnGear();
    void SellGear(const Cogfront::SellArea& sellArea);
    void PlaySound(const char* soundName) const;

    Engine::LayerMask m_SlotLayerMask;
    Engine::Ptr<PreviewSlot> m_PreviewSlotController;
    Engine::Ptr<WorldPlane> m_DragPlane;
    Engine::Ptr<Cogfront::SellArea> m_SellArea;
    Engine::Ptr<GearFactory> m_GearFactory;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_DraggingEnabledToggle;
    std::optional<DragData> _currentDragData;
    Engine::Signal<const DragData&> _onStartDragging;
    Engine::Signal<const DragResult&> _onEndDragging;
    Engine::Ptr<ADragConstraint> _dragConstraint;
    bool _isDraggingEnabled = false;
    bool _isDragging = false;
    Engine::Weak<Vesk::Rewards::Interface::IGlobalRewardClaimer> _globalRewardClaimer;
    Engine::Weak<LevelPositionTranslator> _levelPositionTranslator;
};

template <class T> bool DragManager::TryGetFromHitInfo(const Engine::RaycastHit2D& hit, Engine::Ptr<T>& target)
{
    const auto object = hit.collider->gameObject();
    target = object != nullptr ? object->template GetComponentInParent<T>() : nullptr;
    return target != nullptr;
}

} // namespace Cogfront
