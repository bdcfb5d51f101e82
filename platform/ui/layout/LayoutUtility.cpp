/*
 * Works out a rectangle's minimum, preferred and flexible sizes from the layout elements on its
 * object. The getters for width and height all go through GetLayoutProperty, each handing it a
 * small function that picks one size, and the axis versions choose between them. Nothing is
 * cached, so a result reflects the elements as they are at the time of the call.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutInterfaces.h"

#include <algorithm>
#include <climits>

namespace Engine::LayoutUtility
{

// Takes a plain function pointer, so a lambda passed here must not capture anything. With priority
// 0 elements giving 50 and 80 and a priority 1 element giving 30, the result is 30; if the
// priority 1 element gives -1 instead, the result is 80.
float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&), float defaultValue)
{
    GameObject* owner = rect.gameObjectRaw();
    if (owner == nullptr)
        return defaultValue;
    float result = defaultValue;
    // Starts at the lowest int, so a size given at any higher priority replaces the default
    // instead of being compared with it.
    int bestPriority = INT_MIN;
    for (const Ptr<Component>& component : owner->components())
    {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr)
            continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour != nullptr && !behaviour->isActiveAndEnabled())
            continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority)
            continue;
        const float value = property(*element);
        // This check comes before bestPriority is raised, so an element that gives no size cannot
        // shut out those of lower priority.
        if (value < 0.0f)
            continue;
        if (priority > bestPriority)
        {
            result = value;
            bestPriority = priority;
        }
        else
        {
            result = std::max(result, value);
        }
    }
    return result;
}

float GetMinWidth(const RectTransform& rect)
{
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

float GetPreferredWidth(const RectTransform& rect)
{
    // The two sizes may come from different elements, so they can disagree: a minimum of 100 and a
    // preferred width of 60 give 100.
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float GetFlexibleWidth(const RectTransform& rect)
{
    // The -1 that PreferredSizeLayoutElement returns counts as not given, so an object with just
    // such an element gets 0 here.
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float GetMinHeight(const RectTransform& rect)
{
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float GetPreferredHeight(const RectTransform& rect)
{
    // An element that gives a minimum height but no preferred one still yields that minimum here,
    // not 0.
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float GetFlexibleHeight(const RectTransform& rect)
{
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

// Any axis other than 0 is taken as vertical, here and in the two functions below.
float GetMinSize(const RectTransform& rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }

float GetPreferredSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace Engine::LayoutUtility
