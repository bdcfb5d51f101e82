/*
 * Carries a gear from slot to slot with the pointer. TryBeginDrag moves it into the preview slot,
 * HandleDragUpdated follows the pointer and looks up the drop target, and HandleDragEnd places,
 * merges, swaps, sells or returns it. The private steps read `_currentDragData` without checking
 * it, so the public methods check it first. It stays filled after FinishDrag has cleared
 * `_isDragging`, because the rest of the ending still needs it. A drag that ends, by release or by
 * CancelDrag, reports its result through `_onEndDragging`.
 */
#include "gameplay/dragging/DragManager.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/claiming/ClaimMetaData.h"
#include "gameplay/dragging/DragConstraints.h"
#include "gameplay/dragging/SellArea.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/PreviewSlot.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/level/WorldPlane.h"
#include "gameplay/utils/vibration/Vibrator.h"
#include "meta/api/LevelPositionTranslator.h"
#include "meta/api/SoundManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "presentation/audio/SoundEffectPlayer.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{
using GearPtr = Engine::Ptr<ABaseGearController<>>;

// Puts `gear` into `slot`, taking it out of the slot it sits in; a gear left in `slot` is destroyed.
void PlaceDraggedGear(ASlotController& slot, const GearPtr& gear)
{
    GearPtr left;
    slot.SetGear(gear, left);
    // `left` can be the very gear that was just placed, when it goes back into the slot it already
    // sits in; it must survive that.
    if (Engine::IsAlive(left) && left != gear)
        Engine::Destroy(left->gameObject());
}

// Only action and modifier gears are handled; another kind, or a null gear, is passed over.
void SetDragSortingLayer(const GearPtr& gear, const char* sortingLayer)
{
    if (const auto action = std::dynamic_pointer_cast<ActionGearController>(gear))
        action->SetSortingLayer(sortingLayer);
    else if (const auto modifier = std::dynamic_pointer_cast<ModifierGearController>(gear))
        modifier->SetSortingLayer(sortingLayer);
}

// A short weak pulse (a pop on iOS); each call acts only on its own platform.
void VibrateLight()
{
    Vibrator::AndroidVibrate(AndroidVibrationLength::Short, AndroidVibrationIntensity::Weak);
    Vibrator::IOSVibratePop();
}

// Null when no currency service is found. Both callers take that as "cannot buy".
Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> Currencies()
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    AGame::TryGetService(currencies);
    return currencies;
}
} // namespace

void DragManager::SetSceneReferences(
    Engine::LayerMask slotLayerMask, Engine::Ptr<PreviewSlot> previewSlot, Engine::Ptr<WorldPlane> dragPlane,
    Engine::Ptr<Cogfront::SellArea> sellArea, Engine::Ptr<GearFactory> gearFactory,
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> draggingEnabledToggle)
{
    m_SlotLayerMask = slotLayerMask;
    m_PreviewSlotController = std::move(previewSlot);
    m_DragPlane = std::move(dragPlane);
    m_SellArea = std::move(sellArea);
    m_GearFactory = std::move(gearFactory);
    m_DraggingEnabledToggle = std::move(draggingEnabledToggle);
}

void DragManager::Start()
{
    _levelPositionTranslator = AGame::Service<LevelPositionTranslator>();
    _globalRewardClaimer = AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>();
    // Dragging is off from the start, until someone calls ToggleDraggingEnabled with true.
    ToggleDraggingEnabled(false);
}

// Without this a gear held at that moment would be left in the preview slot. With no drag running,
// CancelDrag returns at once.
void DragManager::OnDisable() { CancelDrag(); }

void DragManager::ToggleDraggingEnabled(bool state)
{
    if (Engine::IsAlive(m_DraggingEnabledToggle))
        m_DraggingEnabledToggle->SetState(state, false);
    // Set before the cancel below, so a listener of the end event that tries to begin a new drag
    // is already refused.
    _isDraggingEnabled = state;
    // A drag held across the end of the build phase would buy or move gears in battle.
    if (!state)
        CancelDrag();
}

Engine::Vector3 DragManager::ScreenToDragPlane(Engine::Vector2 screenPoint) const
{
    return Engine::IsAlive(m_DragPlane) ? m_DragPlane->ScreenToWorld(screenPoint) : Engine::Vector3();
}

bool DragManager::TryRaycastSlot(Engine::Vector3 worldPoint, Engine::Ptr<ASlotController>& slot) const
{
    return TryRaycastTarget(worldPoint, slot);
}

