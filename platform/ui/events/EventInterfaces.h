#pragma once

// The handler interfaces the event system looks for on the components of the object an event goes to. Every
// enabled component on that object that implements the interface gets the event.

namespace Engine
{

class BaseEventData;
class PointerEventData;

/// Base of every handler interface.
class IEventSystemHandler
{
public:
    virtual ~IEventSystemHandler() = default;
};

/// The pointer came over the object or one of its children.
class IPointerEnterHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// The pointer left the object and its children.
class IPointerExitHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// A pointer was pressed on the object.
class IPointerDownHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// A pointer pressed on the object was released (anywhere).
class IPointerUpHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// A pointer was pressed and released on the object without dragging away.
class IPointerClickHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// A drag of the object started (the pointer moved past the drag threshold while pressed).
class IBeginDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// The pointer moved during a drag.
class IDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// A drag ended with the release of the pointer.
class IEndDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// The object became the event system's selected object.
class ISelectHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

/// The object stopped being the selected object; `eventData` is a PointerEventData when a pointer caused it.
class IDeselectHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace Engine
