#pragma once

#include "data/snapshots/RectTransformSnapshot.h"
#include "platform/object/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Vesk::DataStructures::RectTransformSnapshotExtensions
{

/// One sequence of tweens that start together and last `duration`: the anchored position to the snapshot's (x, y),
/// joined by the pivot, the anchor max, the anchor min, the size delta, the world rotation and the local scale. The
/// caller plays, eases and owns it. ArgumentNullException for a missing transform or snapshot.
Engine::Ptr<Engine::Sequence> DOMorph(const Engine::Ptr<Engine::RectTransform>& rectTransform,
                                      const Engine::Ptr<RectTransformSnapshot>& snapshot, float duration);

} // namespace Vesk::DataStructures::RectTransformSnapshotExtensions
