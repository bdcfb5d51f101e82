#pragma once

#include "platform/math/Bounds.h"
#include "platform/object/Object.h"

namespace Engine
{
class Transform;
}

namespace Vesk::Render::Prerendering
{

/// The bounds of what is drawn under `root`: its `BoundsProvider` when it has one, else the united bounds of its
/// mesh, skinned-mesh and sprite renderers; false with an empty box at the origin when there are none.
bool TryGetBounds(const Engine::Ptr<Engine::Transform>& root, Engine::Bounds& bounds);

} // namespace Vesk::Render::Prerendering
