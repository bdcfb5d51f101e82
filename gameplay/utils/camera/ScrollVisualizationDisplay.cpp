/*
 * Switches two indicator objects on and off as a scroll view moves. Awake subscribes to the view's
 * change signal, each change makes OnScrolled measure content against viewport along one axis, and
 * Show turns the result into the two active states. Until the first change arrives the indicators
 * keep the state they were given. OnDestroy unsubscribes from the view that Awake remembered.
 */
#include "gameplay/utils/camera/ScrollVisualizationDisplay.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/scene/RectTransform.h"

namespace Cogfront
{
namespace
{
// The view's viewport, or its own rectangle without one.
Engine::Ptr<Engine::RectTransform> ViewportOf(const Engine::ScrollRect& scrollRect)
{
    Engine::Ptr<Engine::RectTransform> viewport = scrollRect.viewport();
    return Engine::IsAlive(viewport) ? viewport : scrollRect.GetComponent<Engine::RectTransform>();
}
} // namespace

Engine::Signal<Engine::Vector2>::Callback ScrollVisualizationDisplay::Listener()
{
    // Adding and removing both build the callback here, so RemoveListener gets the same object and
    // method that AddListener got.
    return Engine::Signal<Engine::Vector2>::Callback::BindWeak(SharedAs<ScrollVisualizationDisplay>(),
                                                               &ScrollVisualizationDisplay::OnScrolled);
}

void ScrollVisualizationDisplay::Awake()
{
    const Engine::Ptr<Engine::ScrollRect> scrollRect = m_ScrollRect.lock();
    if (!Engine::IsAlive(scrollRect))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ScrollVisualizationDisplay>() + "No scroll rect set", this);
        return;
    }
    scrollRect->onValueChanged().AddListener(Listener());
    // m_ScrollRect is public and can be rebound later, so the view that was subscribed is kept
    // apart for OnDestroy.
    _listened = scrollRect;
}

void ScrollVisualizationDisplay::OnDestroy()
{
    if (const Engine::Ptr<Engine::ScrollRect> scrollRect = _listened.lock())
        scrollRect->onValueChanged().RemoveListener(Listener());
    _listened.reset();
}

void ScrollVisualizationDisplay::OnScrolled(Engine::Vector2 /*position*/)
{
    const Engine::Ptr<Engine::ScrollRect> scrollRect = m_ScrollRect.lock();
    if (!Engine::IsAlive(scrollRect))
        return;
    const Engine::Ptr<Engine::RectTransform> content = scrollRect->content();
    const Engine::Ptr<Engine::RectTransform> viewport = ViewportOf(*scrollRect);
    if (!Engine::IsAlive(content) || !Engine::IsAlive(viewport))
        return;
    // A view that scrolls both ways is judged by its vertical axis alone; with neither axis on,
    // the indicators stay as they are.
    if (scrollRect->vertical())
        Show(content->rect().height() <= viewport->rect().height(), scrollRect->verticalNormalizedPosition());
    else if (scrollRect->horizontal())
        Show(content->rect().width() <= viewport->rect().width(), scrollRect->horizontalNormalizedPosition());
}

void ScrollVisualizationDisplay::Show(bool fits, float position) const
{
    // Content that fits hides both. Otherwise position 1 shows just the end, 0 just the beginning
    // and 0.5 both; the 0.05 margins let a position close to a limit count as having reached it.
    if (const Engine::Ptr<Engine::GameObject> beginning = m_BeginningScrollIndicator.lock(); Engine::IsAlive(beginning))
        beginning->SetActive(!fits && position <= 0.95f);
    if (const Engine::Ptr<Engine::GameObject> end = m_EndScrollIndicator.lock(); Engine::IsAlive(end))
        end->SetActive(!fits && position > 0.05f);
}

} // namespace Cogfront
