#include "liveops/tutorials/TutorialUtils.h"

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace Vesk::Tutorials
{

Engine::Vector3 TutorialUtils::NonCanvasWorldToCanvasLocal(Engine::Vector3 worldPosition,
                                                           const Engine::RectTransform& canvasRect)
{
    const Engine::Ptr<Engine::Camera> camera = Engine::Camera::main();
    if (!Engine::IsAlive(camera))
        return Engine::Vector3::zero();
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Engine::Rect rect = canvasRect.rect();
    return {(viewport.x - 0.5f) * rect.width(), (viewport.y - 0.5f) * rect.height(), 0.0f};
}

Engine::Ptr<Engine::RectTransform> TutorialUtils::RootCanvasRect(const Engine::Transform& transform)
{
    const Engine::Ptr<Engine::Canvas> nearest = transform.GetComponentInParent<Engine::Canvas>();
    if (!Engine::IsAlive(nearest))
        return nullptr;
    const Engine::Ptr<Engine::Canvas> root = nearest->rootCanvas();
    return Engine::IsAlive(root) ? root->GetComponent<Engine::RectTransform>() : nullptr;
}

} // namespace Vesk::Tutorials
