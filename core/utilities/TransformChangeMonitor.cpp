/*
 * Polls the owner's transform late in the frame, hands it to the listeners of a lazily made signal
 * and then clears the changed flag.
 */
#include "core/utilities/TransformChangeMonitor.h"

#include "platform/scene/GameObject.h"

namespace Vesk::Core::Utils
{

TransformChangeMonitor::TransformChangeMonitor() = default;

TransformChangeMonitor::~TransformChangeMonitor() = default;

TransformChangeMonitor::ChangedSignal& TransformChangeMonitor::TransformChanged()
{
    if (!_transformChanged)
        _transformChanged = std::make_unique<ChangedSignal>();
    return *_transformChanged;
}

void TransformChangeMonitor::LateUpdate()
{
    Engine::GameObject* owner = gameObjectRaw();
    if (owner == nullptr)
        return;
    Engine::Transform* watched = owner->transformRaw();
    if (watched == nullptr || !watched->hasChanged())
        return;
    // Held for the dispatch: a listener may destroy the object.
    const Engine::Ptr<Engine::Transform> held = transform();
    // TransformChanged() makes the signal here even when nobody has subscribed, so the dispatch
    // needs no null check.
    TransformChanged().Dispatch(held);
    held->SetHasChanged(false);
}

} // namespace Vesk::Core::Utils
