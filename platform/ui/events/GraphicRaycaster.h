#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/RaycastResult.h"

namespace Engine
{

class Canvas;
class PointerEventData;

/// The pointer rays of one canvas: placed beside a canvas, it finds the UI graphics of that canvas (its own and
/// those of nested canvases below it) under a screen point as the event system does, topmost first. Code that asks
/// what a pointer would hit on one canvas only looks for it on the object or above it.
class GraphicRaycaster final : public UIBehaviour
{
public:
    /// The canvas on its object; null when none.
    Ptr<Canvas> canvas() const;

    /// Appends the graphics of its canvas under the event's position, topmost first; nothing without a canvas.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// Appends the graphics of its canvas under `screenPosition`, topmost first; nothing without a canvas.
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
};

namespace Detail
{
/// Appends the graphics below `canvas` that catch rays at `screenPosition` (enabled, raycast target, canvas groups
/// letting rays through), with the sorting order of `root` (or of a nested canvas overriding it) and their drawing
/// order; unsorted.
void CollectGraphicHits(const Canvas& canvas, Vector2 screenPosition, std::vector<RaycastResult>& results);
/// Sorts graphic hits from `first` on topmost first: higher sorting order, then later drawn.
void SortGraphicHits(std::vector<RaycastResult>& results, size_t first = 0);
} // namespace Detail

} // namespace Engine
