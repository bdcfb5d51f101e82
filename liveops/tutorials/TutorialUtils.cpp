/*
 * Converts positions and sizes between world space and canvases, so that one UI object can be laid
 * over another even when their canvases differ. The `MatchPosition` overloads taking components
 * reduce their arguments to game objects and forward to the one that does the work. That one finds
 * both root canvases through `RootCanvasRect` and leaves the object untouched if either is absent.
 */
#include "liveops/tutorials/TutorialUtils.h"

#include "core/logging/Debug.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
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
    // Viewport coordinates run from 0 to 1 across the view, while the canvas origin is its centre,
    // hence the shift by a half. On a rectangle 1000 wide, x = 0.75 gives 250 and x = 0.25 gives
    // -250.
    return {(viewport.x - 0.5f) * rect.width(), (viewport.y - 0.5f) * rect.height(), 0.0f};
}

Engine::Ptr<Engine::RectTransform> TutorialUtils::RootCanvasRect(const Engine::Transform& transform)
{
    const Engine::Ptr<Engine::Canvas> nearest = transform.GetComponentInParent<Engine::Canvas>();
    if (!Engine::IsAlive(nearest))
        return nullptr;
    // The nearest canvas may be nested inside another, so the walk continues to its root.
    const Engine::Ptr<Engine::Canvas> root = nearest->rootCanvas();
    return Engine::IsAlive(root) ? root->GetComponent<Engine::RectTransform>() : nullptr;
}

namespace
{

Engine::Ptr<Engine::GameObject> MatchedObjectOf(const Engine::Ptr<Engine::Component>& component)
{
    return Engine::IsAlive(component) ? component->gameObject() : nullptr;
}

Engine::Vector3 MatchDivide(Engine::Vector3 value, Engine::Vector3 scale)
{
    // A zero scale on an axis gives 0 there instead of an infinity or NaN that would spread into
    // the position.
    const auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void TutorialUtils::MatchPosition(const Engine::Ptr<Engine::GameObject>& obj,
                                  const Engine::Ptr<Engine::GameObject>& templateObject)
{
    if (!Engine::IsAlive(obj))
    {
        VDEBUG_LOG_ERROR("obj may not be null");
        return;
    }
    if (!Engine::IsAlive(templateObject))
    {
        VDEBUG_LOG_ERROR("template may not be null");
        return;
    }
    const auto target = obj->GetComponent<Engine::RectTransform>();
    const auto source = templateObject->GetComponent<Engine::RectTransform>();
    // The component lookups may give null, so both are checked before being dereferenced; a null
    // canvas then covers both failures below.
    const auto sourceCanvas = source != nullptr ? RootCanvasRect(*source) : nullptr;
    const auto targetCanvas = target != nullptr ? RootCanvasRect(*target) : nullptr;
    if (sourceCanvas == nullptr || targetCanvas == nullptr)
    {
        VDEBUG_LOG_ERROR("MatchPosition of " + obj->Name() + " over " + templateObject->Name() +
                         " needs both on a canvas");
        return;
    }
    // Through screen space rather than canvas units, so that canvases of different scales give the template's
    // on-screen place and size.
    const Engine::Rect area = source->rect();
    // With a width of 100, a source scale of 2 and a target scale of 0.5, the world width is 200
    // and the target needs 400 of its own units.
    const Engine::Vector3 size =
        target->InverseTransformVector(source->TransformVector({area.width(), area.height(), 0.0f}));
    // The pivot goes first because the position set next is that of the pivot point.
    target->SetPivot(source->pivot());
    // Dividing by the target scale and multiplying by the source scale keeps the distance from the
    // canvas centre. A local x of 100 with source scale 2 and target scale 0.5 becomes 400, which
    // the target canvas scales back to 200, the same as 100 * 2.
    target->SetPosition(targetCanvas->TransformPoint(Engine::Vector3::Scale(
        MatchDivide(sourceCanvas->InverseTransformPoint(source->position()), targetCanvas->localScale()),
        sourceCanvas->localScale())));
    target->SetSizeDelta({size.x, size.y});
}

void TutorialUtils::MatchPosition(const Engine::Ptr<Engine::Component>& obj,
                                  const Engine::Ptr<Engine::Component>& templateObject)
{
    // A dead component becomes a null object, which the main overload logs and rejects.
    MatchPosition(MatchedObjectOf(obj), MatchedObjectOf(templateObject));
}

void TutorialUtils::MatchPosition(const Engine::Ptr<Engine::Component>& obj,
                                  const Engine::Ptr<Engine::GameObject>& templateObject)
{
    MatchPosition(MatchedObjectOf(obj), templateObject);
}

void TutorialUtils::MatchPosition(const Engine::Ptr<Engine::GameObject>& obj,
                                  const Engine::Ptr<Engine::Component>& templateObject)
{
    MatchPosition(obj, MatchedObjectOf(templateObject));
}

} // namespace Vesk::Tutorials
