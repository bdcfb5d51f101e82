#pragma once

// Transparent overlays laid over a button or a drag source while a tutorial waits for it: they take the player's
// pointer and pass it on to the real object.

#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/PointerEventData.h"

namespace Engine
{
class EventSystem;
class GameObject;
class Image;
} // namespace Engine

namespace Vesk::Tutorials
{

/// A pointer event a tutorial made up (its position and hovered list filled by the tutorial).
class TutorialPointerEventData final : public Engine::PointerEventData
{
public:
    explicit TutorialPointerEventData(Engine::Ptr<Engine::EventSystem> eventSystem)
        : _eventSystem(std::move(eventSystem))
    {
    }
    const Engine::Ptr<Engine::EventSystem>& EventSystem() const { return _eventSystem; }

private:
    Engine::Ptr<Engine::EventSystem> _eventSystem;
};

/// The button overlay: passes the press, release and click it receives to its listeners.
class TutorialPointerEventListener : public Engine::MonoBehaviour,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler,
                                     public Engine::IPointerClickHandler
{
public:
    Engine::Signal<Engine::PointerEventData*>& PointerDown() { return _pointerDown; }
    Engine::Signal<Engine::PointerEventData*>& PointerUp() { return _pointerUp; }
    Engine::Signal<Engine::PointerEventData*>& PointerClick() { return _pointerClick; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void RemoveAllListeners();

private:
    Engine::Signal<Engine::PointerEventData*> _pointerDown;
    Engine::Signal<Engine::PointerEventData*> _pointerUp;
    Engine::Signal<Engine::PointerEventData*> _pointerClick;
};

/// The drag overlay: passes a drag to its subject, and lets the subject's drop land on the target when the pointer
/// ends over it, or where the drag began when not.
class TutorialDragHelper : public Engine::MonoBehaviour,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IAssetFieldReader
{
public:
    Engine::Signal<>& OnDragStart() { return _onDragStart; }
    Engine::Signal<>& OnDragSuccess() { return _onDragSuccess; }
    Engine::Signal<>& OnDragFailed() { return _onDragFailed; }

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    virtual void AssignDragSubject(Engine::Ptr<Engine::GameObject> subject, Engine::Ptr<Engine::GameObject> target);
    /// True when the target, or an object below it, is under the event's position on the target's canvas.
    virtual bool IsDragOverTarget(const Engine::PointerEventData& eventData) const;
    /// For drag hints of subclasses: called when the step ends, and every frame.
    virtual void Clear() {}
    virtual void RefreshDragPositions() {}
    bool TryGetDragSubject(Engine::Ptr<Engine::GameObject>& subject) const;

    void SetRaycastBlocker(Engine::Ptr<Engine::Image> blocker) { _raycastBlocker = std::move(blocker); }

    /// Reads "_raycastBlocker", the path of the blocker image's object below this one in its JSON template ("" this
    /// object); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Resolves the template's parts named in the fields; an override calls the base.
    void Awake() override;

private:
    TutorialTemplateReferences _templateReferences;
    Engine::Signal<> _onDragStart;
    Engine::Signal<> _onDragSuccess;
    Engine::Signal<> _onDragFailed;
    Engine::Ptr<Engine::Image> _raycastBlocker;
    Engine::Weak<Engine::GameObject> _dragSubject;
    Engine::Weak<Engine::GameObject> _dragTarget;
};

} // namespace Vesk::Tutorials
