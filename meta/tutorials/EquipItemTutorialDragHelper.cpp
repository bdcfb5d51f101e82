/*
 * Shows the player a drag from a subject to a target by placing three markers and running an
 * authored animation. ReadFields takes in the parts and Awake resolves them. Assigning a subject
 * and target places the markers and starts the animation, after which Update stops or restarts it
 * as the mouse button changes. Subject and target are held weakly and checked before use, so this
 * helper does not keep them alive.
 */
#include "meta/tutorials/EquipItemTutorialDragHelper.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/dragging/DragData.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/grid/GridSlotController.h"
#include "meta/tutorials/TutorialCanvasPositions.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RawImage.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront::Entities::Tutorials
{

void EquipItemTutorialDragHelper::SetMarkers(Engine::Ptr<Engine::RectTransform> endDragTarget,
                                             Engine::Ptr<Engine::RectTransform> startDragTarget,
                                             Engine::Ptr<Engine::RectTransform> dragIndicator)
{
    m_EndDragTarget = std::move(endDragTarget);
    m_StartDragTarget = std::move(startDragTarget);
    m_DragIndicator = std::move(dragIndicator);
}

void EquipItemTutorialDragHelper::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    TutorialDragHelper::ReadFields(fields, context);
    _parts.Read(fields, "_EndDragTarget", m_EndDragTarget, context);
    _parts.Read(fields, "_StartDragTarget", m_StartDragTarget, context);
    _parts.Read(fields, "_DragIndicator", m_DragIndicator, context);
    _parts.Read(fields, "_ShowDragAnimationController", m_ShowDragAnimationController, context);
}

void EquipItemTutorialDragHelper::Awake()
{
    TutorialDragHelper::Awake();
    _parts.Resolve(*this);
}

void EquipItemTutorialDragHelper::Update()
{
    const bool mouseDown = Engine::Input::GetMouseButton(0);
    // Acts on a change of the button only, so the animation is not started again on each frame
    // while the button stays up. The field begins as false, so a button already held on the first
    // update counts as a press.
    if (mouseDown != _mouseDown)
    {
        if (mouseDown)
            KillAnimation();
        else
            PlayAnimation();
    }
    _mouseDown = mouseDown;
}

void EquipItemTutorialDragHelper::OnDestroy()
{
    KillAnimation();
    TutorialDragHelper::OnDestroy();
}

void EquipItemTutorialDragHelper::AssignDragSubject(Engine::Ptr<Engine::GameObject> subject,
                                                    Engine::Ptr<Engine::GameObject> target)
{
    _subject = subject;
    _target = target;
    TutorialDragHelper::AssignDragSubject(subject, target);
    // Kill comes first and play last, so the markers are moved between two runs of the animation
    // and not during one. The subject's position is worked out once, as the indicator and the
    // start marker share it.
    KillAnimation();
    const Engine::Vector3 start = LocalPositionOf(subject);
    Place(m_DragIndicator, start);
    Place(m_StartDragTarget, start);
    Place(m_EndDragTarget, LocalPositionOf(target));
    PlayAnimation();
}

bool EquipItemTutorialDragHelper::IsDragOverTarget(const Engine::PointerEventData& eventData) const
{
    // The pointer event plays no part in the answer, which rests on the drag manager's current
    // drag. Any overlapping slot counts, whether or not it belongs to the assigned target.
    static_cast<void>(eventData);
    const Engine::Ptr<DragManager> drags = DragInteractionHandler();
    if (!Engine::IsAlive(drags) || !drags->CurrentDragData().has_value())
        return false;
    return drags->CurrentDragData()->OverlappingSlot != nullptr;
}

void EquipItemTutorialDragHelper::Clear() { TutorialDragHelper::Clear(); }

void EquipItemTutorialDragHelper::RefreshDragPositions()
{
    const Engine::Ptr<Engine::GameObject> target = _target.lock();
    // Without a live target neither marker moves. With a live target but no live subject, the
    // start marker goes to the zero vector that LocalPositionOf gives for a missing object.
    if (!Engine::IsAlive(target))
        return;
    Place(m_EndDragTarget, LocalPositionOf(target));
    Place(m_StartDragTarget, LocalPositionOf(_subject.lock()));
}

void EquipItemTutorialDragHelper::OnImageTextureLoaded(const Engine::Ptr<Engine::Texture>& texture)
{
    if (!Engine::IsAlive(m_DragIndicator))
        return;
    for (const Engine::Ptr<Engine::RawImage>& image : m_DragIndicator->GetComponentsInChildren<Engine::RawImage>())
        if (Engine::IsAlive(image) && image->gameObject()->activeInHierarchy())
        {
            image->SetTexture(texture);
            return;
        }
}

Engine::Vector3 EquipItemTutorialDragHelper::LocalPositionOf(const Engine::Ptr<Engine::GameObject>& object) const
{
    // The result is in this object's local space, while Place writes it as a marker's own local
    // position. The two agree for markers that sit directly under this transform.
    if (!Engine::IsAlive(object))
        return Engine::Vector3::zero();
    return TutorialCanvasPositions::LocalPositionOf(*transform(), object->transform());
}

void EquipItemTutorialDragHelper::Place(const Engine::Ptr<Engine::RectTransform>& marker, Engine::Vector3 position)
{
    if (Engine::IsAlive(marker))
        marker->SetLocalPosition(position);
}

Engine::Ptr<DragManager> EquipItemTutorialDragHelper::DragInteractionHandler() const
{
    // A manager that has gone fails this check and is looked up anew, so a later level's manager
    // replaces it. A failed lookup is not remembered, and the next call tries again.
    if (Engine::Ptr<DragManager> kept = _dragInteractionHandler.lock(); Engine::IsAlive(kept))
        return kept;
    Engine::Ptr<DragManager> found;
    if (Vesk::Core::GlobalManager::AGame::TryGetService(found))
        _dragInteractionHandler = found;
    return found;
}

void EquipItemTutorialDragHelper::KillAnimation()
{
    // The animation is optional: without it the markers are still placed, but nothing plays.
    if (Engine::IsAlive(m_ShowDragAnimationController))
        m_ShowDragAnimationController->Kill(false);
}

void EquipItemTutorialDragHelper::PlayAnimation()
{
    if (Engine::IsAlive(m_ShowDragAnimationController))
        m_ShowDragAnimationController->Play();
}

} // namespace Cogfront::Entities::Tutorials
