/*
 * Decides once, at the start of a drag, whether the enclosing view gets it, and keeps that answer
 * in _scrollOther until the drag ends. Initialize checks the view and collects this object's own
 * handlers, AssignHandlers collects the view's; both run either from Awake and Start or together
 * from SetParentScrollRect. The later drag events are forwarded only when the begin event was
 * handed over.
 */
#include "gameplay/utils/events/ScrollDragConflictManager.h"

#include <cmath>

#include "core/logging/Debug.h"
#include "gameplay/utils/events/AliveHandlers.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/PointerEventData.h"

namespace Cogfront
{
namespace
{
template <class T> std::vector<Engine::Weak<T>> HandlersOn(const Engine::GameObject& object)
{
    std::vector<Engine::Weak<T>> handlers;
    for (const Engine::Ptr<T>& handler : object.GetComponents<T>())
        handlers.push_back(handler);
    return handlers;
}
} // namespace

// The view itself is not among the fields read.
void ScrollDragConflictManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ParentScrollDirection", m_ParentScrollDirection);
    context.Read(fields, "_Active", m_Active);
    context.Read(fields, "_AngleOffset", m_AngleOffset);
}

void ScrollDragConflictManager::Awake()
{
    if (Engine::IsAlive(m_ParentScrollRect.lock()))
        Initialize();
}

// Until this or SetParentScrollRect has run, the lists of the view's handlers are empty.
void ScrollDragConflictManager::Start()
{
    if (Engine::IsAlive(m_ParentScrollRect.lock()))
        AssignHandlers();
}

// Set m_ParentScrollDirection first, as Initialize checks the view against it. A null or destroyed
// view is stored as well, after which OnBeginDrag leaves new drags with this object.
void ScrollDragConflictManager::SetParentScrollRect(const Engine::Ptr<Engine::ScrollRect>& scrollRect)
{
    m_ParentScrollRect = scrollRect;
    if (!Engine::IsAlive(scrollRect))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ScrollDragConflictManager>() + "No scroll rect to hand drags to",
                         this);
        return;
    }
    Initialize();
    AssignHandlers();
}

// Needs a live view, which callers check beforehand. An axis the view doesn't support is only
// logged, and drags are still handed over; a direction outside the enum throws.
void ScrollDragConflictManager::Initialize()
{
    const Engine::Ptr<Engine::ScrollRect> scrollRect = m_ParentScrollRect.lock();
    switch (m_ParentScrollDirection)
    {
    case ScrollDirection::Vertical:
        if (!scrollRect->vertical())
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ScrollDragConflictManager>() +
                                 "The other scroll rect does not support scrolling vertically",
                             this);
        break;
    case ScrollDirection::Horizontal:
        if (!scrollRect->horizontal())
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ScrollDragConflictManager>() +
                                 "The other scroll rect does not support scrolling horizontally",
                             this);
        break;
    default:
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
    }
    if (!Engine::IsAlive(_parentScrollSnap.lock()))
        _parentScrollSnap = scrollRect->GetComponent<Engine::PageSnapScroll>();

    // Initialize can run again through SetParentScrollRect; without the clear, each handler would
    // be listed twice.
    _myHandlingComponents.clear();
    for (const Engine::Ptr<Engine::Behaviour>& behaviour : gameObject()->GetComponents<Engine::Behaviour>())
        if (behaviour.get() != this && dynamic_cast<Engine::IBeginDragHandler*>(behaviour.get()) != nullptr)
            _myHandlingComponents.push_back(behaviour);
}

// Needs a live view. The lists are replaced, so nothing of an earlier view remains in them.
void ScrollDragConflictManager::AssignHandlers()
{
    const Engine::Ptr<Engine::ScrollRect> scrollRect = m_ParentScrollRect.lock();
    const Engine::GameObject& object = *scrollRect->gameObject();
    _beginDragHandlers = HandlersOn<Engine::IBeginDragHandler>(object);
    _dragHandlers = HandlersOn<Engine::IDragHandler>(object);
    _endDragHandlers = HandlersOn<Engine::IEndDragHandler>(object);
}

// Null both when the view has no page-snapping component and when that component was destroyed, so
// callers need a single test.
Engine::Ptr<Engine::PageSnapScroll> ScrollDragConflictManager::ScrollSnap() const
{
    Engine::Ptr<Engine::PageSnapScroll> snap = _parentScrollSnap.lock();
    return Engine::IsAlive(snap) ? snap : nullptr;
}

void ScrollDragConflictManager::SwitchOwnHandlers(bool enabled) const
{
    for (const Engine::Weak<Engine::Behaviour>& weak : _myHandlingComponents)
        if (const Engine::Ptr<Engine::Behaviour> behaviour = weak.lock(); Engine::IsAlive(behaviour))
            behaviour->SetEnabled(enabled);
}

// While inactive, the angle test is skipped and every drag goes to the view, whatever its
// direction.
void ScrollDragConflictManager::OnBeginDrag(Engine::PointerEventData& eventData)
{
    if (!Engine::IsAlive(m_ParentScrollRect.lock()))
        return;
    if (m_Active)
    {
        // Comparing |dx| cos a with |dy| sin a puts the border at |dx| = |dy| tan a, without
        // dividing by a zero movement. At 60 degrees a drag of (18, 10) gives 9 against 8.66 and
        // goes to a horizontal view, while (17, 10) gives 8.5 and stays here. An exact tie stays
        // here for both directions.
        const float angle = DetectionAngle() * Engine::Mathf::Deg2Rad;
        const float across = std::abs(eventData.position().x - eventData.pressPosition().x) * std::cos(angle);
        const float along = std::abs(eventData.position().y - eventData.pressPosition().y) * std::sin(angle);
        const bool handOver = (m_ParentScrollDirection == ScrollDirection::Horizontal && across > along) ||
                              (m_ParentScrollDirection == ScrollDirection::Vertical && across < along);
        if (!handOver)
            return;
    }
    _scrollOther = true;
    SwitchOwnHandlers(false);
    ForEachAlive(_beginDragHandlers,
                 [&eventData](Engine::IBeginDragHandler& handler) { handler.OnBeginDrag(eventData); });
    if (const Engine::Ptr<Engine::PageSnapScroll> snap = ScrollSnap())
        snap->OnBeginDrag(eventData);
}

void ScrollDragConflictManager::OnDrag(Engine::PointerEventData& eventData)
{
    if (!_scrollOther)
        return;
    ForEachAlive(_dragHandlers, [&eventData](Engine::IDragHandler& handler) { handler.OnDrag(eventData); });
    if (const Engine::Ptr<Engine::PageSnapScroll> snap = ScrollSnap())
        snap->OnDrag(eventData);
}

// Own handlers are on again and the flag is cleared before the view hears of the end, so a
// repeated end event does nothing.
void ScrollDragConflictManager::OnEndDrag(Engine::PointerEventData& eventData)
{
    if (!_scrollOther)
        return;
    SwitchOwnHandlers(true);
    _scrollOther = false;
    ForEachAlive(_endDragHandlers, [&eventData](Engine::IEndDragHandler& handler) { handler.OnEndDrag(eventData); });
    if (const Engine::Ptr<Engine::PageSnapScroll> snap = ScrollSnap())
        snap->OnEndDrag(eventData);
}

} // namespace Cogfront
