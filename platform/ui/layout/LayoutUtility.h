#pragma once

// The sizes a layout group reads off a child rectangle: over the enabled layout elements of its object, the
// highest priority that gives a size (not negative) wins, and within one priority the largest size.

namespace Engine
{

class ILayoutElement;
class RectTransform;

namespace LayoutUtility
{

/// The winning value of `property` over the object's enabled layout elements, `defaultValue` when none gives one.
float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&), float defaultValue);

/// Smallest width (0 when no element gives one).
float GetMinWidth(const RectTransform& rect);
/// Preferred width, at least the smallest.
float GetPreferredWidth(const RectTransform& rect);
/// Flexible width (0 when no element gives one).
float GetFlexibleWidth(const RectTransform& rect);
/// Smallest height.
float GetMinHeight(const RectTransform& rect);
/// Preferred height, at least the smallest.
float GetPreferredHeight(const RectTransform& rect);
/// Flexible height.
float GetFlexibleHeight(const RectTransform& rect);
/// GetMinWidth (axis 0) or GetMinHeight (axis 1).
float GetMinSize(const RectTransform& rect, int axis);
/// GetPreferredWidth (axis 0) or GetPreferredHeight (axis 1).
float GetPreferredSize(const RectTransform& rect, int axis);
/// GetFlexibleWidth (axis 0) or GetFlexibleHeight (axis 1).
float GetFlexibleSize(const RectTransform& rect, int axis);

} // namespace LayoutUtility

} // namespace Engine