bool DragManager::TryBeginDrag(const GearPtr& gear, const Engine::PointerEventData& pointer)
{
    // A second finger cannot pick up another gear while one is being dragged.
    if (!_isDraggingEnabled || _isDragging || !Engine::IsAlive(gear) || !Engine::IsAlive(m_PreviewSlotController))
        return false;
    const Engine::Ptr<ASlotController> slot = gear->CurrentSlot();
    if (slot == nullptr || slot->IsImmovable())
        return false;
    if (_dragConstraint != nullptr && !_dragConstraint->CanStartDrag(gear))
        return false;
    // A shop gear must be affordable before it can be lifted, but nothing is paid until it is
    // dropped. A gear from any other slot can be sold, so the sell area wakes up and shows its
    // price.
    if (const auto shopSlot = std::dynamic_pointer_cast<ShopSlotController>(slot))
    {
        const auto currencies = Currencies();
        if (currencies == nullptr || shopSlot->Price() == nullptr ||
            !currencies->HasEnoughCurrency({shopSlot->Price()}))
            return false;
    }
    else if (Engine::IsAlive(m_SellArea))
    {
        m_SellArea->SetState(SellAreaState::DraggingGear);
        if (const auto definition = gear->BaseGearDefinition())
            m_SellArea->SetPrice(definition->SellPrice());
    }

    _isDragging = true;
    // `slot` was read before the gear moves: from PlaceDraggedGear on, the gear sits in the
    // preview slot, and the way back is known only from here.
    _currentDragData.emplace(gear, slot);
    UpdatePointer(pointer);
    // The preview slot first goes to where the gear is now, and is aimed at the pointer only once
    // it holds the gear, so the movement starts from the gear's old place.
    m_PreviewSlotController->SetTargetPosition(gear->transform()->position(), true);
    // Clears out a gear left over from before, so the preview slot is empty when the new one comes
    // in.
    m_PreviewSlotController->UnequipAndDestroy();
    PlaceDraggedGear(*m_PreviewSlotController, gear);
    m_PreviewSlotController->SetTargetPosition(_currentDragData->WorldPosition(), false);
    SetDragSortingLayer(gear, DRAGGABLE_SORTING_LAYER);
    _onStartDragging.Dispatch(*_currentDragData);
    PlaySound(SFX_DRAG_START);
    return true;
}

void DragManager::HandleDragUpdated(const GearPtr& gear, const Engine::PointerEventData& pointer)
{
    // Events for a gear other than the dragged one are ignored.
    if (!_isDragging || !_currentDragData || gear == nullptr || gear != _currentDragData->GearController())
        return;
    DragData& drag = *_currentDragData;
    // Remembered before the reset below, since the highlight on the slot just left has to be
    // switched off.
    const Engine::Ptr<GridSlotController> previous = drag.OverlappingSlot;
    // The lookups below write these fields only on some paths, so values from the last update
    // would otherwise linger when the pointer moves off a slot.
    drag.ResultsInMerge = false;
    drag.IsHoveringOverSellArea = false;
    drag.OverlappingSlot = nullptr;
    UpdatePointer(pointer);
    if (Engine::IsAlive(m_PreviewSlotController))
        m_PreviewSlotController->SetTargetPosition(drag.WorldPosition(), false);
    FindOverlappingSlot();
    if (drag.OverlappingSlot != nullptr && Engine::IsAlive(m_PreviewSlotController))
        m_PreviewSlotController->SetPreviewGridCoords(drag.OverlappingSlot->GridPosition());

    // Highlights on resting gears change only when the pointer enters or leaves a slot. The gear
    // left behind is switched off, and the one entered lights up only if a merge is possible.
    if (drag.OverlappingSlot != previous)
    {
        if (previous != nullptr && Engine::IsAlive(previous->CurrentGear()))
            previous->CurrentGear()->SetHighlightedMerge(false);
        if (drag.OverlappingSlot != nullptr && Engine::IsAlive(drag.OverlappingSlot->CurrentGear()))
            drag.OverlappingSlot->CurrentGear()->SetHighlightedMerge(drag.ResultsInMerge);
    }
    gear->SetHighlightedMerge(drag.ResultsInMerge);

    // A shop gear is not yet owned and cannot be sold, so the sell area is neither tested nor
    // changed.
    if (drag.IsDraggingFromShop())
        return;
    Engine::Ptr<Cogfront::SellArea> sellArea;
    drag.IsHoveringOverSellArea = TryRaycastTarget(drag.WorldPosition(), sellArea);
    if (Engine::IsAlive(m_SellArea))
        m_SellArea->SetState(drag.IsHoveringOverSellArea ? SellAreaState::GearHover : SellAreaState::DraggingGear);
}

