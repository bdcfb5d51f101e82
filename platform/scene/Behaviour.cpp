/*
 * Switches a component on or off; setting the flag to its present value does nothing, so enable
 * and disable callbacks are not repeated.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/GameObject.h"

namespace Engine
{

void Behaviour::SetEnabled(bool value)
{
    if (_enabled == value)
        return;
    _enabled = value;
    RefreshEnabledState();
}

bool Behaviour::isActiveAndEnabled() const
{
    GameObject* owner = gameObjectRaw();
    return _enabled && IsAlive() && owner != nullptr && owner->activeInHierarchy();
}

} // namespace Engine
