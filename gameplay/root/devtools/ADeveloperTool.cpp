/*
 * Removes a developer tool's whole object on waking unless the tools are enabled.
 */
#include "gameplay/root/devtools/ADeveloperTool.h"

#include "gameplay/root/DeveloperSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront
{

void ADeveloperTool::Awake()
{
    if (DeveloperSettings::DeveloperToolsEnabled())
        return;
    // Tells an overriding Awake to stop after calling this one.
    _removed = true;
    Engine::Destroy(gameObject());
}

} // namespace Cogfront
