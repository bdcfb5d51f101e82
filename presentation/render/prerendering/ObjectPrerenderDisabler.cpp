/*
 * Switches the listed objects off and back on around one render, skipping those already destroyed.
 */
#include "presentation/render/prerendering/ObjectPrerenderDisabler.h"

#include "platform/scene/GameObject.h"

namespace Vesk::Render::Prerendering
{

void ObjectPrerenderDisabler::DisableObjects()
{
    for (const auto& object : m_ObjectsToDisablePrerendering)
        if (Engine::IsAlive(object))
            object->SetActive(false);
}

// No earlier state is stored, so each live object in the list ends up active.
void ObjectPrerenderDisabler::ReEnableObjects()
{
    for (const auto& object : m_ObjectsToDisablePrerendering)
        if (Engine::IsAlive(object))
            object->SetActive(true);
}

} // namespace Vesk::Render::Prerendering
