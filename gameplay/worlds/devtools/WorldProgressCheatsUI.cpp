/*
 * Destroys its own game object on waking, unless the base Awake has already removed it.
 */
#include "gameplay/worlds/devtools/WorldProgressCheatsUI.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront
{

void WorldProgressCheatsUI::Awake()
{
    ADeveloperTool::Awake();
    if (!IsRemoved())
        Engine::Destroy(gameObject());
}

} // namespace Cogfront
