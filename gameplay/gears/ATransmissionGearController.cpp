/*
 * Turns a gear's transform and sets the sorting layer of its visuals, as plain functions that the
 * ATransmissionGearController template calls for each gear kind. RestingRotation gives the angle
 * as a fraction of a turn, which the template stores and hands to TurnTo, where the slot's
 * direction becomes the sign.
 */
#include "gameplay/gears/ATransmissionGearController.h"

#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Cogfront::TransmissionGearDetail
{

namespace
{
// Dots of unit rotations above this count as the same rotation.
constexpr float kSameRotationDot = 0.999999f;
} // namespace

float RestingRotation(const ASlotController* slot, float toothCount)
{
    // With 6 teeth a counter-clockwise slot gives 0.5 / 6, about 0.083 of a turn or 30 degrees; a
    // null slot counts as clockwise and gives 0.
    return slot != nullptr && slot->RotationDirection() == RotationDirection::CounterClockwise ? 0.5f / toothCount
                                                                                               : 0.0f;
}

void TurnTo(const Engine::Ptr<Engine::Transform>& rotationTransform, const ASlotController* slot, float fraction,
            float duration, bool skipWhenThere)
{
    if (!Engine::IsAlive(rotationTransform))
        return;
    const bool counterClockwise = slot != nullptr && slot->RotationDirection() == RotationDirection::CounterClockwise;
    // The fraction has no sign of its own: 0.25 becomes 90 degrees counter-clockwise and -90
    // otherwise.
    const Engine::Quaternion target =
        Engine::Quaternion::Euler(0.0f, 0.0f, (counterClockwise ? 360.0f : -360.0f) * fraction);
    // A dot above 0.999999 means less than about 0.16 degrees apart, so no tween is started.
    if (skipWhenThere && Engine::Quaternion::Dot(rotationTransform->localRotation(), target) > kSameRotationDot)
        return;
    Engine::Tweens::DOLocalRotateQuaternion(rotationTransform, target, duration);
}

void ApplySortingLayer(const Engine::Ptr<Engine::GameObject>& root, const Engine::Ptr<Engine::TextMesh>& text,
                       const std::string& sortingLayer)
{
    for (const Engine::Ptr<Engine::SpriteRenderer>& sprite :
         root->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->SetSortingLayerName(sortingLayer);
    if (Engine::IsAlive(text))
        if (const auto renderer = text->gameObject()->GetComponent<Engine::Renderer>())
            renderer->SetSortingLayerName(sortingLayer);
}

} // namespace Cogfront::TransmissionGearDetail