void DragManager::HandleDragEnd(const GearPtr& gear, const Engine::PointerEventData& pointer)
{
    if (!_isDragging || !_currentDragData || gear == nullptr || gear != _currentDragData->GearController())
        return;
    DragData& drag = *_currentDragData;
    // The target is looked up again at the release point, as the pointer may have moved since the
    // last update.
    UpdatePointer(pointer);
    drag.OverlappingSlot = nullptr;
    drag.ResultsInMerge = false;
    FindOverlappingSlot();
    // Has to run while the target still holds its gear: it switches off that gear's highlight, and
    // a merge below may destroy the gear. It also ends the drag before any listener is told, so a
    // CancelDrag called from one does nothing.
    FinishDrag();

    // Read now because the gear may be merged or sold below, while the result still has to name
    // its definition.
    const auto definition = gear->BaseGearDefinition();
    if (_dragConstraint != nullptr && !_dragConstraint->IsDragTargetValid(drag))
    {
        ReturnGear();
        _onEndDragging.Dispatch(DragResult(DragResultType::Returned, drag.StartPosition(),
                                           DragPosition::GetDragFromSlot(drag.PreviousSlot().get()), definition));
        return;
    }
    Engine::Ptr<Cogfront::SellArea> sellArea;
    // The sell area wins over a slot at the same point, since the sale returns before the slot is
    // considered.
    if (!drag.IsDraggingFromShop() && TryRaycastTarget(drag.WorldPosition(), sellArea))
    {
        SellGear(*sellArea);
        _onEndDragging.Dispatch(
            DragResult(DragResultType::Sold, drag.StartPosition(), DragPosition::GetTrashPosition(), definition));
        return;
    }

    // From here the slot decides. An empty one means Placed, and that includes the gear's own old
    // slot, which was emptied at pick-up. A possible merge means Merged. Any other occupied slot
    // means Swapped, but only if it is movable and the gear is not from the shop. The rest is
    // Returned.
    const Engine::Ptr<GridSlotController> target = drag.OverlappingSlot;
    const auto shopSlot = std::dynamic_pointer_cast<ShopSlotController>(drag.PreviousSlot());
    DragResultType result = DragResultType::Returned;
    if (target != nullptr && (target->IsEmpty() || drag.ResultsInMerge))
        result = target->IsEmpty() ? DragResultType::Placed : DragResultType::Merged;
    else if (target != nullptr && shopSlot == nullptr && !target->IsImmovable())
        result = DragResultType::Swapped;
    // The coins may have changed since the pick-up (a reroll, another finger): the purchase is checked again here.
    if (shopSlot != nullptr && result != DragResultType::Returned)
    {
        const auto currencies = Currencies();
        // Checks and pays in one call, before any gear is moved. If the payment fails, the drop
        // turns into a return and the gear goes back to the shop.
        if (currencies == nullptr || shopSlot->Price() == nullptr ||
            !currencies->TrySpendCurrency(*shopSlot->Price(), Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame))
            result = DragResultType::Returned;
    }

    switch (result)
    {
    case DragResultType::Merged:
    {
        GearPtr targetGear;
        // The resting gear is taken out first, so that PlaceDraggedGear finds the slot empty and
        // does not destroy it as a leftover.
        target->TryToUnequipGear(targetGear);
        // The merge destroys both gears: the preview slot lets go of the dragged one first.
        GearPtr carried;
        if (Engine::IsAlive(m_PreviewSlotController))
            m_PreviewSlotController->TryToUnequipGear(carried);
        GearPtr merged;
        if (Engine::IsAlive(m_GearFactory) && m_GearFactory->TryMerge(gear, targetGear, merged))
        {
            target->PlayMergeAnimation();
            Vibrator::AndroidVibrate(AndroidVibrationLength::Medium, AndroidVibrationIntensity::Strong);
            Vibrator::IOSVibratePeek();
            PlaySound(SFX_DRAG_MERGE);
            PlaceDraggedGear(*target, merged);
        }
        else
            PlaceDraggedGear(*target, targetGear);
        break;
    }
    case DragResultType::Placed:
        PlaceDraggedGear(*target, gear);
        VibrateLight();
        PlaySound(SFX_DRAG_END);
        break;
    case DragResultType::Swapped:
    {
        // Without taking this gear out first, placing the dragged one would destroy it. Its new
        // home is free, because the dragged gear has been in the preview slot since pick-up.
        GearPtr targetGear;
        target->TryToUnequipGear(targetGear);
        PlaceDraggedGear(*drag.PreviousSlot(), targetGear);
        PlaceDraggedGear(*target, gear);
        VibrateLight();
        PlaySound(SFX_DRAG_END);
        break;
    }
    case DragResultType::Returned:
    // Sold does not arrive here, as a sale has already returned above.
    case DragResultType::Sold:
        ReturnGear();
        break;
    }
    // Only a purchase clears the price. A gear that went back keeps its price and can be picked up
    // again.
    if (shopSlot != nullptr && result != DragResultType::Returned)
    {
        shopSlot->ClearPrice();
        PlaySound(SFX_COINS);
    }
    // With no grid slot under the pointer `target` is null, and GetDragFromSlot gives a default
    // position.
    _onEndDragging.Dispatch(
        DragResult(result, drag.StartPosition(), DragPosition::GetDragFromSlot(target.get()), definition));
}

