/*
 * Queues layout roots and graphics that need rebuilding and works them off in one update, run by a
 * frame phase hook or on demand. The order is fixed: scalers and root canvases, then layouts, then
 * graphics, so each step works with the sizes set before it, and graphics marked during the first
 * two steps are rebuilt in the same update. The queues are one static state and hold weak
 * references, so queuing an object does not keep it alive.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

namespace Engine::CanvasUpdateRegistry
{

namespace
{
struct Queues
{
    std::vector<Weak<RectTransform>> layouts;
    std::vector<Weak<Graphic>> graphics;
    // Swapped with the queues while they are worked through, so the storage is reused every frame.
    std::vector<Weak<RectTransform>> layoutsRunning;
    std::vector<Weak<Graphic>> graphicsRunning;
    std::vector<std::pair<int, Ptr<RectTransform>>> layoutOrder;
    bool rebuildingLayout = false;
    bool updating = false;
};

Queues& State()
{
    static Queues queues;
    return queues;
}

// Counts the ancestors: 0 for a transform without a parent.
int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* node = transform.parentRaw(); node != nullptr; node = node->parentRaw())
        ++depth;
    return depth;
}

void UpdateRootCanvases()
{
    for (const Ptr<Canvas>& canvas : Canvas::enabledCanvases())
    {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        // The scaler goes first because the placement divides the screen size by the factor it
        // sets.
        if (Ptr<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            Detail::Guarded([&] { scaler->Handle(); });
        Detail::Guarded([&] { canvas->UpdateRootPlacement(); });
    }
}

void RebuildLayouts()
{
    Queues& state = State();
    // Roots marked while the scalers moved the canvases join this pass.
    std::swap(state.layouts, state.layoutsRunning);
    state.layoutOrder.clear();
    // Roots that died while queued drop out here; the strong references hold the others for the
    // length of the pass.
    for (const Weak<RectTransform>& weak : state.layoutsRunning)
        if (Ptr<RectTransform> root = weak.lock(); Engine::IsAlive(root))
            state.layoutOrder.emplace_back(Depth(*root), std::move(root));
    state.layoutsRunning.clear();
    // Outer layouts first: they size the rectangles the inner ones lay out in.
    std::stable_sort(state.layoutOrder.begin(), state.layoutOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    state.rebuildingLayout = true;
    // Rebuilding one root may destroy a later one, so each is checked again before its turn.
    for (auto& [depth, root] : state.layoutOrder)
        if (Engine::IsAlive(root))
            Detail::Guarded([&] { LayoutRebuilder::Rebuild(root); });
    state.rebuildingLayout = false;
    state.layoutOrder.clear();
}

void RebuildGraphics()
{
    Queues& state = State();
    // Graphics registered from here on land in the emptied queue and wait for the next update.
    std::swap(state.graphics, state.graphicsRunning);
    for (const Weak<Graphic>& weak : state.graphicsRunning)
        if (Ptr<Graphic> graphic = weak.lock(); Engine::IsAlive(graphic))
            Detail::Guarded([&] { graphic->Rebuild(); });
    state.graphicsRunning.clear();
}
} // namespace

void RegisterCanvasElementForGraphicRebuild(const Ptr<Graphic>& graphic)
{
    if (graphic)
        State().graphics.push_back(graphic);
}

void RegisterCanvasElementForLayoutRebuild(const Ptr<RectTransform>& layoutRoot)
{
    Queues& state = State();
    // Requests made while layouts are being rebuilt are dropped, not deferred.
    if (!layoutRoot || state.rebuildingLayout)
        return;
    // A root marked several times is queued once, so it is laid out once per update.
    for (const Weak<RectTransform>& queued : state.layouts)
        if (queued.lock() == layoutRoot)
            return;
    state.layouts.push_back(layoutRoot);
}

bool IsRebuildingLayout() { return State().rebuildingLayout; }

// Roots destroyed since they were queued still count until an update takes the queue.
int PendingLayoutRebuildCount() { return static_cast<int>(State().layouts.size()); }

int PendingGraphicRebuildCount() { return static_cast<int>(State().graphics.size()); }

void PerformUpdate()
{
    Queues& state = State();
    // A callback of the update asking for another one gets this one: the queues are being worked through.
    if (state.updating)
        return;
    state.updating = true;
    UpdateRootCanvases();
    RebuildLayouts();
    RebuildGraphics();
    state.updating = false;
}

PhaseHookHandle AttachToRuntime(Runtime& runtime)
{
    return runtime.AddPhaseHook(FramePhase::Canvases, [] { PerformUpdate(); });
}

// Drops all pending work and resets both flags. It belongs outside an update, because it empties
// the lists the passes iterate over.
void Clear()
{
    Queues& state = State();
    state.layouts.clear();
    state.graphics.clear();
    state.layoutsRunning.clear();
    state.graphicsRunning.clear();
    state.layoutOrder.clear();
    state.rebuildingLayout = false;
    state.updating = false;
}

} // namespace Engine::CanvasUpdateRegistry
