/*
 * Holds a source position as either a transform or a fixed screen point, and can convert a canvas
 * element's place into such a point.
 */
#include "rewards/core/VisualSourcePosition.h"

#include "core/extensions/TransformExtensions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Vesk::Rewards
{

VisualSourcePosition::VisualSourcePosition(Engine::Ptr<Engine::Transform> sourceTransform)
    : m_SourceTransform(std::move(sourceTransform))
{
}

VisualSourcePosition::VisualSourcePosition(Engine::Vector3 sourceScreenPosition)
    : m_SourceScreenPosition(sourceScreenPosition)
{
}

bool VisualSourcePosition::IsValid() const
{
    // A stored point depends on no scene object, so it stays valid after its source is gone.
    if (m_SourceScreenPosition.has_value())
        return true;
    // The transform is checked first because the second test dereferences it.
    return Engine::IsAlive(m_SourceTransform) && Engine::IsAlive(m_SourceTransform->gameObject());
}

VisualSourcePosition
VisualSourcePosition::FromTransformScreenPosition(const Engine::Ptr<Engine::Transform>& sourceTransform)
{
    auto layoutTransform = std::dynamic_pointer_cast<Engine::RectTransform>(sourceTransform);
    if (!layoutTransform)
        return {};
    Engine::Ptr<Engine::Camera> camera;
    if (!Core::ExtensionMethods::TransformExtensions::TryGetCanvasCamera(layoutTransform, camera) || !camera)
        return {};
    // The point is computed once; later movement of the element or camera does not change it.
    return VisualSourcePosition(camera->WorldToScreenPoint(layoutTransform->position()));
}

} // namespace Vesk::Rewards