void DragManager::CancelDrag(const GearPtr& gear)
{
    // A null gear cancels whatever drag is running; any other must be the one being dragged.
    if (!_isDragging || !_currentDragData || (gear != nullptr && gear != _currentDragData->GearController()))
        return;
    const DragData& drag = *_currentDragData;
    FinishDrag();
    ReturnGear();
    // The end event is sent even when the gear pointer is null; the result then carries no
    // definition.
    const auto& dragged = drag.GearController();
    _onEndDragging.Dispatch(DragResult(DragResultType::Returned, drag.StartPosition(),
                                       DragPosition::GetDragFromSlot(drag.PreviousSlot().get()),
                                       dragged != nullptr ? dragged->BaseGearDefinition() : nullptr));
}

void DragManager::UpdatePointer(const Engine::PointerEventData& pointer)
{
    _currentDragData->UpdateDrag(ScreenToDragPlane(pointer.position()), pointer.position());
}

void DragManager::FindOverlappingSlot()
{
    DragData& drag = *_currentDragData;
    Engine::Ptr<ASlotController> slot;
    // A miss leaves the fields as they are, so both callers reset them beforehand.
    if (!TryRaycastSlot(drag.WorldPosition(), slot))
        return;
    // The ray can also hit a shop slot. The cast then gives null, so a gear cannot be dropped
    // there.
    drag.OverlappingSlot = std::dynamic_pointer_cast<GridSlotController>(slot);
    if (drag.OverlappingSlot != nullptr && !drag.OverlappingSlot->IsEmpty() && Engine::IsAlive(m_GearFactory))
        drag.ResultsInMerge = m_GearFactory->CanMerge(drag.GearController(), drag.OverlappingSlot->CurrentGear());
}

void DragManager::FinishDrag()
{
    const DragData& drag = *_currentDragData;
    if (drag.OverlappingSlot != nullptr && Engine::IsAlive(drag.OverlappingSlot->CurrentGear()))
        drag.OverlappingSlot->CurrentGear()->SetHighlightedMerge(false);
    // The gear may have been destroyed while it was held; the flag and the sell area still have to
    // be reset.
    if (Engine::IsAlive(drag.GearController()))
    {
        drag.GearController()->SetHighlightedMerge(false);
        SetDragSortingLayer(drag.GearController(), DEFAULT_SORTING_LAYER);
    }
    _isDragging = false;
    if (Engine::IsAlive(m_SellArea))
        m_SellArea->SetState(SellAreaState::Idle);
}

void DragManager::ReturnGear()
{
    const DragData& drag = *_currentDragData;
    // Placing it also takes it out of the preview slot. A gear that has come into the old slot in
    // the meantime is destroyed by PlaceDraggedGear.
    if (Engine::IsAlive(drag.GearController()) && Engine::IsAlive(drag.PreviousSlot()))
        PlaceDraggedGear(*drag.PreviousSlot(), drag.GearController());
}

void DragManager::SellGear(const Cogfront::SellArea& sellArea)
{
    const DragData& drag = *_currentDragData;
    const auto definition = drag.GearController()->BaseGearDefinition();
    Engine::Vector3 screenPosition;
    // Gives the reward its start point on the screen, at the sell area. Without a translator the
    // position keeps its default value and the reward is still claimed.
    if (const auto translator = _levelPositionTranslator.lock(); Engine::IsAlive(translator))
        screenPosition = translator->WorldToScreen(sellArea.transform()->position());
    if (const auto claimer = _globalRewardClaimer.lock(); claimer != nullptr && definition != nullptr)
    {
        const auto reward =
            Engine::MakeObject<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(*definition->SellPrice());
        claimer->TryClaim(
            reward, Engine::MakeObject<ClaimMetaData>(screenPosition.x, screenPosition.y, screenPosition.z), true);
    }
    // The sold gear sits in the preview slot, so emptying that slot destroys it. This comes last
    // because the price is read through the gear's definition above.
    if (Engine::IsAlive(m_PreviewSlotController))
        m_PreviewSlotController->UnequipAndDestroy();
    VibrateLight();
    PlaySound(SFX_COINS);
}

void DragManager::PlaySound(const char* soundName) const { SoundManager::PlayEffect(soundName); }

} // namespace Cogfront
