/*
 * Converts an object's position into a UI element's local space by first finding its point on the
 * root canvas, with separate routes for UI elements and world objects.
 */
#include "meta/tutorials/TutorialCanvasPositions.h"

#include "core/extensions/TransformExtensions.h"
#include "liveops/tutorials/TutorialUtils.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace Cogfront::Entities::Tutorials::TutorialCanvasPositions
{

Engine::Vector3 LocalPositionOf(const Engine::Transform& space, const Engine::Ptr<Engine::Transform>& object)
{
    const Engine::Ptr<Engine::RectTransform> rootCanvas = Vesk::Tutorials::TutorialUtils::RootCanvasRect(space);
    if (!Engine::IsAlive(rootCanvas) || !Engine::IsAlive(object))
        return Engine::Vector3::zero();
    Engine::Vector3 onCanvas;
    if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object))
    {
        Engine::Ptr<Engine::Camera> camera;
        if (!Vesk::Core::ExtensionMethods::TransformExtensions::TryGetCanvasCamera(rect, camera))
            return Engine::Vector3::zero();
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(rect->position());
        const Engine::Rect size = rootCanvas->rect();
        // Viewport coordinates run from 0 to 1, so taking off 0.5 makes the canvas centre the
        // origin. On a 1920 by 1080 canvas, viewport (0.75, 0.5) becomes (480, 0).
        onCanvas = Engine::Vector3((viewport.x - 0.5f) * size.width(), (viewport.y - 0.5f) * size.height(), 0.0f);
    }
    else
        onCanvas = Vesk::Tutorials::TutorialUtils::NonCanvasWorldToCanvasLocal(object->position(), *rootCanvas);
    // Goes through world space because the element may be moved or scaled relative to the root
    // canvas.
    return space.InverseTransformPoint(rootCanvas->TransformPoint(onCanvas));
}

} // namespace Cogfront::Entities::Tutorials::TutorialCanvasPositions
