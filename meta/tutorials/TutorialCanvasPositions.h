#pragma once

// Where a scene object, on a canvas or in the world seen by the main camera, lies in the local space of a UI
// element: the tutorial aids' shared placement.

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Cogfront::Entities::Tutorials::TutorialCanvasPositions
{

/// `object`'s position in `space`'s local space, through the root canvas above `space`: a UI element by its canvas
/// camera's viewport point (the zero vector when its canvas has no camera), a world object by the main camera's.
/// The zero vector outside a canvas or without the object.
Engine::Vector3 LocalPositionOf(const Engine::Transform& space, const Engine::Ptr<Engine::Transform>& object);

} // namespace Cogfront::Entities::Tutorials::TutorialCanvasPositions
