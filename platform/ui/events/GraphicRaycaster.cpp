/*
 * Finds the graphics of a canvas under a screen point and orders them topmost first.
 * CollectGraphicHits walks the graphics below a canvas and appends those that pass its tests, and
 * SortGraphicHits then orders them. The event system calls these two functions itself for each
 * root canvas, so the component serves callers that ask about a single canvas.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/events/PointerEventData.h"

namespace Engine
{

namespace
{

// The camera that turns screen points into rays for the graphics of `canvas`; null for screen pixels.
const Camera* GraphicRayCamera(const Canvas& canvas)
{
    // The root canvas decides the render mode and camera for nested canvases too.
    Ptr<Canvas> root = canvas.rootCanvas();
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    Ptr<Camera> camera = root->worldCamera();
    // Only world space falls back to the main camera; a camera canvas without a live camera is
    // tested in screen pixels like an overlay.
    if (!Engine::IsAlive(camera) && root->renderMode() == RenderMode::WorldSpace)
        camera = Camera::main();
    return Engine::IsAlive(camera) ? camera.get() : nullptr;
}

int GraphicSortingOrder(const Graphic& graphic, const Canvas& root)
{
    Ptr<Canvas> nearest = graphic.canvas();
    return nearest && nearest->overrideSorting() ? nearest->sortingOrder() : root.sortingOrder();
}

} // namespace

namespace Detail
{

void CollectGraphicHits(const Canvas& canvas, Vector2 screenPosition, std::vector<RaycastResult>& results)
{
    const Ptr<Canvas> root = canvas.rootCanvas();
    const Camera* camera = GraphicRayCamera(canvas);
    int depth = 0;
    for (const Ptr<Graphic>& graphic : canvas.gameObject()->GetComponentsInChildren<Graphic>())
    {
        // Counted before the filters, so a graphic keeps its place in the list: the third gets
        // depth 3 even when the first two are skipped.
        ++depth;
        const RectTransform* rect = graphic->rectTransformRaw();
        if (rect == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget() ||
            !CanvasGroup::AllowsRaycasts(*graphic->gameObject()))
            continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPosition, camera))
            continue;
        RaycastResult& result = results.emplace_back();
        result.gameObject = graphic->gameObject();
        result.sortingOrder = GraphicSortingOrder(*graphic, *root);
        result.depth = depth;
        result.screenPosition = screenPosition;
    }
}

void SortGraphicHits(std::vector<RaycastResult>& results, size_t first)
{
    // The start is capped at the size, so a `first` past the end sorts nothing.
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(std::min(first, results.size())), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // Depth only breaks ties: order 5 with depth 1 comes before order 0 with
                         // depth 9.
                         return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
                     });
}

} // namespace Detail

Ptr<Canvas> GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    Raycast(eventData.position(), results);
}

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const
{
    const Ptr<Canvas> own = canvas();
    if (!Engine::IsAlive(own) || !own->isActiveAndEnabled())
        return;
    // Hits already in `results` keep their place; only those added here are sorted.
    const size_t first = results.size();
    Detail::CollectGraphicHits(*own, screenPosition, results);
    Detail::SortGraphicHits(results, first);
}

} // namespace Engine
