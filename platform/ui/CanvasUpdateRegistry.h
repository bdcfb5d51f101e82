#pragma once

// The frame's canvas update: root canvases placed and scaled, marked layouts rebuilt, dirty graphics rebuilt. It
// runs once per frame in FramePhase::Canvases (after the LateUpdate hooks, before the render hooks), and at once
// through `PerformUpdate` (Canvas::ForceUpdateCanvases).

#include "platform/object/Object.h"
#include "platform/runtime/FramePhase.h"

namespace Engine
{

class Graphic;
class RectTransform;
class Runtime;

namespace CanvasUpdateRegistry
{

/// Queues a graphic to rebuild its mesh in the next canvas update (Graphic::SetVerticesDirty calls this).
void RegisterCanvasElementForGraphicRebuild(const Ptr<Graphic>& graphic);
/// Queues a layout root to rebuild in the next canvas update (LayoutRebuilder::MarkLayoutForRebuild calls this).
/// Ignored while the layouts are being rebuilt: a layout pass changes the rectangles it lays out itself.
void RegisterCanvasElementForLayoutRebuild(const Ptr<RectTransform>& layoutRoot);
/// True while the canvas update rebuilds layouts.
bool IsRebuildingLayout();
/// Layout roots waiting for the next canvas update.
int PendingLayoutRebuildCount();
/// Graphics waiting for the next canvas update.
int PendingGraphicRebuildCount();

/// Runs the canvas update now: root canvases (scalers, then placement), then the queued layouts, outermost
/// first, then the queued graphics. What a step queues for a later step runs in this update; what the graphic
/// rebuilds queue runs in the next one.
void PerformUpdate();
/// Runs the canvas update in every frame of `runtime`.
PhaseHookHandle AttachToRuntime(Runtime& runtime);
/// Drops everything queued (tests).
void Clear();

} // namespace CanvasUpdateRegistry

} // namespace Engine
