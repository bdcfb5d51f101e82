#pragma once

// Marking and running layout passes. A mark finds the layout root of a rectangle (the outermost of the enabled
// layout groups directly above it, or the rectangle itself when it has a layout controller) and queues it for the
// frame's canvas update; an immediate rebuild runs the pass at once. A pass over a root: horizontal sizes of every
// layout element (children first), horizontal layout of every controller (parents first, an object's
// self-sizing controllers before its groups), then the same vertically.

#include "platform/object/Object.h"

namespace Engine
{

class RectTransform;

namespace LayoutRebuilder
{

/// Queues the layout around `rect` for the next canvas update; nothing when no layout controls it.
void MarkLayoutForRebuild(const Ptr<RectTransform>& rect);
/// Runs the layout pass of `layoutRoot` and the controllers below it now.
void ForceRebuildLayoutImmediate(const Ptr<RectTransform>& layoutRoot);
/// One layout pass over `layoutRoot` (the canvas update runs the queued roots through this).
void Rebuild(const Ptr<RectTransform>& layoutRoot);

} // namespace LayoutRebuilder

} // namespace Engine
